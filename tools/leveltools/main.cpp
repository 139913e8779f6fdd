// Runs one of the level editor's one-off conversions on a designers' folder.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "editor/rules/OneOffTools.h"

int main(int argc, char** argv) {
    std::filesystem::path assets = "Assets";
    // Optional, so that an explicit seed of 0 differs from no seed at all.
    std::optional<std::uint64_t> seed;
    CLI::App app("Keeps the level sources of older folders in shape.");
    app.require_subcommand(1);
    // The folder may also be named after the conversion.
    app.fallthrough();
    app.add_option("--assets", assets, "The designers' folder")->capture_default_str();
    app.add_option("--seed", seed, "Of the colours that replace orange (default: the time)");
    // A subcommand copies the fallthrough setting from its parent when it is created, so the call
    // above must stay ahead of these. It also lets --seed follow split or score, where it has no
    // effect.
    CLI::App* porting = app.add_subcommand(
        "porting", "Data/text/B: join Episode1 to Episode38, replace orange, regroup in packages of 10 then 20");
    CLI::App* split = app.add_subcommand("split", "Data/text/D: write Episode1 to Episode11 as split/1.txt and on");
    CLI::App* score = app.add_subcommand("score", "Data/text/A/split: set the two- and three-star thresholds");
    CLI11_PARSE(app, argc, argv);

    bool succeeded = false;
    if (porting->parsed()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The same --seed starts the same random stream again, which makes a run repeatable.
        // Without it, the clock's tick count gives each run a different start.
        engine::RandomStream random(seed.value_or(static_cast<std::uint64_t>(now.count())));
        succeeded = OneOffTools::Porting(assets, random);
    } else if (split->parsed()) {
        succeeded = OneOffTools::Split(assets);
    } else if (score->parsed()) {
        succeeded = OneOffTools::Score(assets);
    }
    // Turns the conversion's result into the exit status, so a calling script sees 1 when it
    // reports failure.
    return succeeded ? 0 : 1;
}
