#pragma once

#include "core/Common.h"
#include "core/director/Director.h"
#include "engine/Vocabulary.h"

// Today's daily challenge, as a level meets it.
namespace Today {

// The index into the challenge tables of Common.
inline int Day() {
    return static_cast<int>(Clock::Now().DayOfWeek());
}
inline Common::CHALLENGE_NAME Challenge() {
    return static_cast<Common::CHALLENGE_NAME>(Day());
}

inline bool IsChallengeCounting() {
    return Director::IsDailyChallengeTime() && Director::IsCountingDailyChallenge();
}
// Counting, with its reward still to be won.
inline bool IsChallengeOpen() {
    return IsChallengeCounting() && !Director::GetDailyChallengeReward();
}

}  // namespace Today
