#include "LevelTuning.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <ranges>
#include <regex>
#include <sstream>

namespace {

constexpr int kScoreStep = 10;
// A budget of which more than this share is left on average at a clear gives the level away.
constexpr float kMostLeft = 0.5f;

// The value at that share of the sorted values.
int Quantile(std::vector<int> values, float share) {
    std::ranges::sort(values);
    const auto index =
        static_cast<std::size_t>(std::clamp(static_cast<int>(std::ceil(share * static_cast<float>(values.size()))) - 1,
                                            0, static_cast<int>(values.size()) - 1));
    return values[index];
}

int RoundDown(int score) {
    return std::max(kScoreStep, score / kScoreStep * kScoreStep);
}

// The threshold, above `floor`, that the share of `scores` nearest to `share` reaches. Bot plays often tie, so a plain
// quantile can give three stars to nobody or to half the clears; of the thresholds the scores allow, this takes the
// one whose share comes closest, the rarer one on a tie.
int ThresholdForShare(std::vector<int> scores, float share, int floor) {
    std::ranges::sort(scores);
    const auto count = static_cast<float>(scores.size());
    int best = RoundDown(scores.back()) + kScoreStep;
    float bestMiss = share;
    for (const int score : scores | std::views::reverse) {
        const int threshold = RoundDown(score);
        if (threshold <= floor) continue;
        const auto reached = std::ranges::distance(std::ranges::lower_bound(scores, threshold), scores.end());
        const float miss = std::abs(static_cast<float>(reached) / count - share);
        if (miss < bestMiss) {
            best = threshold;
            bestMiss = miss;
        }
    }
    return std::max(best, floor + kScoreStep);
}

// The share of the plays that would have cleared with `budget` moves: those that needed no more. The plays ran with
// `level.moveBudget`.
float RateAt(const LevelStats& level, int budget) {
    const auto clears =
        std::ranges::count_if(level.movesUsed, [budget](int moves) { return moves >= 0 && moves <= budget; });
    return level.plays ? static_cast<float>(clears) / static_cast<float>(level.plays) : 0;
}

// Whether the clears at `budget` would keep more than half of it on average: each keeps what it kept in these plays
// less the moves that they had on top.
bool IsGiveAwayAt(const LevelStats& level, int budget) {
    int clears = 0;
    int left = 0;
    for (std::size_t i = 0, clear = 0; i < level.movesUsed.size(); ++i) {
        if (level.movesUsed[i] < 0) continue;
        const int kept = level.movesLeft[clear++] - (level.moveBudget - budget);
        if (level.movesUsed[i] > budget) continue;
        ++clears;
        left += std::max(kept, 0);
    }
    return clears > 0 && static_cast<float>(left) > kMostLeft * static_cast<float>(budget * clears);
}

// The first levels of the main set, and the gentler set that stands in for them.
bool IsFirstTen(const LevelId& level) {
    constexpr int kFirstLevels = 10;
    return level.number <= kFirstLevels || level.dataSet != "MASTER";
}

}  // namespace

int LevelTuning::SpareMoves(const LevelId& level) {
    constexpr int kFirstTen = 2;
    constexpr int kToFifty = 1;
    if (IsFirstTen(level)) return kFirstTen;
    return level.number <= 50 ? kToFifty : 0;
}

int LevelTuning::FewestMoves(const LevelId& level) const {
    // Room for the misses of a newcomer, who aims less surely than either player of the bot, even on a board that one
    // shot clears: the first levels teach, and a budget that they could run out of tests aim instead.
    constexpr int kFirstTen = 15;
    constexpr int kToFifty = 10;
    constexpr int kLater = 6;
    // tamskA stands in for MASTER's first levels on the same boards, and is the gentler.
    constexpr int kGentler = 4;
    if (level.dataSet != "MASTER") return ReadMoves({"MASTER", level.number}) + kGentler;
    if (IsFirstTen(level)) return kFirstTen;
    return level.number <= 50 ? kToFifty : kLater;
}

float LevelTuning::TargetRate(const LevelId& level) {
    constexpr float kFirstTen = 0.98f;
    constexpr float kToFifty = 0.88f;
    // Five levels from easy to hard, and again.
    constexpr std::array kTooth{0.62f, 0.56f, 0.52f, 0.48f, 0.45f};
    if (IsFirstTen(level)) return kFirstTen;
    if (level.number <= 50) return kToFifty;
    return kTooth[static_cast<std::size_t>((level.number - 51) % std::ssize(kTooth))];
}

std::filesystem::path LevelTuning::FileOf(const LevelId& level) const {
    return assets / "Data/text" / level.dataSet / "split" / fmt::format("{}.txt", level.number);
}

int LevelTuning::ReadMoves(const LevelId& level) const {
    std::stringstream text;
    text << std::ifstream(FileOf(level)).rdbuf();
    std::smatch found;
    const std::string json = text.str();
    if (!std::regex_search(json, found, std::regex("\"moveCount\":([0-9]+)"))) return 0;
    return std::stoi(found[1].str());
}

