// The clear popup's two corner indicators: the level-clear box, with its tutorial, and today's challenge.

#include <fmt/format.h>

#include "meta/events/DailyChallengePopupHandler.h"
#include "playscene/clear/ClearPopupHandler.h"
#include "playscene/clear/LevelClearBoxPopupHandler.h"
#include "playscene/rules/LevelClearBoxes.h"
#include "playscene/rules/Today.h"
#include "playscene/tutorial/PointingArrow.h"
#include "playscene/tutorial/TutorialPopupHandler.h"
#include "ui/animation/AnimateScaleUpAndDown.h"
#include "ui/kit/AttentionShake.h"
#include "ui/mesh/Kit2dProgress.h"

namespace {

constexpr float kBoxZ = 3;
constexpr float kHighlightedBoxZ = -15;
// This is a world depth, while the two box depths above are local to the box's parent, so the
// numbers cannot be compared directly.
constexpr float kArrowZ = -10;

// An indicator pulses, and its icon shakes, while its reward is waiting.
void CallForAttention(bool isWaiting, AnimateScaleUpAndDown& pulse, Node& icon, Tween& shake) {
    if (isWaiting) {
        pulse.StartAnimation();
        // A repeated call while the reward still waits keeps the running shake, where a second one
        // would pull at the same icon.
        if (!shake) shake = AttentionShake::Play(icon);
    } else {
        pulse.StopAnimation();
        // The handle is emptied along with the kill, so that the next waiting reward starts a new
        // shake.
        std::exchange(shake, {}).Kill();
    }
}

}  // namespace

void ClearPopupHandler::StopShaking() {
    CallForAttention(false, *aniStarBox, *starBox, shakeSeq);
    CallForAttention(false, *aniChallenge, dailyChallengeIcon->Owner(), challengeSeq);
    // A killed shake leaves the icon tilted or shifted wherever it was, so it is put back by hand.
    // The box's icon has its own rest position, which RestBoxIcon() restores.
    dailyChallengeIcon->Owner().SetLocalRotation(0);
    dailyChallengeIcon->Owner().SetLocalPosition(Vec3(0));
}

void ClearPopupHandler::RestBoxIcon() {
    starBox->SetLocalRotation(0);
    starBox->SetLocalPosition(kBoxIconRest);
}

void ClearPopupHandler::SetLevelClearBox() {
    // Undoes what ShowStarBoxTutorial2() changed, so a box that has been opened drops back to its
    // usual depth.
    aniStarBox->Owner().SetLocalZ(kBoxZ);
    starBoxOpenTutorial->SetActive(false);

    const bool hasBoxes = !LevelClearBoxes::AreAllOpened();
    const bool isReady = hasBoxes && LevelClearBoxes::IsReady();
    levelClearBox->SetActive(hasBoxes);
    starBoxOpen->SetActive(isReady);
    CallForAttention(isReady, *aniStarBox, *starBox, shakeSeq);
    // A ready box shows its open face and is left to shake. Otherwise the goal is written, and the
    // icon is straightened after the shake that was just stopped.
    if (!isReady) {
        starText->SetText(fmt::format("level {}", LevelClearBoxes::NextGoal()));
        RestBoxIcon();
    }
}

void ClearPopupHandler::ShowStarBoxTutorial2() {
    // OnClickNext() refuses while this is set, so clearing it gives the Next button back. It also
    // keeps CoCoinAnimation() from starting the same tutorial again.
    isShowStarBoxOpenTutorial = false;
    Node& box = aniStarBox->Owner();
    box.SetLocalZ(kHighlightedBoxZ);
    // Copied after the box was raised, so the tutorial takes over the raised depth as well.
    starBoxOpenTutorial->SetLocalPosition(box.LocalPosition());
    starBoxOpenTutorial->SetActive(true);
    isCloseable = true;
    arrow->SetPosition({Vec2(box.Position()), kArrowZ});
    PointingArrow::Bob(*arrowImg);
}

void ClearPopupHandler::ShowStarBoxTutorial() {
    const TutorialInfo::Tutorial* row = TutorialInfo::GetTutorial(1, TutorialInfo::kStepLevelClearBox);
    if (row && !isEdit) Scene::ShowPopup("TutorialPopup", TutorialPopupHandler::MakeParam(*row, *cam, {starBox}));
    // Set also when no tutorial is shown, in edit play or without a row, so the popup cannot stay
    // locked.
    isCloseable = true;
}

void ClearPopupHandler::OnClickLevelClearBox() {
    if (!isCloseable) return;
    // The callback runs only when a box was ready, after the reward popup has closed. The
    // indicator then moves on to the next goal, and the coin counter is read anew from the
    // balance.
    LevelClearBoxPopupHandler::OpenBoxOrTellGoal([this] {
        SetLevelClearBox();
        ShowCoins();
        isCloseable = true;
    });
}

void ClearPopupHandler::SetDailyChallenge() {
    const int reach = Settings().GetInt(Director::kChallengeReachCountKey);
    const int target = Common::CHALLENGE_TARGET[Today::Day()];
    const bool isOpen = Today::IsChallengeOpen();
    dailyChallenge->SetActive(isOpen);
    // This comes before the early return, so that a challenge which is no longer open also stops
    // its pulse and shake.
    CallForAttention(isOpen && reach >= target, *aniChallenge, dailyChallengeIcon->Owner(), challengeSeq);
    if (!isOpen) return;

    dailyChallengeIcon->SetPicture(Common::CHALLENGE_ICON_SPRITE[Today::Day()]);
    dailyChallengeOpen->SetActive(reach >= target);
    if (reach < target) {
        dailyChallengeCount->SetText(fmt::format("{}/{}", reach, target));
        // The float constant keeps the division from truncating: 3 of 12 gives 25 percent, where 3
        // / 12 in integers would give 0.
        dailyChallengeProgress->SetPercent(100.0f * reach / target);
    }
}

void ClearPopupHandler::OnClickDailyChallenge() {
    if (!isCloseable) return;
    // Taken before the popup opens, so the answer is judged by the state that the player tapped
    // on. The indicator goes away only for a reached challenge that was claimed; after another
    // answer it stays.
    const bool isReached = dailyChallengeOpen->IsActiveSelf();
    Scene::ShowPopup("DailyChallengePopup", Value::Dictionary{{"onlyClose", false}, {"ok", !isReached}},
                     [this, isReached](const Value& result) {
                         using Result = DailyChallengePopupHandler::CHALLENGEPOPUP_RESULT;
                         if (isReached && result.Try<Result>() == Result::CLAIM) dailyChallenge->SetActive(false);
                     });
}
