// A cleared level: the celebration, the records, the timed events' counters, and moving on.

#include <fmt/format.h>

#include "core/sound/TWSoundHelper.h"
#include "data/DataContainer.h"
#include "data/levels/LevelInfo.h"
#include "data/levels/PackageInfo.h"
#include "meta/rush/VivraRush.h"
#include "play/PuzzleCtrl.h"
#include "playscene/clear/ClearPopupHandler.h"
#include "playscene/popups/LevelPopup.h"
#include "playscene/rules/Today.h"
#include "playscene/rules/WinStreak.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "services/diagnostics/StelvarHelper.h"
#include "ui/scene/Scene.h"

namespace {

constexpr int kFirstSkippableLevel = 7;
constexpr float kPromptFadeTime = 0.5f;
constexpr const char* kTenMinutesPendingKey = "af_playtime_10m";
constexpr float kTenMinutes = 10 * 60;
constexpr std::array kChallengeNames{"Green", "Red", "Star3", "Blue", "Remain", "Yellow", "FirstClear"};

// Converts before dividing, so Ratio(3, 2) is 1.5 and not 1. A caller whose whole may be zero has
// to check first, as LogClear does for the good tries and the continue offers.
float Ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

template <class Holder>
void Unlock(Holder& holder) {
    holder.record().locked = false;
    holder.SaveContext();
}

// Moves what this attempt collected into the stored count and zeroes it, so the next level starts
// from nothing. With 4 stored and 1 collected, reach becomes 5; against a target of 5 the event
// says reached, with "5/5".
void CountForDailyChallenge(int stars) {
    // Three stars are known only at the end of a level, so that challenge gets its single point
    // here. The check for zero keeps a point already there from being set again.
    if (Today::Challenge() == Common::CHALLENGE_NAME::Star3 && stars == 3 && Director::totalChallengeCount == 0) {
        Director::totalChallengeCount = 1;
    }
    const int reach = Settings().GetInt(Director::kChallengeReachCountKey) + Director::totalChallengeCount;
    Settings().SetInt(Director::kChallengeReachCountKey, reach);
    Settings().Save();
    ++Director::challengeTryLevel;
    Director::totalChallengeCount = 0;

    const int target = Common::CHALLENGE_TARGET[Today::Day()];
    // kChallengeNames has seven entries and the index is not checked, so Today::Day() has to stay
    // within 0 to 6.
    StelvarHelper::logEvent("DailyQuest", kChallengeNames[Today::Day()], reach >= target,
                            fmt::format("{}/{}", reach, target), Director::challengeTryLevel);
}

void AwardRushMedal() {
    VivraRush& rush = VivraRush::Instance();
    // Nothing is counted outside a running rush or beyond kMedals, so the medal count cannot pass
    // its maximum here.
    if (!rush.IsUnderWay() || rush.medalCount >= VivraRush::kMedals) return;
    ++rush.medalCount;
    rush.SaveData();
}

}  // namespace

void PlaySceneHandler::OnClearStart(std::function<void()> callback) {
    // Taken away before the celebration, so that the offer for more moves cannot be tapped on a
    // level that is already won.
    WithdrawExtraMoves();
    Start(CoClearStart(std::move(callback)));
}

// The callback is a parameter by value, so the coroutine owns it through both waits; a reference
// could be gone by the time it is called, 0.8 seconds in.
Routine PlaySceneHandler::CoClearStart(std::function<void()> callback) {
    clearAnimator->Owner().SetActive(true);
    clearAnimator->Play("play");
    TWSoundHelper::Play("clear_bonustime");
    co_await Seconds(0.4f);
    firework->SetActive(true);
    co_await Seconds(0.4f);
    if (callback) callback();
}

void PlaySceneHandler::OnClearAnimation() {
    // Below level 7 the prompt stays inactive, and OnClear reads that same active flag to decide
    // whether there is a prompt to fade out.
    if (LevelOnScreen() < kFirstSkippableLevel) return;
    tapToSkip->Owner().SetActive(true);
    tapToSkip->SetTint(Color::White().WithAlpha(0));
    tapToSkip->Tween().Alpha(1, kPromptFadeTime);
    // Relative to the current place: it takes back the upward slide of the bottom bar made in
    // OnPuzzleReady.
    bottom->Tween().Y(-kSlideDistance, kSlideTime).By();
}

void PlaySceneHandler::OnClickTapToSkip() {
    puzzleCtrl->Skip();
}

void PlaySceneHandler::OnClear(ScoreInfoPtr score) {
    if (tapToSkip->Owner().IsActiveSelf()) {
        // The fade-in may still be running on a quick skip; without the kill, two tweens would
        // work on the same alpha.
        Tweens::Kill(*tapToSkip);
        tapToSkip->Tween().Alpha(0, kPromptFadeTime);
    }
    TWSoundHelper::StopBGM();
    // The records, the day's challenge, the rush medal, and the star box with its coins, which the clear popup shows
    // whenever it opens: stored in one save, so that no end of the game keeps the clear without what it earned.
    const engine::SettingsStore::Hold oneSave(Settings());
    // Has to be read before RecordClear sets isClear, or every clear outside the editor would look
    // like a repeat and earn no medal or challenge count.
    const bool isFirstClear = !currentlevel->record().isClear;
    // A level tried from the editor leaves the records alone and adds no stars.
    const int addedStarCount = isEdit ? 0 : RecordClear(*score);
    TWSoundHelper::Play("play_clear");
    OnCloseClearRibbonPopup(isFirstClear, score, addedStarCount);
    // Comes after RecordClear so that tryCount already includes this clear: two recorded fails and
    // then a clear are logged as three tries.
    LogClear(*score, isFirstClear);
    StelvarEnd(true, score->star);
}

