// The real program where stored state has been lost before: killed or quit while the day's reward is on screen and not
// yet claimed, or while the lucky spin's prize waits for its claim; started on records of purchases that cannot be
// read, and run on a store that refuses every write. Without settings each does a little; ./run soak sets
// LUMORA_SOAK_DAILY_KILLS and LUMORA_SOAK_FAILING_SECONDS.
#include <fmt/format.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "meta/StoredTime.h"
#include "meta/spin/PrizeWheel.h"
#include "support/AgentClient.h"
#include "support/MapGame.h"
#include "support/Shell.h"
#include "support/StoreFile.h"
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

// Plays the running program through its test agent, by the names of the nodes on screen.
class AgentPlayer {
public:
    explicit AgentPlayer(int port) : client(port) {}

    // The element of the active node with that name; empty when none shows.
    std::string Shown(const std::string& name) const {
        const auto reply = client.Action("FindElement", {{"strategy", "xpath"}, {"selector", name}});
        return reply.is_object() && reply["status"] == "0" ? reply["value"]["ELEMENT"].get<std::string>() : "";
    }
    // By default a hang guard, far past what a screen takes to open on any machine.
    [[nodiscard]] bool WaitFor(const std::string& name, float seconds = 120) const {
        return VirtualDisplay::Eventually([&] { return !Shown(name).empty(); }, seconds);
    }
    // Once it shows.
    void Tap(const std::string& name) const {
        ASSERT_TRUE(WaitFor(name)) << name << " never showed";
        const auto reply = client.Action("ClickElement", {{"elementId", Shown(name)}});
        EXPECT_EQ(reply["status"], "0") << name << ": " << reply.dump();
    }

    AgentClient client;
};

