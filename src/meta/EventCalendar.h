#pragma once

// When the day-bound events start, by the local clock.
namespace EventCalendar {

// Today's row in the daily challenge tables.
int ChallengeIndex();
// No challenge runs in the first hour of a day.
bool IsChallengeBreak();
// The player has reached the challenges, has levels left to play, and today's has not been started.
bool IsChallengeDue();

// The player has reached the rush, has levels left to play, it is evening, and none is running.
bool IsRushDue();

}  // namespace EventCalendar
