/*
 * Keeps one signed run in the settings. Wins and losses both go through Record, which steps it by
 * +1 or -1 and skips early or already cleared levels.
 */
#include "playscene/rules/WinStreak.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Common.h"
#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr const char* kStreakKey = "VICTORY_COUNT";
// Half the table's size bounds the run both ways: 11 entries would allow -5 to 5.
constexpr int kLongestStreak = Common::OUTLINE_SHOOTER_PERCENT.size() / 2;

void Record(const Data::Level& level, int direction) {
    if (level.levelNumber + 1 < Common::OUTLINE_ADJUST_LEVEL || level.record().isClear) return;

    const int before = Settings().GetInt(kStreakKey);
    // A result against the run only resets it: a loss after 3 wins gives 0, and the next loss
    // gives -1.
    const bool isBroken = before * direction < 0;
    const int streak = isBroken ? 0 : std::clamp(before + direction, -kLongestStreak, kLongestStreak);
    Debugger::Log(fmt::format("연승 count : {}", streak));
    Settings().SetInt(kStreakKey, streak);
    Settings().Save();
}

}  // namespace

void WinStreak::RecordWin(const Data::Level& level) {
    Record(level, +1);
}

void WinStreak::RecordLoss(const Data::Level& level) {
    Record(level, -1);
}
