/*
 * Presents a level and answers whether to play it. OnEnterPopup fills the popup from the level,
 * its record and the state of the rush and today's challenge, and clears isClickable;
 * OnDidEnterPopup sets it, so a tap on play during the entry does nothing. Play answers with
 * isPlay true, closing with false.
 */
#include "playscene/popups/ReadyPopupHandler.h"

#include "data/DataContainer.h"
#include "meta/rush/VivraRush.h"
#include "playscene/rules/LevelGoal.h"
#include "playscene/rules/Today.h"

namespace {

// By LevelGoal::Kind.
constexpr std::array kGoalFontSize{8.0f, 6.8f, 8.0f};

}  // namespace

void ReadyPopupHandler::Describe(ClassTable& table) const {
    LevelPopup::Describe(table);
    table.Method("OnClickPlay", &ReadyPopupHandler::OnClickPlay).Method("OnClickBG", &ReadyPopupHandler::OnClickBG);
}

void ReadyPopupHandler::OnEnterPopup(const Value& param) {
    LevelPopup::OnEnterPopup(param);
    level = LevelParam(param);
    if (!level) return;
    isClickable = false;

    const LevelGoal goal = LevelGoal::Of(*level);
    levelNumber->SetText(LevelTitle(*level));
    mission->SetText(goal.text);
    mission->SetFontSize(kGoalFontSize[static_cast<int>(goal.kind)]);
    goalPicture->SetPicture(goal.picture);

    const Data::LevelRecord& record = level->record();
    // A starCount of 2 shows the stars at 0 and 1 and hides the rest.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < record.starCount);
    cantChallengeNoti->SetActive(record.isClear && Today::IsChallengeOpen());

    const VivraRush& rush = VivraRush::Instance();
    // A cleared level puts no medal at stake. The test for a count above 0 also keeps the sprite
    // index from becoming -1.
    const bool isMedalAtStake = !record.isClear && rush.IsUnderWay() && rush.medalCount > 0;
    medal->Owner().SetActive(isMedalAtStake);
    if (isMedalAtStake)
        medal->SetPicture(VivraRush::kHangingSprites[std::min(rush.medalCount, VivraRush::kMedals) - 1]);
}

void ReadyPopupHandler::OnClickPlay() {
    if (isClickable) ClickAndAnswer(Value::Dictionary{{"isPlay", true}});
}
