/*
 * Gathers the outcomes of a run into one LevelStats for each level and reports them in several
 * forms. The constructor does all the gathering, and the other methods only read the result, so
 * they can be called in any order. Limits for a single level come from LevelStats, while targets
 * for the mean of a band and for stars are kept here. PrintSummary starts with PrintBands and adds
 * totals; PrintCheck and HasBreakage boil the same counts down to a yes or no.
 */
#include "LevelReport.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <ranges>

namespace {

// A clear "nearly always" earns a star, and three stars come in about the best quarter of clears.
constexpr float kLeastStarredClears = 0.95f;
constexpr float kThreeStarShare = 0.25f;
constexpr float kThreeStarSlack = 0.10f;
// A level whose clears end with more of the budget left than this on average gives itself away.
constexpr float kMostLeft = 0.5f;

// Rounds to whole percents, so a rate of 0.948 prints as 95% and can still count as below a limit
// of 0.95.
std::string Percent(float share) {
    return fmt::format("{:.0f}%", 100 * share);
}

}  // namespace

// The two lists run in parallel: outcomes[i] belongs to orders[i], so there must be at least as
// many outcomes as orders. Several orders for one level add up in a single entry.
LevelReport::LevelReport(const std::vector<PlayOrder>& orders, const std::vector<PlayOutcome>& outcomes,
                         BotPlayer player)
    : player(player) {
    std::map<std::pair<std::string, int>, std::size_t> index;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const LevelId& id = orders[i].level;
        // The map holds positions in the list, which stay right when the list grows, as pointers
        // would not. For a new level the current size is the place it is about to take; for a
        // known one try_emplace changes nothing and returns the old place. Levels thus keep the
        // order in which they first appear.
        const auto [place, isNew] = index.try_emplace({id.dataSet, id.number}, levels.size());
        if (isNew) levels.push_back({.level = id});
        levels[place->second].Add(outcomes[i]);
    }
}

void LevelReport::PrintTable() const {
    fmt::print("Player: {}\n", player.Description());
    fmt::print("{:>10} {:>6} {:>6} {:>7} {:>6} {:>15} {:>7}\n", "level", "plays", "clear", "budget", "left",
               "stars 0/1/2/3", "flags");
    for (const LevelStats& level : levels) {
        // Both tests are strict, so a rate exactly on a limit gets no flag.
        const bool isShort = level.ClearRate() < LevelStats::LowestRate(level.level, player);
        const bool isLong = level.ClearRate() > LevelStats::HighestRate(level.level, player);
        std::string flags = isShort ? "hard" : isLong ? "easy" : "";
        // Breakage is added to the flag and does not replace it: a hard level with one crash shows
        // "hard !0/1/0", for stuck, crashed and errors.
        if (level.stuck + level.crashed + level.errors > 0)
            flags += fmt::format(" !{}/{}/{}", level.stuck, level.crashed, level.errors);
        fmt::print("{:>10} {:>6} {:>6} {:>7} {:>6.1f} {:>3} {:>3} {:>3} {:>3} {:>7}\n", level.level.Name(), level.plays,
                   Percent(level.ClearRate()), level.moveBudget, level.MeanMovesLeft(), level.stars[0], level.stars[1],
                   level.stars[2], level.stars[3], flags);
    }
}

void LevelReport::WriteTable(const std::filesystem::path& file) const {
    std::ofstream out(file);
    // The names must stay in step with the values below. Tabs part the columns because a player's
    // name may itself hold a comma and spaces.
    out << "set\tlevel\tplays\tclears\tbudget\tmovesLeft\tstars0\tstars1\tstars2\tstars3\tstuck\tcrashed\terrors\tplaye"
           "r\n";
    for (const LevelStats& level : levels) {
        out << fmt::format("{}\t{}\t{}\t{}\t{}\t{:.2f}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level.level.dataSet,
                           level.level.number, level.plays, level.clears, level.moveBudget, level.MeanMovesLeft(),
                           level.stars[0], level.stars[1], level.stars[2], level.stars[3], level.stuck, level.crashed,
                           level.errors, player.Name());
    }
}

