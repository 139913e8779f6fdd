// The real program where stored state has been lost before: killed or quit while the day's reward is on screen and not
// yet claimed, started on records of purchases that cannot be read, and run on a store that refuses every write.
// Without settings each does a little; ./run soak sets LUMORA_SOAK_DAILY_KILLS and LUMORA_SOAK_FAILING_SECONDS.
#include <fmt/format.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "support/MapGame.h"
#include "support/Shell.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;

constexpr int kLevels = 40;
constexpr int kCoins = 100;
constexpr const char* kNow = "2026-03-04 12:00:00";
constexpr const char* kFirstFrame = "The first frame is on screen";
constexpr const char* kDailyShown = ">>>>>>>>>>>>>>> [ DailyPopup ]";

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : fallback;
}

int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class StoredStateTest : public testing::Test {
protected:
    // Starts the real program on the folder and waits until its output holds `until`.
    std::unique_ptr<ChildProcess> Start(int run, std::string_view until = kFirstFrame) {
        const auto program = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lumora";
        auto game = std::make_unique<ChildProcess>(
            std::vector<std::string>{"env", display.Environment(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                     "ASAN_OPTIONS=detect_leaks=0", program, "--data-dir", data.Path(), "--resources",
                                     levels.folder.Path(), "--seed", std::to_string(run), "--now", kNow},
            OutputFile(run));
        const bool isThere = VirtualDisplay::Eventually([&] { return Output(run).find(until) != std::string::npos; });
        EXPECT_TRUE(isThere) << "run " << run << " never logged " << until << ":\n" << Output(run);
        if (isThere) display.Attach("Lumora");
        return game;
    }

    std::filesystem::path OutputFile(int run) const { return data / fmt::format("output{}", run); }
    std::string Output(int run) const { return engine::ReadFile(OutputFile(run)).value_or(""); }

    // No error or exception but those that the test brings about.
    void ExpectCleanLog(int run, std::string_view expected = {}) {
        for (const std::string& line : text::Split(Output(run), '\n')) {
            const bool isFault = line.starts_with("[error]") || line.starts_with("[exception]") ||
                                 line.find("ERROR: AddressSanitizer") != std::string::npos ||
                                 line.find("runtime error:") != std::string::npos;
            // The ads manager's progress note.
            const bool isExplained = line.find("show full1 =") != std::string::npos ||
                                     (!expected.empty() && line.find(expected) != std::string::npos);
            if (isFault && !isExplained) ADD_FAILURE() << "run " << run << ": " << line;
        }
    }

    // A player past level 5 with the first day's reward owed.
    void PrepareOwedReward() {
        RunApart([&] {
            MapGame game(
                {.cleared = 5, .coins = kCoins, .levelCount = kLevels},
                {.dataDir = data.Path(), .prepare = [](engine::SettingsStore& store) { store.Remove("REWARD"); }});
            game.ExpectPopup("DailyPopup");
        });
    }

    struct Owed {
        std::string flags;
        int coins = 0;
    };
    Owed Read() const {
        engine::SettingsStore store;
        EXPECT_FALSE(store.Open(data / "settings.db"));
        const auto wallet = nlohmann::json::parse(store.GetString("wallet_inventory", "[]"), nullptr, false);
        int coins = -1;
        for (std::size_t i = 0; wallet.is_array() && i + 1 < wallet.size(); i += 2) {
            if (wallet[i] == "coin") coins = wallet[i + 1];
        }
        return {store.GetString("REWARD"), coins};
    }

    VirtualDisplay display;
    TempDir data;
    MadeUpLevels levels{kLevels};
};

TEST_F(StoredStateTest, TheDayIsNeitherLostNorPaidTwiceByKillsAndQuitsBeforeItsClaim) {
    const long kills = FromEnvironment("LUMORA_SOAK_DAILY_KILLS", 3);
    std::mt19937_64 random(FromEnvironment("LUMORA_SOAK_SEED", 1));
    PrepareOwedReward();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Read().flags, "");

    int quits = 0, kept = 0;
    for (int run = 0; run < kills && !HasFailure(); ++run) {
        const std::unique_ptr<ChildProcess> game = Start(run, kDailyShown);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 2000)(random)));
        // One in three ends as closing the window does; the others are killed.
        if (run % 3 == 2) {
            EXPECT_EQ(game->Stop(), 0);
            ++quits;
        } else {
            ::kill(game->Pid(), SIGKILL);
            game->Stop();
        }
        ExpectCleanLog(run);
        const Owed owed = Read();
        EXPECT_EQ(owed.flags, "") << "the day was used up without its claim at run " << run;
        EXPECT_EQ(owed.coins, kCoins) << "at run " << run;
        kept += owed.flags.empty() && owed.coins == kCoins;
    }

    // At last the player claims with the back key, and the game is killed well after.
    const int last = static_cast<int>(kills);
    const std::unique_ptr<ChildProcess> game = Start(last, kDailyShown);
    std::this_thread::sleep_for(1500ms);
    RunShell(display.Environment() + " xdotool key Escape");
    std::this_thread::sleep_for(3s);
    ::kill(game->Pid(), SIGKILL);
    game->Stop();
    ExpectCleanLog(last);
    const Owed paid = Read();
    EXPECT_EQ(paid.flags, "1,0,0,0,0,0,0");
    EXPECT_EQ(paid.coins, kCoins + 20);
    fmt::print(
        "daily kills: {} runs ended before the claim ({} of them quits), the day still owed after {}; the claim "
        "then paid {} coins and marked {}\n",
        kills, quits, kept, paid.coins - kCoins, paid.flags);
}

