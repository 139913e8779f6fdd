/*
 * Announces a level's goal and target, then closes without a tap. OnEnterPopup fills the ribbon
 * and starts a routine, which waits for kShowTime and then until CanAnswer holds before it closes.
 */
#include "playscene/popups/ReadyRibbonPopupHandler.h"

#include "core/sound/TWSoundHelper.h"
#include "data/DataContainer.h"
#include "playscene/rules/LevelGoal.h"

void ReadyRibbonPopupHandler::OnEnterPopup(const Value& param) {
    const Data::LevelPtr level = LevelParam(param["level"]);
    // LevelParam has withdrawn the popup, so the closing routine is not started.
    if (!level) return;
    const LevelGoal goal = LevelGoal::Of(*level);
    mission->SetText(std::string(goal.text) + "!");
    icon->SetPicture(goal.picture);
    spinner->SetActive(goal.kind == LevelGoal::Kind::MomDuck);
    count->SetText(std::to_string(ParamOr(param["target"], 0, "its target")));
    TWSoundHelper::Play("play_ready");
    Start(CoReadyRibbonPopupAnimation());
}

Routine ReadyRibbonPopupHandler::CoReadyRibbonPopupAnimation() {
    co_await Seconds(kShowTime);
    // The level starts only when this popup closes, so the close must not be refused.
    co_await Until([this] { return CanAnswer(); });
    Close();
}