void LevelTuning::Replace(const LevelId& level, const std::string& key, const std::string& value) {
    const std::filesystem::path file = FileOf(level);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string before = text.str();
    const std::regex pattern("(\"" + key + "\":)(\\[[^\\]]*\\]|-?[0-9]+)");
    std::smatch found;
    if (!std::regex_search(before, found, pattern)) throw std::runtime_error(file.string() + " has no " + key);
    if (found[2].str() == value) return;
    const std::string after = found.prefix().str() + found[1].str() + value + found.suffix().str();
    std::ofstream(file, std::ios::binary) << after;
    changes.push_back(fmt::format("{:>10} {}: {} -> {}", level.Name(), key, found[2].str(), value));
}

void LevelTuning::SetMoves(const LevelStats& level) {
    if (level.plays == 0) return;
    std::vector<int> used;
    for (const int moves : level.movesUsed) used.push_back(moves < 0 ? std::numeric_limits<int>::max() : moves);
    const int least = Quantile(used, TargetRate(level.level));
    // Not even the moves to spare reach the target: the board itself must change.
    if (least == std::numeric_limits<int>::max()) {
        walls.push_back(fmt::format("{} ({} of {} plays cleared with {} moves)", level.level.Name(), level.clears,
                                    level.plays, level.moveBudget));
        return;
    }
    const int fewest = FewestMoves(level.level);
    int budget = std::max(least + SpareMoves(level.level), fewest);
    while (budget > std::max(least, fewest) && IsGiveAwayAt(level, budget)) --budget;
    Replace(level.level, "moveCount", std::to_string(budget));
}

void LevelTuning::AdjustMoves(const LevelStats& level, const LevelStats* sure) {
    // The share of clears that one move more is taken to make; more on a short budget.
    const float perMove = std::max(0.12f, 1.0f / static_cast<float>(std::max(level.moveBudget, 1)));
    constexpr float kShortfall = 0.03f;
    constexpr float kExcess = 0.06f;
    if (level.plays == 0) return;
    const float target = TargetRate(level.level);
    // On the first levels the sure bot's target is the casual player's.
    const float sureTarget = std::max(kSureRate, IsFirstTen(level.level) ? target : 0.0f);
    const bool isSureShort = sure && sure->plays > 0 && sure->ClearRate() < sureTarget - kShortfall;
    // A play with one move less loses its swap at the last shot, so the forecast of one move less needs a margin.
    constexpr float kMargin = 0.03f;
    const auto isSureEnough = [&](int moves) { return !sure || RateAt(*sure, moves) >= sureTarget + kMargin; };
    int budget = level.moveBudget;
    if (level.ClearRate() < target - kShortfall || isSureShort) {
        const float shortfall = std::max(target - level.ClearRate(), isSureShort ? sureTarget - sure->ClearRate() : 0);
        budget += std::max(1, static_cast<int>(std::lround(shortfall / perMove)));
    } else {
        // A move down where the level clears too often or gives itself away, if the plays that cleared with a move
        // to spare still reach the target, for both players. The forecast misses what a tight budget changes, so it
        // goes one move at a time.
        // Nor does it come down to a short budget, where a move less changes the most.
        constexpr int kShortBudget = 5;
        if (budget - 1 >= std::max(kShortBudget, FewestMoves(level.level) + 1) &&
            RateAt(level, budget - 1) >= target + kMargin && isSureEnough(budget - 1) &&
            (level.ClearRate() > target + kExcess || IsGiveAwayAt(level, budget)))
            --budget;
    }
    Replace(level.level, "moveCount", std::to_string(std::max(budget, FewestMoves(level.level))));
}

void LevelTuning::SetStars(const LevelStats& level, const LevelStats* sure) {
    constexpr float kOneStar = 0.03f;
    constexpr float kOneStarSlack = 0.9f;
    constexpr float kTwoStars = 0.40f;
    constexpr float kThreeStars = 0.25f;
    // The gauge puts each star at its share of the three-star score; closer than this, two stars touch.
    constexpr float kFewestApart = 0.18f;
    if (level.scores.empty()) return;
    int one = RoundDown(static_cast<int>(static_cast<float>(Quantile(level.scores, kOneStar)) * kOneStarSlack));
    int two = std::max(RoundDown(Quantile(level.scores, kTwoStars)), one + kScoreStep);
    int three = ThresholdForShare(level.scores, kThreeStars, two);
    // The sure bot, which scores by other shots, reaches three stars in at least a quarter of its clears too.
    if (sure && !sure->scores.empty())
        three = std::min(three, std::max(RoundDown(Quantile(sure->scores, 1 - kThreeStars)), 2 * kScoreStep));
    const auto apart = static_cast<int>(kFewestApart * static_cast<float>(three));
    two = std::min(two, RoundDown(three - apart));
    one = std::min(one, RoundDown(two - apart));
    // A newcomer may score under even the casual player on the first levels, and should still earn a star for a
    // clear.
    constexpr float kNewcomersStar = 0.55f;
    if (IsFirstTen(level.level)) one = std::min(one, RoundDown(static_cast<int>(kNewcomersStar * three)));
    Replace(level.level, "starScore", fmt::format("[{},{},{}]", one, two, three));
}

void LevelTuning::Print() const {
    fmt::print("{} changes to the level files:\n", changes.size());
    for (const std::string& change : changes) fmt::print("{}\n", change);
    if (!walls.empty())
        fmt::print("{} levels stay under their target with all the moves of this run, and keep their budgets: {}\n",
                   walls.size(), fmt::join(walls, ", "));
}
