// The level bot: plays levels of the real game headless, on many cores, and reports how hard each one is.
//
//   bot                       every level of MASTER and tamskA, 20 plays each
//   bot --levels 11-50 --plays 40 --seed 500
//   bot --check 4             clears each level once in at most four tries, or names those it could not
//   bot --player casual       the same with a rougher player, who judges a shot by what it pops

#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <optional>
#include <thread>

#include "ContactSheets.h"
#include "DifficultyCurve.h"
#include "LevelReport.h"
#include "LevelRun.h"
#include "LevelTuning.h"
#include "app/BuildInfo.h"

namespace {

// The parser writes straight into these fields, so an option that is not given keeps the default
// set here.
struct Options {
    std::string levels = "1-290";
    std::vector<std::string> dataSets{"MASTER", "tamskA"};
    int plays = 20;
    std::uint64_t seed = 1;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::filesystem::path out = "build/levels";
    std::filesystem::path assets;
    int check = 0;
    int extraMoves = 0;
    bool isTuningMoves = false;
    bool isAdjustingMoves = false;
    bool isTuningStars = false;
    bool hasPictures = true;
    std::string player = "bot";
    float aimError = BotPlayer{}.aimError;
    bool hasNoDropForecast = false;
};

// `--player` names a set of settings; `--aim-error` and `--no-drop-forecast` change them.
BotPlayer PlayerOf(const Options& options, const CLI::App& app) {
    // The named player comes first and the single settings after it, so --player casual
    // --aim-error 1 keeps the casual player's other settings. The count matters because
    // options.aimError holds a value even when the option is not given, and copying it then would
    // undo the casual player's own.
    BotPlayer player = options.player == "casual" ? BotPlayer::Casual() : BotPlayer{};
    if (app.count("--aim-error") > 0) player.aimError = options.aimError;
    if (options.hasNoDropForecast) player.isForecastingDrops = false;
    return player;
}

// Turns "11-50" into {11, 50} and "7" into {7, 7}. Without a dash, find gives npos and substr
// takes the whole text. Text that does not start with a number makes std::stoi throw.
std::pair<int, int> Range(const std::string& text) {
    const auto dash = text.find('-');
    const int first = std::stoi(text.substr(0, dash));
    return {first, dash == std::string::npos ? first : std::stoi(text.substr(dash + 1))};
}

// tamskA holds the first package only.
int LevelCount(const std::filesystem::path& assets, const std::string& dataSet) {
    // Counts up from 1.txt and stops at the first number without a file, so levels after a gap are
    // not counted, and a missing folder gives 0.
    int count = 0;
    while (std::filesystem::exists(assets / "Data/text" / dataSet / "split" / fmt::format("{}.txt", count + 1)))
        ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the levels of Lumora headless and reports how hard each one is.");
    app.add_option("--levels", options.levels, "A level or a range of 1-based numbers, such as 11-50");
    app.add_option("--sets", options.dataSets, "The data sets to play")->delimiter(',');
    app.add_option("--plays", options.plays, "Plays of each level, on consecutive seeds")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The seed of the first play");
    app.add_option("--jobs", options.jobs, "Worker processes")->check(CLI::PositiveNumber);
    // The last one counts, so that a caller's default can be overridden.
    app.add_option("--out", options.out, "The folder for the table, the curve and the contact sheets")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--check", options.check, "Clear each level once in at most this many tries, else fail");
    app.add_option("--extra-moves", options.extraMoves, "Moves given on top of each level's budget");
    app.add_flag("--tune-moves", options.isTuningMoves, "Write move budgets into the level files from this run");
    app.add_flag("--adjust-moves", options.isAdjustingMoves,
                 "Move each budget a step towards its target clear rate, from this run at the budgets themselves");
    app.add_flag("--tune-stars", options.isTuningStars, "Write star scores into the level files from this run");
    // The leading exclamation mark makes the flag store false, so giving --no-pictures clears
    // hasPictures.
    app.add_flag("!--no-pictures", options.hasPictures, "Leave out the curve and the contact sheets");
    app.add_option("--player", options.player,
                   "bot (the default) or casual, short for --aim-error 2.5 --no-drop-forecast")
        ->check(CLI::IsMember({"bot", "casual"}));
    app.add_option("--aim-error", options.aimError, "Degrees to either side of the chosen aim (default 1)")
        ->check(CLI::Range(0.0f, 45.0f));
    app.add_flag("--no-drop-forecast", options.hasNoDropForecast,
                 "Value a shot by what it pops, and the ducks that it pops, not by what falls");
    // This macro returns from main after --help or a parse error, so nothing below runs on
    // half-read options.
    CLI11_PARSE(app, argc, argv);
    const BotPlayer player = PlayerOf(options, app);
    options.assets = std::filesystem::path(BuildInfo::kAssetsDir);

    const auto [first, last] = Range(options.levels);
    std::vector<PlayOrder> orders;
    for (const std::string& dataSet : options.dataSets) {
        const int count = LevelCount(options.assets, dataSet);
        // The range is cut to each set's own count: with 1-290 and a set of 40 levels, this runs
        // from 1 to 40. A set that ends before the first number adds no orders.
        for (int number = first; number <= std::min(last, count); ++number) {
            if (options.check > 0) {
                // A check is one order per level that holds all its seeds, because the tries must
                // run in turn and stop at the first clear. With --check 4 --seed 500 the seeds are
                // 500 to 503; --plays has no effect here.
                PlayOrder order{.level = {dataSet, number}, .untilCleared = true, .extraMoves = options.extraMoves};
                for (int i = 0; i < options.check; ++i) order.seeds.push_back(options.seed + static_cast<unsigned>(i));
                orders.push_back(order);
                continue;
            }
            // Outside a check every play is an order of its own with a single seed, so the plays
            // of one level can be spread over several workers. With --plays 40 --seed 500 the
            // seeds run from 500 to 539.
            for (int i = 0; i < options.plays; ++i) {
                orders.push_back({.level = {dataSet, number},
                                  .seeds = {options.seed + static_cast<unsigned>(i)},
                                  .extraMoves = options.extraMoves});
            }
        }
    }
    if (orders.empty()) {
        fmt::print(stderr, "No level lies in {}\n", options.levels);
        // Status 2 tells an empty selection from status 1, which stands for a failed check or a
        // breakage.
        return 2;
    }

    const bool isTerminal = isatty(STDERR_FILENO) != 0;
    // Plays the same orders, and so the same seeds, with whichever player is passed, and returns
    // the outcomes with the wall-clock seconds.
    const auto playAll = [&](const BotPlayer& who) {
        const auto started = std::chrono::steady_clock::now();
        LevelRun run(orders, who, options.jobs, options.out / "logs");
        int shown = -1;
        std::vector<PlayOutcome> outcomes = run.Run([&](int done, int total) {
            // A terminal shows each change by rewriting one line. Elsewhere each report is a line
            // of its own, so only multiples of 100 and the last one are printed. Starting shown at
            // -1 lets a first report of 0 through.
            if (done == shown || (!isTerminal && done != total && done % 100 != 0)) return;
            shown = done;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Assumes that the remaining orders go at the average pace so far: 50 of 200 done in
            // 10 s leaves 10 / 50 * 150 = 30 s. Before the first order is done there is no pace,
            // so it gives 0.
            const double left = done > 0 ? seconds / done * (total - done) : 0;
            fmt::print(stderr, "{}Played {}/{} ({:.0f}%), {:.0f} s, about {:.0f} s to go   {}", isTerminal ? "\r" : "",
                       done, total, 100.0 * done / total, seconds, left, isTerminal ? "" : "\n");
        });
        if (isTerminal) fmt::print(stderr, "\n");
        return std::pair(std::move(outcomes),
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    };
    const auto [outcomes, wallSeconds] = playAll(player);

    const LevelReport report(orders, outcomes, player);
    std::filesystem::create_directories(options.out);
    report.WriteTable(options.out / "levels.tsv");
    // A check ends here, before pictures and tuning, so the tuning flags write nothing in a check.
    if (options.check > 0) return report.PrintCheck(options.check) ? 0 : 1;

    report.PrintTable();
    report.PrintSummary(wallSeconds, options.jobs);
    if (options.hasPictures) {
        DifficultyCurve(report.Levels(), player).Write(options.out / "curve.svg");
        ContactSheets(options.assets, report.Levels()).Write(options.out / "sheets");
        fmt::print("Pictures: {}\n", options.out.string());
    }
    // The sure bot plays the same seeds too, so that a budget tuned to a rougher player stays fair to it.
    std::optional<LevelReport> sure;
    // The second run is skipped when the main player is already the sure bot, and for --tune-moves
    // alone, as SetMoves takes no second player.
    if ((options.isAdjustingMoves || options.isTuningStars) && player != BotPlayer{}) {
        const auto [sureOutcomes, sureSeconds] = playAll(BotPlayer{});
        // Built from the same orders as the first report, which lets the loop below pair the
        // levels of both by index.
        sure.emplace(orders, sureOutcomes, BotPlayer{});
        sure->PrintSummary(sureSeconds, options.jobs);
    }
    if (options.isTuningMoves || options.isAdjustingMoves || options.isTuningStars) {
        LevelTuning tuning(options.assets);
        // The level files are rewritten as the loop goes. The floor of a level outside MASTER is
        // read from MASTER's file, so it follows MASTER's new budget only if that level came
        // earlier.
        for (std::size_t i = 0; i < report.Levels().size(); ++i) {
            const LevelStats& level = report.Levels()[i];
            if (options.isTuningMoves) tuning.SetMoves(level);
            // AdjustMoves starts from the budget that the plays ran with, not from the file, so
            // with both move flags its value replaces the one that SetMoves has just written.
            if (options.isAdjustingMoves) tuning.AdjustMoves(level, sure ? &sure->Levels()[i] : nullptr);
            if (options.isTuningStars) tuning.SetStars(level, sure ? &sure->Levels()[i] : nullptr);
        }
        tuning.Print();
    }
    // A breakage in either run gives status 1, even though the tuning has been written by then.
    return report.HasBreakage() || (sure && sure->HasBreakage()) ? 1 : 0;
}
