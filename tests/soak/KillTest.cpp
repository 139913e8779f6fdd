// The real program, killed with SIGKILL at random moments and started again on the same data folder: in the middle of
// play, of payouts and of purchases. It must always start again, keep what it had saved, and credit every purchase
// exactly once. Without settings it kills a few times; ./run soak sets LUMORA_SOAK_KILLS and LUMORA_SOAK_SEED.
#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "engine/storage/Files.h"
#include "meta/Progress.h"
#include "meta/map/LevelHandler.h"
#include "meta/store/StoreItem.h"
#include "support/Shell.h"
#include "support/StandIns.h"
#include "support/VirtualDisplay.h"
#include "ui/scene/Scene.h"

namespace {

using namespace std::chrono_literals;
using Tarnwell::Wallet;

const GameSetup kSetup{.deviceJson = kNoAdsDevice};
// A purchase on the desktop's sheet, and the game's answer to it, take well under this.
constexpr auto kPurchaseTime = 3s;
constexpr auto kLoadingTime = 3s;
// How long a tapped screen may take to open on a busy machine before it is tapped again, and how often.
constexpr float kOpeningSeconds = 5;
constexpr int kMostTaps = 12;
// The most that a channel of a pixel on the display may differ from the one that the rehearsal drew.
constexpr float kColourTolerance = 0.1f;
// The line that the game logs when a pack's button asks for the sheet.
constexpr std::string_view kPurchaseAsked = "product id =";
// Entries that a kill may explain in the next run's log.
constexpr std::string_view kExpectedAfterAKill[] = {"show full1 ="};

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : fallback;
}

// Where the purchase of a coin pack is tapped, worked out beforehand on the headless game on the same folder.
struct PurchasePlan {
    Vec2 store;
    Vec2 pack;
    Vec2 buy;
    // The pack's button as the open store shows it.
    Color packColour;
    int packCoins = 0;
};

Color DrawnAt(Game& game, Vec2 point) {
    return game.Capture().At(RoundToInt(point.x), Screen::Height() - RoundToInt(point.y));
}

bool IsAlike(Color one, Color other) {
    return std::abs(one.r - other.r) < kColourTolerance && std::abs(one.g - other.g) < kColourTolerance &&
           std::abs(one.b - other.b) < kColourTolerance;
}

// Clears the first levels, so that the game opens on the map, and settles the greetings, so that nothing covers it.
PurchasePlan Rehearse(const std::filesystem::path& dataDir) {
    constexpr int kCleared = 27;  // Past the starter offer, short of the daily challenge.
    GameSetup setup = kSetup;
    setup.dataDir = dataDir;
    setup.prepare = [](engine::SettingsStore& store) { store.SetString("REWARD", "1,1,1,1,1,1,1"); };
    PurchasePlan plan;
    Game game(setup);
    int level = 0;
    for (const auto& package : Root::Data()->packages) {
        for (const auto& cleared : package->levels) {
            if (level++ == kCleared) LevelHandler::Cheat(package, cleared);
        }
    }
    Progress::User().showStarterPack = true;
    Progress::SaveUser();
    Settings().Save();
    Scene::ChangeTo("LevelScene");
    EXPECT_TRUE(game.WaitUntil([] { return Scene::CurrentScene() && Scene::CurrentScene()->Name() == "LevelScene"; }));
    game.Wait(3);
    EXPECT_FALSE(Scene::IsPopupOpen()) << Scene::CurrentPopup()->Name() << " covers the map";

    plan.store = game.ScreenPoint(game.Get("btnStore"));
    game.Tap("btnStore");
    game.Wait(1.5f);
    const std::vector<StoreItem*> packs = game.Get("StorePopup").FindAllBelow<StoreItem>();
    EXPECT_FALSE(packs.empty());
    if (packs.empty()) return plan;
    Node& pack = *packs.front()->Owner().FindNamed("btnBuy", Search::ActiveOnly);
    plan.pack = game.ScreenPoint(pack);
    plan.packColour = DrawnAt(game, plan.pack);
    const int before = Wallet::GetItemCount("coin");
    game.Tap(pack);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("PurchaseSheet/btnBuy"); }));
    plan.buy = game.ScreenPoint(game.Get("PurchaseSheet/btnBuy"));
    ConfirmPurchase(game);
    game.Wait(2);
    plan.packCoins = Wallet::GetItemCount("coin") - before;
    game.Back();
    game.Wait(2);
    EXPECT_GT(plan.packCoins, 0);
    return plan;
}