class StoredStateTest : public testing::Test {
protected:
    // Starts the real program on the folder and waits until its output holds `until`.
    std::unique_ptr<ChildProcess> Start(int run, std::string_view until = kFirstFrame, std::string now = kNow,
                                        std::vector<std::string> options = {}) {
        const auto program = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lumora";
        std::vector<std::string> command{"env",
                                         display.Environment(),
                                         "SDL_VIDEODRIVER=x11",
                                         "ALSOFT_DRIVERS=null",
                                         "ASAN_OPTIONS=detect_leaks=0",
                                         program,
                                         "--data-dir",
                                         data.Path(),
                                         "--resources",
                                         levels.folder.Path(),
                                         "--seed",
                                         std::to_string(run),
                                         "--now",
                                         std::move(now)};
        command.insert(command.end(), options.begin(), options.end());
        auto game = std::make_unique<ChildProcess>(std::move(command), OutputFile(run));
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

    // The stored counts of the wallet, by item.
    std::map<std::string, int> Holdings() const {
        const auto wallet = nlohmann::json::parse(
            StoreFile(data / "settings.db").Read("wallet_inventory").value_or("[]"), nullptr, false);
        std::map<std::string, int> counts;
        for (std::size_t i = 0; wallet.is_array() && i + 1 < wallet.size(); i += 2) counts[wallet[i]] = wallet[i + 1];
        return counts;
    }
    std::string Stored(std::string_view key) const { return StoreFile(data / "settings.db").Read(key).value_or(""); }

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
    // The screens stay locked while the popup's interstitial is asked for, and a back key meanwhile is dropped; on a
    // busy machine that lasts longer than the wait below.
    EXPECT_TRUE(VirtualDisplay::Eventually([&] {
        const std::string output = Output(last);
        const std::size_t locked = output.rfind("Scene.Lock");
        return locked == std::string::npos || output.find("Scene.UnLock", locked) != std::string::npos;
    })) << Output(last);
    std::this_thread::sleep_for(1500ms);
    RunShell(display.Environment() + " xdotool key Escape");
    std::this_thread::sleep_for(3s);
    ::kill(game->Pid(), SIGKILL);
    game->Stop();
    ExpectCleanLog(last);
    const Owed paid = Read();
    EXPECT_EQ(paid.flags, "1,0,0,0,0,0,0") << Output(last);
    EXPECT_EQ(paid.coins, kCoins + 20);
    fmt::print(
        "daily kills: {} runs ended before the claim ({} of them quits), the day still owed after {}; the claim "
        "then paid {} coins and marked {}\n",
        kills, quits, kept, paid.coins - kCoins, paid.flags);
}

// A free spin's prize and that of a spin bought with a video, each drawn and then ended before its claim while the
// wheel turns or the prize shows: by SIGTERM, which quits as closing the window does, and by kill -9.
TEST_F(StoredStateTest, ASpinsPrizeIsNeitherLostNorPaidTwiceNorDrawnAgainWhenTheGameEndsBeforeItsClaim) {
    RunApart([&] {
        MapGame game({.cleared = 20, .coins = kCoins, .levelCount = kLevels},
                     {.dataDir = data.Path(), .deviceJson = "{}"});
    });
    ASSERT_FALSE(HasFailure());
    std::mt19937_64 random(FromEnvironment("LUMORA_SOAK_SEED", 1));
    const AgentPlayer player(AgentClient::FreePort());
    int run = 0;
    // A minute after the run before, as a clock that has not been set back.
    const auto startOnMap = [&] {
        const std::string now = DateTime(2026, 3, 4, 12, 0, 0).AddMinutes(run).Format("yyyy-MM-dd HH:mm:ss");
        auto game = Start(run, kFirstFrame, now, {"--automation", fmt::format("127.0.0.1:{}", player.client.Port())});
        EXPECT_TRUE(player.WaitFor("btnLuckySpin")) << Output(run);
        return game;
    };
    const auto end = [&](std::unique_ptr<ChildProcess> game, int signal) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(300, 6000)(random)));
        if (signal == SIGKILL) ::kill(game->Pid(), SIGKILL);
        const int exitCode = game->Stop();
        if (signal == SIGTERM) EXPECT_EQ(exitCode, 0) << "run " << run;
        ExpectCleanLog(run++);
    };
    const auto paid = [](std::map<std::string, int> holdings, const std::string& owed) {
        const int sector = owed.empty() ? 0 : owed.back() - '0';
        holdings[PrizeWheel::itemIds[sector]] += PrizeWheel::itemCounts[sector];
        return holdings;
    };
    // The next opening shows the owed prize for its claim, and no Stop; until the claim is stored, or the hang guard.
    const auto claimOwed = [&](const std::map<std::string, int>& claimed) {
        player.Tap("btnLuckySpin");
        EXPECT_TRUE(player.WaitFor("btnClaim")) << "run " << run;
        EXPECT_EQ(player.Shown("btnStop"), "") << "run " << run;
        player.Tap("btnClaim");
        EXPECT_TRUE(VirtualDisplay::Eventually([&] { return Holdings() == claimed; }, 120)) << "run " << run;
    };

    std::vector<std::string> prizes;
    for (const int signal : {SIGTERM, SIGKILL}) {
        StoreFile(data / "settings.db").Write("SPIN_REWARD_TIME", "NONE");
        const std::map<std::string, int> before = Holdings();
        std::unique_ptr<ChildProcess> game = startOnMap();
        player.Tap("btnLuckySpin");
        player.Tap("btnStop");
        end(std::move(game), signal);
        const std::string owedFree = Stored("SPIN_PRIZE_OWED"), nextFree = Stored("SPIN_REWARD_TIME");
        EXPECT_TRUE(owedFree.starts_with("free ")) << owedFree;
        EXPECT_GT(StoredTime::Parse(nextFree), DateTime(2026, 3, 4, 23, 0, 0));
        EXPECT_EQ(Holdings(), before);

        game = startOnMap();
        claimOwed(paid(before, owedFree));
        EXPECT_EQ(Holdings(), paid(before, owedFree));
        player.Tap("btnWatch");
        player.Tap("btnDone");
        end(std::move(game), signal);
        const std::string owedVideo = Stored("SPIN_PRIZE_OWED");
        EXPECT_TRUE(owedVideo.starts_with("video ")) << owedVideo;
        EXPECT_EQ(Stored("SPIN_REWARD_TIME"), nextFree);
        EXPECT_EQ(Holdings(), paid(before, owedFree));

        game = startOnMap();
        claimOwed(paid(paid(before, owedFree), owedVideo));
        EXPECT_TRUE(player.WaitFor("againText"));
        EXPECT_EQ(player.Shown("btnWatch"), "");
        end(std::move(game), SIGTERM);
        EXPECT_EQ(Stored("SPIN_PRIZE_OWED"), "");
        EXPECT_EQ(Stored("SPIN_REWARD_TIME"), nextFree);
        EXPECT_EQ(Holdings(), paid(paid(before, owedFree), owedVideo));
        prizes.push_back(fmt::format("{} then {}", owedFree, owedVideo));
    }
    fmt::print("lucky spin ended between draw and claim by SIGTERM, then by kill -9: owed {}, each paid once\n",
               fmt::join(prizes, " / "));
}

