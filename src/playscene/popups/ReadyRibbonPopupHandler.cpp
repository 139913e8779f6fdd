#include "playscene/popups/ReadyRibbonPopupHandler.h"

#include "core/sound/TWSoundHelper.h"
#include "playscene/rules/LevelGoal.h"

void ReadyRibbonPopupHandler::OnEnterPopup(const Value& param) {
    const LevelGoal goal = LevelGoal::Of(*param["level"].As<Data::LevelPtr>());
    mission->SetText(std::string(goal.text) + "!");
    icon->SetPicture(goal.picture);
    spinner->SetActive(goal.kind == LevelGoal::Kind::MomDuck);
    count->SetText(std::to_string(param["target"].As<int>()));
    TWSoundHelper::Play("play_ready");
    Start(CoReadyRibbonPopupAnimation());
}

Routine ReadyRibbonPopupHandler::CoReadyRibbonPopupAnimation() {
    co_await Seconds(kShowTime);
    // The level starts only when this popup closes, so the close must not be refused.
    co_await Until([this] { return CanAnswer(); });
    Close();
}