// What a folder holds once nothing runs on it.
struct Saved {
    std::map<std::string, std::string> settings;
    int coins = 0;
    int purchases = 0;
    int unacknowledged = 0;
    // Those of the unacknowledged deliveries that are marked as credited.
    int credited = 0;
};

Saved Read(const std::filesystem::path& dataDir) {
    Saved saved;
    engine::SettingsStore store;
    const auto aside = store.Open(dataDir / "settings.db");
    EXPECT_FALSE(aside) << "settings.db was unreadable after a kill";
    for (const std::string& key : store.Keys()) saved.settings[key] = store.GetString(key);
    const auto inventory = nlohmann::json::parse(store.GetString("wallet_inventory", "[]"), nullptr, false);
    for (std::size_t i = 0; inventory.is_array() && i + 1 < inventory.size(); i += 2) {
        if (inventory[i] == "coin" && inventory[i + 1].is_number_integer()) saved.coins = inventory[i + 1];
    }
    std::ifstream file(dataDir / "purchases.json");
    const auto account = nlohmann::json::parse(file, nullptr, false);
    if (account.is_object()) {
        saved.purchases = account.value("purchaseCount", 0);
        const auto unacknowledged = account.value("unacknowledged", nlohmann::json::array());
        saved.unacknowledged = static_cast<int>(unacknowledged.size());
        for (const auto& delivery : unacknowledged) {
            saved.credited += store.Has("IAP_CREDITED_" + delivery.value("transactionId", std::string()));
        }
    }
    return saved;
}

// Returns as soon as the store has recorded more payments than `before`, or after the time a purchase takes.
void WaitForPayment(const std::filesystem::path& dataDir, int before) {
    const auto end = std::chrono::steady_clock::now() + kPurchaseTime;
    while (std::chrono::steady_clock::now() < end) {
        const auto account =
            nlohmann::json::parse(engine::ReadFile(dataDir / "purchases.json").value_or(""), nullptr, false);
        if (account.is_object() && account.value("purchaseCount", 0) > before) return;
        std::this_thread::sleep_for(200us);
    }
}

// Whether the process has ended: gone, or a zombie that nobody has waited for yet.
bool HasEnded(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/stat", pid));
    std::string number, name, state;
    status >> number >> name >> state;
    return !status || state == "Z";
}

// Waits until the store has recorded `paid` payments in all and has none left to acknowledge; false when it never did.
bool WaitUntilSettled(const std::filesystem::path& dataDir, int paid) {
    return VirtualDisplay::Eventually([&] {
        const auto account =
            nlohmann::json::parse(engine::ReadFile(dataDir / "purchases.json").value_or(""), nullptr, false);
        return account.is_object() && account.value("purchaseCount", 0) >= paid &&
               account.value("unacknowledged", nlohmann::json::array()).empty();
    });
}

// Keys that the game removes once they have served: the mark of a purchase that is credited but not yet acknowledged,
// and that of a level left unfinished, which the next level's start reports.
constexpr std::string_view kPassingKeys[] = {"IAP_CREDITED_", "Stelvar.cielp"};

// A level's record may only get better, and no saved key goes away but the passing ones.
void ExpectNothingLost(const Saved& before, const Saved& after, int kill) {
    for (const auto& [key, value] : before.settings) {
        if (std::ranges::any_of(kPassingKeys, [&](std::string_view passing) { return key.starts_with(passing); }))
            continue;
        const auto found = after.settings.find(key);
        if (found == after.settings.end()) {
            ADD_FAILURE() << key << " was lost at kill " << kill;
            continue;
        }
        if (key.find(".levels.") == std::string::npos) continue;
        const auto old = nlohmann::json::parse(value, nullptr, false),
                   now = nlohmann::json::parse(found->second, nullptr, false);
        if (!old.is_object() || !now.is_object()) continue;
        EXPECT_GE(now.value("isClear", false), old.value("isClear", false)) << key << " at kill " << kill;
        EXPECT_GE(now.value("starCount", 0), old.value("starCount", 0)) << key << " at kill " << kill;
        EXPECT_GE(now.value("bestScore", 0), old.value("bestScore", 0)) << key << " at kill " << kill;
    }
}

