// Plays many levels at once: it forks worker processes, each of which starts the game headless once and then plays
// the plays handed to it one after another. The plays and their results lie in memory shared with the workers, so a
// worker that dies or hangs loses only the play it was on, which is then marked and counted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BotPlayer.h"
#include "PlayResult.h"

// A level of one data set, by its 1-based number.
struct LevelId {
    std::string dataSet;
    int number = 0;

    std::string Name() const { return (dataSet == "MASTER" ? "" : dataSet + " ") + std::to_string(number); }
};

struct PlayOrder {
    LevelId level;
    std::vector<std::uint64_t> seeds;  // Tried in turn.
    bool untilCleared = false;         // Stops at the first clear.
    int extraMoves = 0;                // Given on top of the level's own budget.
};

// The last try's result, with what the run saw of all the tries.
struct PlayOutcome : PlayResult {
    int tries = 0;
    bool hasCrashed = false;
    int errors = 0;     // Errors and exceptions in the game's log.
    float seconds = 0;  // Of game time.
};

class LevelRun {
public:
    // `logFolder` receives one log per worker.
    LevelRun(std::vector<PlayOrder> orders, BotPlayer player, int workers, std::filesystem::path logFolder);

    // Runs every order and reports progress about twice a second with the number of finished orders.
    std::vector<PlayOutcome> Run(const std::function<void(int done, int total)>& progress);

private:
    struct Shared;

    [[noreturn]] void Work(Shared& shared, int worker);
    int Spawn(Shared& shared, int worker);

    std::vector<PlayOrder> orders;
    BotPlayer player;
    int workers;
    std::filesystem::path logFolder;
};