// Returns the stars gained over the earlier best, not the stars of this clear. With 2 on record, a
// score of 3 returns 1; with 3 on record, a score of 1 returns 0 and the record stays at 3.
int PlaySceneHandler::RecordClear(const ScoreInfo& score) const {
    WinStreak::RecordWin(*currentlevel);

    Data::LevelRecord& record = currentlevel->record();
    const int addedStarCount = std::max(0, score.star - record.starCount);
    ++record.tryCount;
    record.isClear = true;
    record.starCount += addedStarCount;
    record.bestScore = std::max(record.bestScore, score.score);
    currentlevel->SaveContext();
    EndFirstAttempt();

    Data::Package& package = *Root::Data()->currentPackage;
    // Reaches no further than this package. The first level of the following package is unlocked
    // in MoveLevel.
    if (const auto next = LevelInfo::NextLevel(package, *currentlevel)) Unlock(*next);
    // num counts from zero within the package: of 20 levels, the one with num 19 completes it. A
    // package already marked clear is not saved again.
    if (currentlevel->num + 1 >= std::ssize(package.levels) && !package.record().isClear) {
        package.record().isClear = true;
        package.SaveContext();
    }
    return addedStarCount;
}

void PlaySceneHandler::LogClear(const ScoreInfo& score, bool isFirstClear) const {
    const std::string stage = currentlevel->AnalyticsName();
    const Data::LevelRecord& record = currentlevel->record();
    const PuzzleCtrl& ctrl = *puzzleCtrl;
    if (isFirstClear) {
        // A level can be cleared with no good try on record, and the ratio would then divide by
        // zero.
        const std::string tries =
            record.goodTryCount > 0 ? text::FromFloat(Ratio(record.tryCount, record.goodTryCount)) : "";
        StelvarHelper::logEvent("ClearState", stage, tries, ctrl.RemainCount(), ctrl.MoveCount(), score.score);
        if (record.continueImpCount > 0) {
            StelvarHelper::logEvent("ContinueRate", stage, Ratio(record.continueClickCount, record.continueImpCount));
        }
    }
    // This is the controller's tryCount, which AcceptContinue raises, not the one in the record.
    // Zero means a clear without a continue.
    if (ctrl.tryCount == 0) {
        // A MoveCount of 24 out of 30 is 80 percent and is sent as 21; one equal to the full
        // allowance is sent as 1. RecordFirstFail sends the same event with values from -101 to
        // -1, so the sign tells clears from fails.
        const float percentUsed = Ratio(100 * ctrl.MoveCount(), currentlevel->boardCondition.moveCount);
        StelvarHelper::logEvent("LevelQuality", stage, 1, 101 - percentUsed);
    }
}

// isMove carries OnClear's isFirstClear. Play time is added on repeats too, while the challenge
// and the rush medal count first clears alone. Both are settled before the popup is queued, inside
// the save that OnClear holds.
void PlaySceneHandler::OnCloseClearRibbonPopup(bool isMove, const ScoreInfoPtr& score, int addedStarCount) {
    const float playTime = AddPlayTime();
    if (isMove) {
        if (Settings().GetInt(kTenMinutesPendingKey, 1) == 1 && playTime >= kTenMinutes) {
            Settings().SetInt(kTenMinutesPendingKey, 0);
            Settings().Save();
        }
        if (Today::IsChallengeOpen()) CountForDailyChallenge(score->star);
        AwardRushMedal();
    }
    Scene::QueuePopup("ClearPopup",
                      Value::Array{currentlevel, score, isMove, isEdit, addedStarCount,
                                   ClearPopupHandler::CountStars(addedStarCount, isEdit)},
                      [this, isMove](const Value& result) {
                          // A popup that closes without an answer counts as Close, which leads to
                          // the level scene and not on to the next level.
                          OnCloseClearPopup(LevelPopup::AnswerOr(result, ClearType::Close), isMove);
                      });
}

void PlaySceneHandler::OnCloseClearPopup(ClearType type, bool isMove) {
    if (isEdit) {
        Scene::ChangeTo("EditScene");
    } else {
        MoveLevel(type, isMove);
    }
}

void PlaySceneHandler::MoveLevel(ClearType type, bool isMove) {
    Data::Root& root = *Root::Data();
    Data::PackagePtr package = root.currentPackage;
    // Looks in the current package first, then takes the first level of the following one. next
    // stays null after the last level or when the following package is empty.
    Data::LevelPtr next = LevelInfo::NextLevel(*package, *currentlevel);
    if (!next) {
        package = PackageInfo::NextPackage(*package);
        if (package && !package->levels.empty()) next = package->levels.front();
    }
    // A non-null next implies a non-null package, so the record can be read. Within the current
    // package RecordClear has already unlocked the next level; this is for crossing into a locked
    // one, where the package and its first level both need opening.
    if (next && package->record().locked) {
        Unlock(*package);
        Unlock(*next);
        // Next enters no scene, so nothing else would store the unlock before the level has been played.
        Settings().Save();
    }

    // Next reloads in place: Init reads currentLevel from the root, so both root fields must be
    // set before it. Without a next level, even this answer goes to the level scene.
    if (next && type == ClearType::Next) {
        root.currentPackage = package;
        root.currentLevel = next;
        Init();
    } else {
        Scene::ChangeTo("LevelScene", Value::Array{isMove, false});
    }
}