class KillTest : public testing::Test {
protected:
    static std::filesystem::path OutputFile(const std::filesystem::path& dataDir, int run) {
        return dataDir / fmt::format("output{}", run);
    }

    KillTest() : seed(FromEnvironment("LUMORA_SOAK_SEED", 1)), random(seed) {}

    // Starts the real program, with these variables besides the display's, and waits for its first frame.
    std::unique_ptr<ChildProcess> Start(const std::filesystem::path& dataDir, int run,
                                        const std::vector<std::string>& environment = {}) {
        const auto program = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lumora";
        const std::filesystem::path output = OutputFile(dataDir, run);
        // The desktop's GL driver leaves allocations behind at exit; the headless tests check the game's own.
        std::vector<std::string> command{"env", display.Environment(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                         "ASAN_OPTIONS=detect_leaks=0"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.insert(command.end(), {program, "--data-dir", dataDir, "--seed", std::to_string(run), "--now",
                                       kSetup.now.Format("yyyy-MM-dd HH:mm:ss")});
        auto game = std::make_unique<ChildProcess>(command, output);
        const bool isShown = VirtualDisplay::Eventually([&] {
            return engine::ReadFile(output).value_or("").find("The first frame is on screen") != std::string::npos;
        });
        EXPECT_TRUE(isShown) << "run " << run << " never showed a frame:\n" << engine::ReadFile(output).value_or("");
        if (isShown) display.Attach("Lumora");
        return game;
    }

    void Kill(ChildProcess& game) {
        ::kill(game.Pid(), SIGKILL);
        game.Stop();
    }

    // No error or exception in a run's log but those that a kill explains.
    void ExpectCleanLog(const std::filesystem::path& dataDir, int run) {
        const std::string output = engine::ReadFile(OutputFile(dataDir, run)).value_or("");
        for (const std::string& line : text::Split(output, '\n')) {
            const bool isFault = line.starts_with("[error]") || line.starts_with("[exception]") ||
                                 line.find("ERROR: AddressSanitizer") != std::string::npos ||
                                 line.find("runtime error:") != std::string::npos;
            const bool isExplained = std::ranges::any_of(
                kExpectedAfterAKill, [&](std::string_view part) { return line.find(part) != std::string::npos; });
            if (isFault && !isExplained) ADD_FAILURE() << "run " << run << ": " << line;
        }
    }

    void Tap(Vec2 point) {
        display.Press(point);
        display.Release();
    }

    // Taps until the condition holds, as a player taps again when nothing opens: a tap that comes while a screen is
    // still opening is swallowed, and a busy machine opens them slowly.
    void TapUntil(Vec2 point, const std::function<bool()>& condition, std::string_view what) {
        for (int tap = 0; tap < kMostTaps; ++tap) {
            Tap(point);
            if (VirtualDisplay::Eventually(condition, kOpeningSeconds)) return;
        }
        ADD_FAILURE() << what << " never opened";
    }

    // From a start of the game, past the loading screen, to the sheet's Buy. The sheet comes in the frame in which
    // the game logs that it asks for it.
    void TapThroughPurchase(const PurchasePlan& plan, const std::filesystem::path& dataDir, int run) {
        const auto isAsked = [&] {
            return engine::ReadFile(OutputFile(dataDir, run)).value_or("").find(kPurchaseAsked) != std::string::npos;
        };
        std::this_thread::sleep_for(kLoadingTime);
        TapUntil(plan.store, [&] { return IsAlike(display.PixelAt(plan.pack), plan.packColour); }, "the store");
        TapUntil(plan.pack, isAsked, "the purchase sheet");
        Tap(plan.buy);
    }

    // Anything a player might do for a while: taps, drags and the back key.
    void PlayAtRandom(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        const Vec2 size = display.WindowSize();
        std::uniform_real_distribution<float> x(0, size.x), y(0, size.y);
        while (std::chrono::steady_clock::now() < end) {
            const int roll = Below(10);
            if (roll < 6) {
                Tap({x(random), y(random)});
            } else if (roll < 9) {
                display.Press({x(random), size.y * 0.1f});
                std::this_thread::sleep_for(std::chrono::milliseconds(Below(400)));
                display.Release();
            } else {
                RunShell(display.Environment() + " xdotool key Escape");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(Below(300)));
        }
    }

    std::chrono::milliseconds Milliseconds(int most) { return std::chrono::milliseconds(Below(most)); }
    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }

    long seed;
    std::mt19937_64 random;
    VirtualDisplay display;
    TempDir purchaseDir;
    TempDir playDir;
};

TEST_F(KillTest, TheGameStartsAgainAndLosesOrDoublesNothing) {
    const long kills = FromEnvironment("LUMORA_SOAK_KILLS", 4);
    const PurchasePlan plan = Rehearse(purchaseDir.Path());
    ASSERT_FALSE(HasFailure());
    // The player of the other folder has come as far, and is owed the day's reward.
    std::filesystem::copy_file(purchaseDir / "settings.db", playDir / "settings.db");
    {
        engine::SettingsStore store;
        store.Open(playDir / "settings.db");
        store.Remove("REWARD");
        ASSERT_EQ(store.Save(), engine::SettingsStore::SaveResult::Written);
    }
    Saved purchases = Read(purchaseDir.Path()), play = Read(playDir.Path());
    // What the folder held before any purchase of the coin pack.
    const int startCoins = purchases.coins - plan.packCoins * purchases.purchases;

    int bought = 0, played = 0, owedUncredited = 0, owedCredited = 0;
    for (int kill = 0; kill < kills && !HasFatalFailure(); ++kill) {
        const bool isPurchase = (kill + seed) % 2 == 1;
        const std::filesystem::path& dataDir = isPurchase ? purchaseDir.Path() : playDir.Path();
        const std::unique_ptr<ChildProcess> game = Start(dataDir, kill);
        if (isPurchase) {
            TapThroughPurchase(plan, dataDir, kill);
            // Now and then the moment the payment reaches the disk, which falls between it and its credit or its
            // acknowledgement; otherwise mostly while the game takes the payment, sometimes well after.
            if (Below(3) == 0) {
                WaitForPayment(dataDir, purchases.purchases);
            } else {
                std::this_thread::sleep_for(Below(4) ? Milliseconds(600) : Milliseconds(3000));
            }
            ++bought;
        } else {
            PlayAtRandom(Milliseconds(6000));
            ++played;
        }
        Kill(*game);
        ExpectCleanLog(dataDir, kill);

        const Saved now = Read(dataDir);
        ExpectNothingLost(isPurchase ? purchases : play, now, kill);
        if (isPurchase) {
            EXPECT_LE(now.coins, startCoins + plan.packCoins * now.purchases)
                << "a purchase was doubled at kill " << kill;
            EXPECT_GE(now.coins, startCoins) << "coins were lost at kill " << kill;
            // Whatever moment the kill hit, the disk holds the coins of exactly the deliveries that the next run will
            // not credit: the acknowledged ones and those marked as credited.
            EXPECT_EQ(now.coins, startCoins + plan.packCoins * (now.purchases - now.unacknowledged + now.credited))
                << "at kill " << kill << ", " << now.unacknowledged << " unacknowledged, " << now.credited
                << " of them credited";
            owedUncredited += now.unacknowledged > now.credited;
            owedCredited += now.credited > 0;
            purchases = now;
        } else {
            play = now;
        }
    }

    // A last, calm run delivers what is still owed and ends as closing the window does.
    const std::unique_ptr<ChildProcess> game = Start(purchaseDir.Path(), static_cast<int>(kills));
    EXPECT_TRUE(WaitUntilSettled(purchaseDir.Path(), purchases.purchases)) << "what was owed never came";
    EXPECT_EQ(game->Stop(), 0);
    ExpectCleanLog(purchaseDir.Path(), static_cast<int>(kills));
    const Saved last = Read(purchaseDir.Path());
    EXPECT_EQ(last.unacknowledged, 0);
    EXPECT_EQ(last.coins, startCoins + plan.packCoins * last.purchases) << "a purchase was lost or doubled";
    fmt::print(
        "{} kills: {} in purchases ({} paid in all; {} left a payment not yet credited, {} one credited but not "
        "acknowledged), {} in play\n",
        kills, bought, last.purchases, owedUncredited, owedCredited, played);
}

// The purchases' temporary planted as a link to a file outside the data folder: the real program stores a purchase
// past it and leaves that file alone.
TEST_F(KillTest, APurchaseIsStoredPastALinkPlantedAsItsTemporary) {
    namespace fs = std::filesystem;
    const PurchasePlan plan = Rehearse(purchaseDir.Path());
    ASSERT_FALSE(HasFailure());
    const Saved before = Read(purchaseDir.Path());
    const TempDir elsewhere;
    const std::string precious = "not the game's to write";
    ASSERT_TRUE(engine::WriteFile(elsewhere / "precious", precious));
    fs::create_symlink(elsewhere / "precious", purchaseDir / "purchases.json.tmp");

    const std::unique_ptr<ChildProcess> game = Start(purchaseDir.Path(), 0);
    TapThroughPurchase(plan, purchaseDir.Path(), 0);
    EXPECT_TRUE(WaitUntilSettled(purchaseDir.Path(), before.purchases + 1)) << "the purchase never came";
    EXPECT_EQ(game->Stop(), 0);
    ExpectCleanLog(purchaseDir.Path(), 0);

    EXPECT_EQ(engine::ReadFile(elsewhere / "precious"), precious);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(purchaseDir / "purchases.json")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(purchaseDir / "purchases.json.tmp")));
    const Saved after = Read(purchaseDir.Path());
    EXPECT_EQ(after.purchases, before.purchases + 1);
    EXPECT_EQ(after.unacknowledged, 0);
    EXPECT_EQ(after.coins, before.coins + plan.packCoins);
}