void LevelReport::PrintBands() const {
    struct Band {
        const char* name;
        int first;
        int last;
        // The casual player's mean over the band.
        float lowestMean;
        float highestMean;
    };
    // A highest mean of 1 stands for no upper target, which prints as "95%+", where the last band
    // prints "60%-70%".
    constexpr Band kBands[] = {
        {"1-10", 1, 10, 0.95f, 1}, {"11-50", 11, 50, 0.85f, 1}, {"51-290", 51, 290, 0.60f, 0.70f}};
    // The mean targets hold for the casual player, so they are left out for the default one.
    const bool isBot = player == BotPlayer{};
    fmt::print("\nPlayer: {}\nClear rate by band (target):\n", player.Description());
    for (const std::string set : {"MASTER", "tamskA"}) {
        for (const Band& band : kBands) {
            std::vector<const LevelStats*> members;
            for (const LevelStats& level : levels) {
                if (level.level.dataSet == set && level.level.number >= band.first && level.level.number <= band.last)
                    members.push_back(&level);
            }
            // Skipping a band without levels also keeps the mean below from dividing by zero.
            if (members.empty()) continue;
            float lowest = 1;
            float sum = 0;
            std::vector<std::string> outside;
            for (const LevelStats* level : members) {
                const float rate = level->ClearRate();
                lowest = std::min(lowest, rate);
                sum += rate;
                // Each level is held to its own limits here, apart from the target for the mean: a
                // band can meet its mean and still list levels outside.
                if (rate < LevelStats::LowestRate(level->level, player) ||
                    rate > LevelStats::HighestRate(level->level, player))
                    outside.push_back(fmt::format("{} {}", level->level.number, Percent(rate)));
            }
            // The first level of the band supplies the limits that are printed for all of it.
            const LevelId sample{set, band.first};
            const std::string meanTarget =
                isBot                  ? ""
                : band.highestMean < 1 ? fmt::format(" ({}-{})", Percent(band.lowestMean), Percent(band.highestMean))
                                       : fmt::format(" ({}+)", Percent(band.lowestMean));
            fmt::print("  {:>6} {:>6}: mean {:>4}{}, lowest {:>4}; {} of {} outside {}-{}{}{}\n", set, band.name,
                       Percent(sum / static_cast<float>(members.size())), meanTarget, Percent(lowest), outside.size(),
                       members.size(), Percent(LevelStats::LowestRate(sample, player)),
                       Percent(LevelStats::HighestRate(sample, player)), outside.empty() ? "" : ": ",
                       fmt::join(outside, ", "));
        }
    }

    constexpr std::size_t kLowest = 10;
    std::vector<const LevelStats*> byRate;
    for (const LevelStats& level : levels) byRate.push_back(&level);
    // Sorts pointers, so the report's own order stays untouched, and levels with equal rates keep
    // that order among themselves.
    std::ranges::stable_sort(byRate, {}, &LevelStats::ClearRate);
    std::vector<std::string> lowest;
    // Takes fewer if the run has under ten levels.
    for (const LevelStats* level : byRate | std::views::take(kLowest))
        lowest.push_back(
            fmt::format("{} {} ({} moves)", level->level.Name(), Percent(level->ClearRate()), level->moveBudget));
    fmt::print("Lowest: {}\n", fmt::join(lowest, ", "));
}

void LevelReport::PrintSummary(double wallSeconds, int jobs) const {
    PrintBands();
    int clears = 0;
    int starred = 0;
    int threeStars = 0;
    int plays = 0;
    int breakage = 0;
    int levelsOffStars = 0;
    float gameSeconds = 0;
    float leftShares = 0;
    std::vector<std::string> giveAways;
    for (const LevelStats& level : levels) {
        clears += level.clears;
        // The first star count is taken as the clears that earned none, so the rest have at least
        // one.
        starred += level.clears - level.stars[0];
        threeStars += level.stars[3];
        plays += level.plays;
        breakage += level.stuck + level.crashed + level.errors;
        gameSeconds += level.seconds;
        // A level that was never cleared has no moves left to average and no star share, so it
        // stays out of both.
        if (level.clears > 0) {
            // The floor of 1 guards the division against a budget of zero. A mean of 12 moves left
            // from 20 gives 0.6 and puts the level on the list of giveaways.
            const float leftShare = level.MeanMovesLeft() / static_cast<float>(std::max(level.moveBudget, 1));
            leftShares += leftShare;
            if (leftShare > kMostLeft) giveAways.push_back(level.level.Name());
            const float share = static_cast<float>(level.stars[3]) / static_cast<float>(level.clears);
            // The two allowances add up to 0.25 around a target of 0.25: a level with three stars
            // in 3 of 4 clears counts as far off, one with 1 of 2 does not.
            levelsOffStars += std::abs(share - kThreeStarShare) > kThreeStarSlack + 0.15f ? 1 : 0;
        }
    }
    // Gives 0 for an empty whole, as when nothing was cleared.
    const auto share = [](int part, int whole) { return whole ? static_cast<float>(part) / whole : 0.0f; };
    fmt::print("Stars: {} of clears earn a star (target {}+), {} earn three (target about {}); {} levels far off\n",
               Percent(share(starred, clears)), Percent(kLeastStarredClears), Percent(share(threeStars, clears)),
               Percent(kThreeStarShare), levelsOffStars);
    int cleared = 0;
    // Each cleared level weighs the same in the mean below, however often it was played.
    for (const LevelStats& level : levels) cleared += level.clears > 0 ? 1 : 0;
    fmt::print("Moves left: a clear ends with {} of the budget left, the mean of the levels; {} levels over {}{}{}\n",
               Percent(leftShares / static_cast<float>(std::max(cleared, 1))), giveAways.size(), Percent(kMostLeft),
               giveAways.empty() ? "" : ": ", fmt::join(giveAways, ", "));
    fmt::print("Plays: {}, clears {}; hung, crashed or logged errors: {}\n", plays, clears, breakage);
    // The speed is per worker: 6000 s of game time in 60 s on 10 workers is 10 times real time.
    // The small floor keeps a run of no length from dividing by zero.
    fmt::print("Time: {:.0f} s on {} workers for {:.0f} s of game time ({:.0f} times real time per worker)\n",
               wallSeconds, jobs, gameSeconds, gameSeconds / std::max(wallSeconds * jobs, 1e-3));
}

// The number of tries is only printed; the verdict rests on the stats. A level that was not
// cleared and also broke is listed twice, once for each reason. With no levels at all the check
// passes.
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

// Looks only at breakage: a level that was never cleared does not count here, unlike in
// PrintCheck.
bool LevelReport::HasBreakage() const {
    return std::ranges::any_of(levels,
                               [](const LevelStats& level) { return level.stuck + level.crashed + level.errors > 0; });
}
