// The ways in which an attempt ends without a clear: out of moves, with its continue offers, and retry or quit.

#include <fmt/format.h>

#include "board/gauge/BubbleProgress.h"
#include "core/sound/TWSoundHelper.h"
#include "meta/rush/VivraRush.h"
#include "meta/system/SettingPopupHandler.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Mission.h"
#include "playscene/popups/FailPopupHandler.h"
#include "playscene/popups/QuitLevelPopupHandler.h"
#include "playscene/rules/LevelGoal.h"
#include "playscene/rules/Today.h"
#include "playscene/rules/WinStreak.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "services/diagnostics/StelvarHelper.h"
#include "ui/scene/Scene.h"

namespace {

// A fail with less than this share of the bubbles left is a good try.
constexpr float kGoodTryPercent = 25;
// Continue tells this kind of continue from the others by its number of moves alone, so the value
// has to match what the grant gives.
constexpr int kMoreBubblesMoves = 10;

bool HoldsMedals() {
    const VivraRush& rush = VivraRush::Instance();
    return rush.IsUnderWay() && rush.medalCount > 0;
}

}  // namespace

// Works out afresh what giving up now would cost. The result depends on the gauge and the counts
// of the moment, so callers take it when the question comes up.
Stakes PlaySceneHandler::CurrentStakes() const {
    return {.daily = Today::IsChallengeCounting() && LoseDailyChallengeAchivement(), .vivra = HoldsMedals()};
}

// A level cleared before puts nothing at stake, because medals and challenge counts are given for
// first clears.
bool PlaySceneHandler::WouldLose(Stakes stakes) const {
    return (stakes.daily || stakes.vivra) && !currentlevel->record().isClear;
}

// Tells whether this attempt holds something towards the day's challenge. Star3 needs the third
// star already on the gauge of an uncleared level, FirstClear is at risk during the first attempt,
// and Remain has nothing to lose. The other challenges go by what the attempt has collected so
// far.
bool PlaySceneHandler::LoseDailyChallengeAchivement() const {
    using enum Common::CHALLENGE_NAME;
    switch (Today::Challenge()) {
        case Star3: return !currentlevel->record().isClear && puzzleCtrl->scoreProgress->GetStar() > 2;
        case FirstClear: return currentlevel->record().isFirstAttempt;
        case Remain: return false;
        default: return Director::totalChallengeCount != 0;
    }
}

int PlaySceneHandler::BubblesLeft() const {
    return static_cast<int>(puzzleCtrl->grid->GetRemainBubbles(false).size());
}

// The bubbles are written as total and left, so 60 with 12 remaining is "60_12". A pop-all level
// sends that pair twice, as its goal is the bubbles themselves; other goals send the remaining
// mission.
void PlaySceneHandler::LogFailState(int left, const char* reason) const {
    const std::string bubbles = fmt::format("{}_{}", currentlevel->bubbles.size(), left);
    const bool isPopAll = LevelGoal::Of(*currentlevel).kind == LevelGoal::Kind::PopAll;
    const std::string picture = isPopAll ? bubbles : puzzleCtrl->missionCtrl->RemainMissionInfo();
    StelvarHelper::logEvent("FailState", currentlevel->AnalyticsName(), bubbles, picture, reason);
}

void PlaySceneHandler::OnFail() {
    TWSoundHelper::StopBGM();
    WithdrawExtraMoves();
    // After a continue tryCount is above zero, so running out again in the same attempt is not
    // recorded as another try.
    if (puzzleCtrl->tryCount == 0) RecordFirstFail();
    ShowContinuePopup();
}

// Of 80 bubbles with 16 left, 20 percent remain, which is below 25 and makes a good try. The 64
// popped are 80 percent, sent as 80 - 101 = -21.
void PlaySceneHandler::RecordFirstFail() const {
    const int total = static_cast<int>(currentlevel->bubbles.size());
    // The board can hold more bubbles than the level lists; the limit keeps the popped share from
    // going below zero.
    const int left = std::min(BubblesLeft(), total);
    // The lower bound of 1 avoids a division by zero for a level that lists no bubbles.
    const auto percentOfTotal = [total](int count) { return static_cast<float>(100 * count) / std::max(total, 1); };

    ++currentlevel->record().tryCount;
    if (percentOfTotal(left) < kGoodTryPercent) ++currentlevel->record().goodTryCount;
    currentlevel->SaveContext();
    LogFailState(left, "MOVE");
    StelvarHelper::logEvent("LevelQuality", currentlevel->AnalyticsName(), 0, percentOfTotal(total - left) - 101);
}

void PlaySceneHandler::ShowContinuePopup() {
    // Counts offers shown, against continueClickCount for offers taken; LogClear sends their
    // ratio. Repeated offers within one attempt count again.
    ++currentlevel->record().continueImpCount;
    Scene::QueuePopup("ContinuePopup", puzzleCtrl->tryCount, [this](const Value& answer) {
        const auto result = LevelPopup::AnswerOr(answer, ContinueResult::STOP);
        result == ContinueResult::STOP ? DeclineContinue() : AcceptContinue(result);
    });
    currentlevel->SaveContext();
}