// A power cut keeps only what was synced. The store must not be told that a purchase was credited (its file renamed
// into place without the delivery) before the credit itself is on the disk: every write of the settings before that
// rename is followed by a sync of the same file.
TEST_F(KillTest, APurchasesCreditIsOnTheDiskBeforeTheStoreHearsOfIt) {
    namespace fs = std::filesystem;
    const PurchasePlan plan = Rehearse(purchaseDir.Path());
    ASSERT_FALSE(HasFailure());
    const Saved before = Read(purchaseDir.Path());
    const TempDir traceDir;
    const fs::path trace = traceDir / "trace";
    const fs::path shim = fs::canonical("/proc/self/exe").parent_path() / "libsync_trace.so";

    const std::unique_ptr<ChildProcess> game =
        Start(purchaseDir.Path(), 0,
              {"LD_PRELOAD=" + shim.string(), "SYNC_TRACE=" + trace.string(),
               "SYNC_TRACE_FOLDER=" + fs::canonical(purchaseDir.Path()).string() + "/"});
    TapThroughPurchase(plan, purchaseDir.Path(), 0);
    EXPECT_TRUE(WaitUntilSettled(purchaseDir.Path(), before.purchases + 1)) << "the purchase never came";
    EXPECT_EQ(game->Stop(), 0);
    ExpectCleanLog(purchaseDir.Path(), 0);
    const Saved after = Read(purchaseDir.Path());
    ASSERT_EQ(after.purchases, before.purchases + 1);
    ASSERT_EQ(after.unacknowledged, 0);
    ASSERT_EQ(after.coins, before.coins + plan.packCoins);

    // Each note as its operation and the file's name in the folder.
    std::vector<std::pair<std::string, std::string>> notes;
    for (const std::string& line : text::Split(engine::ReadFile(trace).value_or(""), '\n')) {
        const std::size_t blank = line.find(' ');
        if (blank != std::string::npos) notes.emplace_back(line.substr(0, blank), fs::path(line).filename().string());
    }
    std::vector<std::size_t> stored;  // The purchases' file renamed into place: the payment, then its acknowledgement.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == std::pair<std::string, std::string>{"rename", "purchases.json"}) stored.push_back(i);
    }
    ASSERT_EQ(stored.size(), 2u) << "the payment and its acknowledgement";
    const std::size_t acknowledged = stored.back();
    const auto isCredit = [&](const auto& note) { return note.first == "write" && note.second == "settings.db-wal"; };
    EXPECT_TRUE(std::any_of(notes.begin() + std::ptrdiff_t(stored.front()),
                            notes.begin() + std::ptrdiff_t(acknowledged), isCredit))
        << "the credit is written between the payment and its acknowledgement";
    for (const char* file : {"settings.db", "settings.db-wal"}) {
        bool isPending = false;
        for (std::size_t i = 0; i < acknowledged; ++i) {
            if (notes[i].second != file) continue;
            if (notes[i].first == "write") isPending = true;
            if (notes[i].first == "sync") isPending = false;
        }
        EXPECT_FALSE(isPending) << file << " was written but not synced before the acknowledgement";
    }
}