TEST_F(StoredStateTest, TwoUnreadablePurchaseFilesAreBothKeptAndEachIsToldOnce) {
    const std::array<std::string, 2> casualties{R"({"owned": ["adfree"], "unacknowledged": [{"productId")",
                                                R"({"owned": 7, "unacknowledged": [])"};
    std::vector<int> alerts;
    for (int run = 0; run < std::ssize(casualties); ++run) {
        ASSERT_TRUE(engine::WriteFile(data / "purchases.json", casualties[run]));
        const std::unique_ptr<ChildProcess> game = Start(run);
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(game->Stop(), 0);
        alerts.push_back(Count(Output(run), "Alert: Purchases not readable"));
        EXPECT_EQ(alerts.back(), 1) << "run " << run;
        ExpectCleanLog(run);
    }
    const bool isFirstKept = engine::ReadFile(data / "purchases.json.unreadable") == casualties[0];
    const bool isSecondKept = engine::ReadFile(data / "purchases.json.unreadable-2") == casualties[1];
    EXPECT_TRUE(isFirstKept && isSecondKept);
    fmt::print("purchases.json unreadable twice: first kept {}, second kept {}, alerts {} and {}\n", isFirstKept,
               isSecondKept, alerts[0], alerts[1]);
}

TEST_F(StoredStateTest, AStoreThatRefusesEveryWriteIsToldOfOnceAndTheGameGoesOn) {
    const long seconds = FromEnvironment("LUMORA_SOAK_FAILING_SECONDS", 4);
    PrepareOwedReward();
    ASSERT_FALSE(HasFailure());
    sqlite3* outsider = nullptr;
    sqlite3_open((data / "settings.db").c_str(), &outsider);
    ASSERT_EQ(
        sqlite3_exec(outsider,
                     "CREATE TRIGGER refuseInsert BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); "
                     "END; CREATE TRIGGER refuseDelete BEFORE DELETE ON settings BEGIN SELECT RAISE(ABORT, "
                     "'refused'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(outsider);

    // The day's claim, a return to the map that offers it again, and whatever else the time allows.
    const std::unique_ptr<ChildProcess> game = Start(0, kDailyShown);
    std::this_thread::sleep_for(1500ms);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        RunShell(display.Environment() + " xdotool key Escape");
        std::this_thread::sleep_for(700ms);
    }
    const int exitCode = game->Stop();
    EXPECT_EQ(exitCode, 0);
    const std::string output = Output(0);
    const int failures = Count(output, "The settings could not be saved: refused");
    EXPECT_GT(failures, 1);
    const int notices = Count(output, "Alert: Saving failed: Progress cannot be saved: the storage refuses to write");
    EXPECT_EQ(notices, 1);
    ExpectCleanLog(0, "The settings could not be saved: refused");
    fmt::print("refusing store: {} failed saves in {} s, {} notice, exit code {}\n", failures, seconds, notices,
               exitCode);
}

}  // namespace
