// From the board being in place to the start of play: the ribbon, the announcements that are due, the first tutorial.

#include "core/Common.h"
#include "core/director/Director.h"
#include "meta/Progress.h"
#include "meta/rush/VivraRush.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Mission.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "ui/fit/AnchorPosition.h"
#include "ui/scene/Scene.h"

namespace {

constexpr int kStarterOfferLevel = 25;
constexpr int kRushStartHour = 18;
constexpr float kTouchAreaWidth = 20;

}  // namespace

// Starts a chain in which the closing of one popup opens the next: ribbon, rush, daily challenge,
// then GameStart. Each link has to call the next on all its paths, or play would not begin.
void PlaySceneHandler::OnPuzzleReady() {
    // Both flags are good for one use and are set again here for the new board.
    showMoveLeft = true;
    showRewardAddMove = true;
    const Value::Dictionary goal{{"level", currentlevel}, {"target", puzzleCtrl->missionCtrl->targetCount}};
    Scene::ShowPopup("ReadyRibbonPopup", goal, [this](const Value&) { AnnounceRush(); });

    if (LevelOnScreen() == kStarterOfferLevel && !Progress::User().showStarterPack &&
        Settings().GetInt(Common::STATER_PACK) == 0) {
        Scene::QueuePopup("StarterBundlePopup");
    }

    // These relative moves undo SlideHudAway, so signs and distance have to mirror it: what went
    // up comes down, and the bottom bar rises.
    emptyArea->Owner().Tween().Y(-kSlideDistance, kSlideTime).By();
    top->Tween().Y(-kSlideDistance, kSlideTime).By();
    bottom->Tween().Y(kSlideDistance, kSlideTime).By();
    if (!puzzleCtrl->isSpinner) boardLine->SetActive(true);
}

void PlaySceneHandler::AnnounceRush() {
    VivraRush& rush = VivraRush::Instance();
    // The rush is announced from 18:00 on, once its gate level is cleared, and not while one is
    // already being counted.
    if (!Progress::IsCleared(Progress::kRushGate) || Clock::Now().Hour() < kRushStartHour ||
        rush.IsCountingVivraRush()) {
        AnnounceDailyChallenge();
        return;
    }
    // Set up before the popup opens, so the rush is in place whatever the player does with the
    // popup.
    rush.Initialize();
    Scene::ShowPopup("VivraRushPopup", Value::Dictionary{}, [this](const Value&) { AnnounceDailyChallenge(); });
}

void PlaySceneHandler::AnnounceDailyChallenge() {
    // Outside the challenge's hours, or with one already counting, play starts at once.
    if (!Director::IsDailyChallengeTime() || Director::IsCountingDailyChallenge()) {
        GameStart();
        return;
    }
    Director::SetDailyChallenge();
    Scene::ShowPopup("DailyChallengePopup", Value::Dictionary{{"onlyClose", true}, {"ok", false}},
                     [this](const Value&) { GameStart(); });
}

void PlaySceneHandler::GameStart() {
    isShowTutorialStep1 = isShowTutorialStep2 = isShowTutorialStep3 = isShowTutorialStep4 = true;
    ShowTutorial(TutorialInfo::kStepLevelStart);

    // The box hangs from the ceiling line, so its centre lies half its height below. With the
    // ceiling at 4 and the bottom line at -6, the height is 10 and the centre -5, which covers
    // exactly 4 down to -6.
    const Vec2 ceiling = topLine->Position();
    const float height = ceiling.y - bottomLine->Position().y;
    playTouchArea->Owner().SetPosition({ceiling, 0});
    playTouchArea->size = {kTouchAreaWidth, height, 1};
    playTouchArea->center = {0, -height / 2, 0};
}