// A purchase whose acknowledgement never happens: the game is killed once the credit is on the disk and just before
// the store is told, or the settings cannot be flushed to the disk, or not even saved, so that the store must not be
// told. Each time the store keeps the delivery, which comes again at the next start and is credited once.
TEST_F(KillTest, ADeliveryThatTheStoreWasNotToldOfComesAgainAndIsCreditedOnce) {
    const struct {
        const char* name;
        const char* fault;
        int exitCode;  // -1: ended by a signal.
        bool isCreditStored;
        const char* logged;  // What the faulted run says of it.
    } faults[] = {
        {"killed just before the acknowledgement", "SYNC_TRACE_KILL_AT=purchases.json 2", -1, true, "Purchase OK"},
        {"with the settings' checkpoint failing", "SYNC_TRACE_FAIL_SYNC=settings.db", 0, true,
         "The settings could not be flushed to the disk"},
        {"on settings that cannot be saved at all", "SYNC_TRACE_FAIL_SYNC=settings.db-wal", 0, false,
         "The settings could not be saved"},
    };
    const PurchasePlan plan = Rehearse(purchaseDir.Path());
    ASSERT_FALSE(HasFailure());
    const auto shim = std::filesystem::canonical("/proc/self/exe").parent_path() / "libsync_trace.so";
    int run = 0;
    for (const auto& [name, fault, exitCode, isCreditStored, logged] : faults) {
        const Saved before = Read(purchaseDir.Path());
        {
            const std::unique_ptr<ChildProcess> game =
                Start(purchaseDir.Path(), run, {"LD_PRELOAD=" + shim.string(), fault});
            TapThroughPurchase(plan, purchaseDir.Path(), run);
            // Until the fault has come, however slowly a busy machine gets there; then, where the game lives on, the
            // time that it would take to tell the store all the same.
            const std::filesystem::path output = OutputFile(purchaseDir.Path(), run);
            EXPECT_TRUE(VirtualDisplay::Eventually([&] {
                return engine::ReadFile(output).value_or("").find(logged) != std::string::npos;
            })) << name
                << ": the fault never came";
            if (exitCode < 0) {
                EXPECT_TRUE(VirtualDisplay::Eventually([&] { return HasEnded(game->Pid()); })) << name;
            } else {
                std::this_thread::sleep_for(kPurchaseTime);
            }
            EXPECT_EQ(game->Stop(), exitCode) << name;
        }
        const std::string output = engine::ReadFile(purchaseDir / fmt::format("output{}", run)).value_or("");
        EXPECT_NE(output.find(logged), std::string::npos) << name << ":\n" << output;
        const Saved faulted = Read(purchaseDir.Path());
        EXPECT_EQ(faulted.purchases, before.purchases + 1) << name;
        EXPECT_EQ(faulted.unacknowledged, 1) << name << ": the store was told";
        // The credit is on the disk with its mark, or, where the settings could not be written, neither is.
        EXPECT_EQ(faulted.coins, before.coins + plan.packCoins * faulted.credited) << name;
        EXPECT_EQ(faulted.credited, isCreditStored) << name;

        // Until the delivery has come again and the store has been told, or the hang guard.
        const std::unique_ptr<ChildProcess> game = Start(purchaseDir.Path(), ++run);
        EXPECT_TRUE(WaitUntilSettled(purchaseDir.Path(), faulted.purchases)) << name << ": never settled";
        EXPECT_EQ(game->Stop(), 0) << name;
        ExpectCleanLog(purchaseDir.Path(), run++);
        const Saved after = Read(purchaseDir.Path());
        EXPECT_EQ(after.unacknowledged, 0) << name << ": the delivery did not come again";
        EXPECT_EQ(after.credited, 0) << name;
        EXPECT_EQ(after.coins, before.coins + plan.packCoins) << name << ": credited again";
    }
}

}  // namespace
