// The overlay's buttons for the daily challenge and the rush, and its watch on the clock.
#include "core/Common.h"
#include "core/director/Director.h"
#include "meta/EventCalendar.h"
#include "meta/Progress.h"
#include "meta/events/DailyChallengePopupHandler.h"
#include "meta/hud/SettingOverlayHandler.h"
#include "meta/map/LevelSceneHandler.h"
#include "meta/rush/VivraRush.h"
#include "ui/kit/Countdown.h"
#include "ui/mesh/Kit2dProgress.h"

namespace {

constexpr const char* kChallengeTimer = "CoChallengeTimer";
constexpr const char* kRushTimer = "CoVivraRushTimer";

}  // namespace

// Records in challengeActive what the clock says now. WatchChallenge compares later frames with
// that flag, so this must run whenever a break begins or ends.
void SettingOverlayHandler::SetChallengeByHour() {
    challengeActive = !EventCalendar::IsChallengeBreak();
    if (challengeActive) {
        SetDailyChallengeIcon();
    } else {
        ShowInColumn(*challenge, false);
    }
}

void SettingOverlayHandler::SetDailyChallengeIcon() {
    const int day = EventCalendar::ChallengeIndex();
    const bool isUnlocked = Progress::IsCleared(Progress::kChallengeGate);
    const bool isMet = isUnlocked && Director::CompleteToDayChallenge();
    const bool isOver = !Director::IsDailyChallengeTime() || (isMet && Director::GetDailyChallengeReward());

    // The pulse and shake end on each redraw and start again below only if the goal is met and the
    // challenge is not over, so a claimed reward leaves no icon moving.
    CalmDown(*aniChallenge, challengeIcon->Owner(), challengeSeq);
    challengeIcon->SetPicture(Common::CHALLENGE_ICON_SPRITE[day]);
    // A locked button stays in the column with its lock, whatever isOver says. An unlocked one
    // goes once time is up, or once the goal is met and GetDailyChallengeReward() returns true.
    ShowInColumn(*challenge, !isUnlocked || !isOver);
    challengeLock->SetActive(!isUnlocked);
    challengeCollider->SetEnabled(isUnlocked);
    challengeTimerbar->SetActive(isUnlocked);
    challengeProgress->Owner().SetActive(isUnlocked && !isMet);
    challengeBtnOpen->SetActive(isMet);
    if (!isUnlocked) challengeText->SetText("Win LV.30");
    if (!isUnlocked || isOver) return;

    DailyChallengePopupHandler::ShowProgress(*challengeText, *challengeProgress);
    challengeTimerbar->SetLocalPosition({0, isMet ? -1.61f : -1.42f, -3});
    if (isMet) DrawAttention(*aniChallenge, challengeIcon->Owner(), challengeSeq);
    Restart(kChallengeTimer, Countdown::CoShow(challengeRemainTime, Clock::Today().AddDays(1)));
}

void SettingOverlayHandler::OnClickDailyChallenge() {
    PlayButtonSound();
    const Value::Dictionary param{{"onlyClose", false}, {"ok", Director::ClearLastLevel()}};
    Scene::QueuePopup("DailyChallengePopup", param, [this](const Value& result) {
        using enum DailyChallengePopupHandler::CHALLENGEPOPUP_RESULT;
        // A popup that closes without a value counts as CLOSE, so only a claim redraws the button.
        if (result.Or(CLOSE) == CLAIM) SetDailyChallengeIcon();
    });
}

void SettingOverlayHandler::StartChallenge() {
    // The challenge is set before the button is drawn, so that the icon and progress are read from
    // the new one.
    Director::SetDailyChallenge();
    SetChallengeByHour();
    if (auto* map = LevelSceneHandler::Current()) map->ShowDailyChallengePopup();
}

void SettingOverlayHandler::WatchChallenge() {
    const bool isUnlocked = Progress::IsCleared(Progress::kChallengeGate);
    // While the challenge is active, only an unlocked button is taken down by the break. A locked
    // button that was hidden on entering is tried again each frame, until the break ends and
    // challengeActive turns true.
    if (challengeActive) {
        if (isUnlocked && EventCalendar::IsChallengeBreak()) SetChallengeByHour();
    } else if (EventCalendar::IsChallengeDue()) {
        StartChallenge();
    } else if (!isUnlocked) {
        SetChallengeByHour();
    }
}

void SettingOverlayHandler::SetVivraRush() {
    const VivraRush& rush = VivraRush::Instance();
    vivraRushActive = rush.IsUnderWay();
    ShowInColumn(*vivraRush, vivraRushActive);
    if (vivraRushActive) Restart(kRushTimer, Countdown::CoShow(vivraRushText, rush.EndTime(), "2 days"));
}

void SettingOverlayHandler::OnClickVivraRush() {
    PlayButtonSound();
    Scene::QueuePopup("VivraRushPopup", {}, [this](const Value&) { SetVivraRush(); });
}

// Leaves the button and vivraRushActive alone, so callers follow it with SetVivraRush.
void SettingOverlayHandler::StartRushIfDue() {
    if (!EventCalendar::IsRushDue()) return;
    VivraRush::Instance().Initialize();
    if (auto* map = LevelSceneHandler::Current()) map->ShowVivraRushPopup();
}

void SettingOverlayHandler::WatchRush() {
    if (!Progress::IsCleared(Progress::kRushGate)) return;

    // The flag still holds the last reading, so an active flag without a rush today means that it
    // has just ended. SetVivraRush then rereads the flag, and the map's marker loses its medal.
    if (vivraRushActive) {
        if (VivraRush::Instance().IsVivraRushToday()) return;
        SetVivraRush();
        if (auto* map = LevelSceneHandler::Current()) map->SetMarkerMedal(false);
    } else if (!Director::ClearLastLevel()) {
        StartRushIfDue();
        SetVivraRush();
    }
}

void SettingOverlayHandler::OnPause(bool isPaused) {
    if (isPaused) return;

    if (EventCalendar::IsChallengeDue()) {
        StartChallenge();
    } else if (Progress::IsCleared(Progress::kChallengeGate) && EventCalendar::IsChallengeBreak()) {
        SetChallengeByHour();
    }

    if (Progress::IsCleared(Progress::kRushGate)) {
        // A rush may have ended, and its medals with it, while the game was away.
        if (vivraRushActive) WatchRush();
        // WatchRush has to come before SetVivraRush: once that clears the flag, nothing here would
        // take the medal off the marker.
        StartRushIfDue();
        SetVivraRush();
    }
    // Runs even if no button changed, and puts columns that had slid away straight back in place.
    SetPositionRightPopups();
}
