/*
 * Counts what the player earns towards the day's challenge and slides a badge in to show the gain.
 * Popped colours, the third star, leftover moves and a first clear each count on their own day
 * only, and collect in Director::challengeCount. ShowChallengeGain moves that count into
 * totalChallengeCount and leaves it at 0 for the next gain.
 */
#include <fmt/format.h>

#include "board/gauge/BubbleProgress.h"
#include "core/Common.h"
#include "core/director/Director.h"
#include "play/PuzzleCtrl.h"

namespace {

using Challenge = Common::CHALLENGE_NAME;

constexpr const char* kBadgeRoutine = "CoDailyChallengeAnimation";
constexpr const char* kBadgeTween = "DailyChallengeBadge";
// Out of view to the right.
constexpr Vec3 kBadgeHome{13.88f, -2.5f, -2};

Challenge TodaysChallenge() {
    // The cast maps nothing, so the enum's values must follow the numbers that DayOfWeek returns.
    return static_cast<Challenge>(Clock::Now().DayOfWeek());
}

std::optional<BubbleColor> TodaysColor() {
    switch (TodaysChallenge()) {
        case Challenge::Green: return BubbleColor::Green;
        case Challenge::Red: return BubbleColor::Red;
        case Challenge::Blue: return BubbleColor::Blue;
        case Challenge::Yellow: return BubbleColor::Yellow;
        default: return std::nullopt;
    }
}

bool IsRewardStillOffered() {
    return Director::IsDailyChallengeTime() && !Director::GetDailyChallengeReward();
}

std::string GainText() {
    return fmt::format("+{}", Director::challengeCount);
}

}  // namespace

void PuzzleCtrl::InitDailyChallenge() {
    Tweens::Kill(kBadgeTween);
    dailyChallenge->SetLocalPosition(kBadgeHome);
    Director::challengeCount = 0;
    dailyChallengeIcon->SetPicture(Common::CHALLENGE_ICON_SPRITE[static_cast<int>(TodaysChallenge())]);
    dailyChallengeCount->SetText(GainText());
    // This runs for every attempt; without the check a retry would subscribe again and one third
    // star would count twice.
    if (!scoreProgress->OnThreeStar.HasListeners()) {
        scoreProgress->OnThreeStar.Subscribe(*this, &PuzzleCtrl::ShowDailyChallengeStar);
    }
}

void PuzzleCtrl::CountBubbleChallenge(const BubbleHandler& popBubble) {
    const int code = popBubble.bubbleInfo->c;
    // A two-coloured bubble counts as the colour it was matched by. On a day without a colour the
    // optional is empty and equals none.
    const int poppedColor = ColorCode::IsTwoColor(code) ? popBubble.matchedColor : code;
    if (TodaysColor() == static_cast<BubbleColor>(poppedColor) && IsRewardStillOffered()) ++Director::challengeCount;
}

bool PuzzleCtrl::IsChallengeOpen() const {
    return IsRewardStillOffered() && !Director::CompleteToDayChallenge() && !currentLevel->record().isClear;
}

void PuzzleCtrl::ShowDailyChallengeBubble() {
    if (Director::challengeCount != 0 && Director::IsBubbleMission() && IsChallengeOpen()) ShowChallengeGain(true);
}

void PuzzleCtrl::ShowDailyChallengeStar() {
    if (TodaysChallenge() != Challenge::Star3 || !IsChallengeOpen()) return;
    ++Director::challengeCount;
    // A star reached during the clear bonus is counted without the slide.
    ShowChallengeGain(state != GAMESTATE::FINAL);
}

void PuzzleCtrl::ShowDailyChallengeMove(int count) {
    if (TodaysChallenge() != Challenge::Remain || count == 0 || !IsChallengeOpen()) return;
    Director::challengeCount = count;
    ShowChallengeGain(true);
}

void PuzzleCtrl::ShowDailyChallengeClear() {
    if (TodaysChallenge() != Challenge::FirstClear || !IsChallengeOpen()) return;
    ++Director::challengeCount;
    ShowChallengeGain(true);
}

void PuzzleCtrl::ShowChallengeGain(bool isAnimated) {
    // The text comes first, because the exchange below empties the count that it shows.
    dailyChallengeCount->SetText(GainText());
    Director::totalChallengeCount += std::exchange(Director::challengeCount, 0);
    Stop(kBadgeRoutine);
    if (isAnimated) Start(kBadgeRoutine, CoDailyChallengeAnimation());
}

Routine PuzzleCtrl::CoDailyChallengeAnimation() {
    constexpr float kSlide = 10;
    constexpr float kSlideTime = 0.5f;

    // Both slides are relative: x goes from 13.88 to 3.88 and back. A run that was cut short can
    // leave the badge anywhere between, so each one starts again from kBadgeHome.
    Tweens::Kill(kBadgeTween);
    dailyChallenge->SetLocalPosition(kBadgeHome);
    dailyChallenge->Tween().LocalX(-kSlide, kSlideTime).By().Id(kBadgeTween);
    co_await Seconds(0.8f);
    dailyChallenge->Tween().LocalX(kSlide, kSlideTime).By().Id(kBadgeTween);
    co_await Seconds(kSlideTime);
}