// Rewards claimed a year ahead, and then the clock set right: the day's reward stored ahead is taken as claimed now, so
// that it comes the day after, and the spin's time as twelve hours from now, the whole wait between spins.
TEST_F(StoredStateTest, RewardsClaimedUnderAClockSetAYearAheadComeBackOnceTheClockIsRight) {
    RunApart([&] {
        MapGame game({.cleared = 20, .coins = kCoins, .levelCount = kLevels},
                     {.dataDir = data.Path(), .prepare = [](engine::SettingsStore& store) { store.Remove("REWARD"); }});
        game.ExpectPopup("DailyPopup");
    });
    ASSERT_FALSE(HasFailure());
    const AgentPlayer player(AgentClient::FreePort());
    const std::vector<std::string> automation{"--automation", fmt::format("127.0.0.1:{}", player.client.Port())};
    struct Seen {
        bool isDailyShown = false, isSpinReady = false;
        std::string rewardTime, spinTime;
    };
    const auto runAt = [&](int run, const std::string& now, const std::function<void()>& play) {
        const std::unique_ptr<ChildProcess> game = Start(run, kFirstFrame, now, automation);
        EXPECT_TRUE(player.WaitFor("btnLuckySpin")) << Output(run);
        std::this_thread::sleep_for(2s);
        Seen seen{.isDailyShown = Output(run).find(kDailyShown) != std::string::npos,
                  .isSpinReady = !player.Shown("luckySpinClick").empty()};
        if (play) play();
        EXPECT_EQ(game->Stop(), 0);
        ExpectCleanLog(run);
        seen.rewardTime = Stored("REWARD_TIME");
        seen.spinTime = Stored("SPIN_REWARD_TIME");
        fmt::print("at {}: daily popup {}, spin ready {}; stored REWARD_TIME {}, SPIN_REWARD_TIME {}, REWARD {}\n", now,
                   seen.isDailyShown, seen.isSpinReady, seen.rewardTime, seen.spinTime, Stored("REWARD"));
        return seen;
    };

    const Seen ahead = runAt(0, "2027-03-04 12:00:00", [&] {
        player.Tap("btnClaim");
        std::this_thread::sleep_for(3s);
        player.Tap("btnLuckySpin");
        player.Tap("btnStop");
        player.Tap("btnClaim");
        std::this_thread::sleep_for(3s);
    });
    EXPECT_TRUE(ahead.isDailyShown && ahead.isSpinReady);
    EXPECT_TRUE(ahead.rewardTime.starts_with("2027/03/04 12:00:")) << ahead.rewardTime;
    EXPECT_TRUE(ahead.spinTime.starts_with("2027/03/05 00:00:")) << ahead.spinTime;

    const Seen right = runAt(1, "2026-03-04 12:00:00", {});
    EXPECT_FALSE(right.isDailyShown);
    EXPECT_FALSE(right.isSpinReady);
    EXPECT_TRUE(right.rewardTime.starts_with("2026/03/04 12:00:")) << right.rewardTime;
    EXPECT_TRUE(right.spinTime.starts_with("2026/03/05 00:00:")) << right.spinTime;

    const Seen nextDay = runAt(2, "2026-03-05 12:00:00", {});
    EXPECT_TRUE(nextDay.isDailyShown);
    EXPECT_TRUE(nextDay.isSpinReady);
    EXPECT_EQ(Stored("REWARD"), "1,0,0,0,0,0,0");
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