// The first refusal is final only if nothing would be lost. Otherwise a second popup names the
// stakes, and accepting there takes the same path as accepting the first offer.
void PlaySceneHandler::DeclineContinue() {
    const Stakes stakes = CurrentStakes();
    if (!WouldLose(stakes)) {
        NoContinue();
        return;
    }
    Value::Dictionary param = stakes.ToParam();
    param["tryCount"] = puzzleCtrl->tryCount;
    Scene::QueuePopup("OutOfBubblesPopup", param, [this](const Value& answer) {
        const auto result = LevelPopup::AnswerOr(answer, ContinueResult::STOP);
        result == ContinueResult::STOP ? NoContinue() : AcceptContinue(result);
    });
}

// The raised tryCount marks the attempt as continued, for the next continue popup and for the
// logs. Items are added after Continue has set the game going again.
void PlaySceneHandler::AcceptContinue(ContinueResult result) {
    const ContinueGrant grant = ContinueGrant::Of(result);
    ++currentlevel->record().continueClickCount;
    ++puzzleCtrl->tryCount;
    Continue(grant.moves, false);
    if (grant.items > 0) Start(puzzleCtrl->CoContinueAddItem(grant.items));
}

void PlaySceneHandler::Continue(int addMoveCount, bool isBuy) {
    // OnFail stopped the music, so it has to be set going again here.
    Director::BGMSetting();
    // Ten moves decide the name before isBuy is looked at.
    const char* name = addMoveCount == kMoreBubblesMoves ? "MoreBubbles" : isBuy ? "Continue" : "Continue_RewardAds";
    StelvarHelper::logEvent("Use_Item", name, currentlevel->AnalyticsName());
    puzzleCtrl->ContinueGame();
    puzzleCtrl->AddMove(addMoveCount);
}

// The loss reaches the win streak here and not in OnFail, since a continue could still turn the
// attempt into a clear.
void PlaySceneHandler::NoContinue() {
    TWSoundHelper::Play("play_fail");
    WinStreak::RecordLoss(*currentlevel);
    Scene::QueuePopup("FailPopup", currentlevel, [this](const Value& result) { OnCloseFailPopup(result); });
}

void PlaySceneHandler::OnCloseFailPopup(const Value& result) {
    // Play time and the stage end have to be dealt with before RePlay: loading resets startTime
    // and opens a new stage, and the old attempt could no longer be measured.
    AddPlayTime();
    ForgetAttempt();
    if (HoldsMedals()) VivraRush::Instance().ResetMedal();
    StelvarEnd(false, -1);

    const auto choice = LevelPopup::AnswerOr(result, FAILPOPUP_RESULT::STOP);
    if (choice == FAILPOPUP_RESULT::STOP) {
        LeaveUnfinished();
    } else {
        RePlay(choice == FAILPOPUP_RESULT::ADDROCKET);
    }
}

void PlaySceneHandler::ShowPausePopup() {
    Scene::QueuePopup("SettingPopup", "Pause", [this](const Value& result) { OnClosePausePopup(result); });
}

void PlaySceneHandler::OnClosePausePopup(const Value& result) {
    using enum SettingPopupHandler::PAUSE_RESULT;
    const auto choice = result.Or(STAY);
    if (choice == STAY) return;

    const bool isRetry = choice == RETRY;
    const Stakes stakes = CurrentStakes();
    // Nothing at stake means no second question. Medals held on a level cleared before are kept,
    // hence the false.
    if (!WouldLose(stakes)) {
        GiveUp(isRetry, false);
        return;
    }
    // The stakes are captured by value, so the answer is applied to what the popup showed.
    Scene::QueuePopup("QuitLevelPopup", stakes.ToParam(), [this, isRetry, stakes](const Value& answer) {
        using Answer = QuitLevelPopupHandler::QUIT_RESULT;
        // Closing the popup without an answer counts as staying.
        if (LevelPopup::AnswerOr(answer, Answer::STAY) == Answer::QUIT) GiveUp(isRetry, stakes.vivra);
    });
}

// A quit is logged as a fail with its play time; a retry is not. The attempt is closed before
// RePlay, because loading starts the next one.
void PlaySceneHandler::GiveUp(bool isRetry, bool losesMedals) {
    if (!isRetry) {
        LogFailState(BubblesLeft(), "QUIT");
        AddPlayTime();
    }
    ForgetAttempt();
    WithdrawExtraMoves();
    if (losesMedals) VivraRush::Instance().ResetMedal();
    StelvarEnd(false, -1);
    isRetry ? RePlay(false) : LeaveUnfinished();
}

// Drops what the attempt collected for the challenge without adding it to the stored count, which
// CountForDailyChallenge alone does on a first clear.
void PlaySceneHandler::ForgetAttempt() const {
    EndFirstAttempt();
    Director::challengeCount = 0;
    Director::totalChallengeCount = 0;
}

void PlaySceneHandler::LeaveUnfinished() const {
    if (isEdit) {
        Scene::ChangeTo("EditScene");
    } else {
        Scene::ChangeTo("LevelScene", Value::Array{false, false});
    }
}
