#include "LevelReport.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

namespace {

// A clear "nearly always" earns a star, and three stars come in about the best quarter of clears.
constexpr float kLeastStarredClears = 0.95f;
constexpr float kThreeStarShare = 0.25f;
constexpr float kThreeStarSlack = 0.10f;

std::string Percent(float share) {
    return fmt::format("{:.0f}%", 100 * share);
}

}  // namespace

LevelReport::LevelReport(const std::vector<PlayOrder>& orders, const std::vector<PlayOutcome>& outcomes) {
    std::map<std::pair<std::string, int>, std::size_t> index;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const LevelId& id = orders[i].level;
        const auto [place, isNew] = index.try_emplace({id.dataSet, id.number}, levels.size());
        if (isNew) levels.push_back({.level = id});
        levels[place->second].Add(outcomes[i]);
    }
}

void LevelReport::PrintTable() const {
    fmt::print("{:>10} {:>6} {:>6} {:>7} {:>6} {:>15} {:>7}\n", "level", "plays", "clear", "budget", "left",
               "stars 0/1/2/3", "flags");
    for (const LevelStats& level : levels) {
        const bool isShort = level.ClearRate() < LevelStats::LowestRate(level.level);
        const bool isLong = level.ClearRate() > LevelStats::HighestRate(level.level);
        std::string flags = isShort ? "hard" : isLong ? "easy" : "";
        if (level.stuck + level.crashed + level.errors > 0)
            flags += fmt::format(" !{}/{}/{}", level.stuck, level.crashed, level.errors);
        fmt::print("{:>10} {:>6} {:>6} {:>7} {:>6.1f} {:>3} {:>3} {:>3} {:>3} {:>7}\n", level.level.Name(), level.plays,
                   Percent(level.ClearRate()), level.moveBudget, level.MeanMovesLeft(), level.stars[0], level.stars[1],
                   level.stars[2], level.stars[3], flags);
    }
}

void LevelReport::WriteTable(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "set\tlevel\tplays\tclears\tbudget\tmovesLeft\tstars0\tstars1\tstars2\tstars3\tstuck\tcrashed\terrors\n";
    for (const LevelStats& level : levels) {
        out << fmt::format("{}\t{}\t{}\t{}\t{}\t{:.2f}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level.level.dataSet,
                           level.level.number, level.plays, level.clears, level.moveBudget, level.MeanMovesLeft(),
                           level.stars[0], level.stars[1], level.stars[2], level.stars[3], level.stuck, level.crashed,
                           level.errors);
    }
}

void LevelReport::PrintSummary(double wallSeconds, int jobs) const {
    struct Band {
        const char* name;
        int first;
        int last;
    };
    constexpr Band kBands[] = {{"1-10", 1, 10}, {"11-50", 11, 50}, {"51-290", 51, 290}};
    fmt::print("\nClear rate by band (target):\n");
    for (const std::string set : {"MASTER", "tamskA"}) {
        for (const Band& band : kBands) {
            std::vector<const LevelStats*> members;
            for (const LevelStats& level : levels) {
                if (level.level.dataSet == set && level.level.number >= band.first && level.level.number <= band.last)
                    members.push_back(&level);
            }
            if (members.empty()) continue;
            float lowest = 1;
            float sum = 0;
            std::vector<std::string> outside;
            for (const LevelStats* level : members) {
                lowest = std::min(lowest, level->ClearRate());
                sum += level->ClearRate();
                const float rate = level->ClearRate();
                if (rate < LevelStats::LowestRate(level->level) || rate > LevelStats::HighestRate(level->level))
                    outside.push_back(fmt::format("{} {}", level->level.number, Percent(rate)));
            }
            const LevelId sample{set, band.first};
            fmt::print("  {:>6} {:>6}: mean {:>4}, lowest {:>4}; {} of {} outside {}-{}{}{}\n", set, band.name,
                       Percent(sum / static_cast<float>(members.size())), Percent(lowest), outside.size(),
                       members.size(), Percent(LevelStats::LowestRate(sample)),
                       Percent(LevelStats::HighestRate(sample)), outside.empty() ? "" : ": ", fmt::join(outside, ", "));
        }
    }

    int clears = 0;
    int starred = 0;
    int threeStars = 0;
    int plays = 0;
    int breakage = 0;
    int levelsOffStars = 0;
    float gameSeconds = 0;
    for (const LevelStats& level : levels) {
        clears += level.clears;
        starred += level.clears - level.stars[0];
        threeStars += level.stars[3];
        plays += level.plays;
        breakage += level.stuck + level.crashed + level.errors;
        gameSeconds += level.seconds;
        if (level.clears > 0) {
            const float share = static_cast<float>(level.stars[3]) / static_cast<float>(level.clears);
            levelsOffStars += std::abs(share - kThreeStarShare) > kThreeStarSlack + 0.15f ? 1 : 0;
        }
    }
    const auto share = [](int part, int whole) { return whole ? static_cast<float>(part) / whole : 0.0f; };
    fmt::print("Stars: {} of clears earn a star (target {}+), {} earn three (target about {}); {} levels far off\n",
               Percent(share(starred, clears)), Percent(kLeastStarredClears), Percent(share(threeStars, clears)),
               Percent(kThreeStarShare), levelsOffStars);
    fmt::print("Plays: {}, clears {}; hung, crashed or logged errors: {}\n", plays, clears, breakage);
    fmt::print("Time: {:.0f} s on {} workers for {:.0f} s of game time ({:.0f} times real time per worker)\n",
               wallSeconds, jobs, gameSeconds, gameSeconds / std::max(wallSeconds * jobs, 1e-3));
}

bool LevelReport::PrintCheck(int tries) const {
    std::vector<std::string> failed;
    for (const LevelStats& level : levels) {
        if (level.clears == 0) failed.push_back(fmt::format("{} (not cleared in {} tries)", level.level.Name(), tries));
        if (level.stuck + level.crashed + level.errors > 0)
            failed.push_back(fmt::format("{} (stuck {}, crashed {}, errors {})", level.level.Name(), level.stuck,
                                         level.crashed, level.errors));
    }
    fmt::print("{} levels checked; {}\n", levels.size(),
               failed.empty() ? "the bot cleared every one" : fmt::format("failed: {}", fmt::join(failed, ", ")));
    return failed.empty();
}

bool LevelReport::HasBreakage() const {
    return std::ranges::any_of(levels,
                               [](const LevelStats& level) { return level.stuck + level.crashed + level.errors > 0; });
}
