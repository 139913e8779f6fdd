/*
 * Plays levels to a known end and walks the popups that follow, on top of the shooting and
 * stepping in Puzzle. The static helpers write progress, coins and challenges into the shared game
 * data and settings, so tests call them after constructing an Attempt and before starting a level.
 * Clear and Lose load boards whose outcome is certain, and the waiting helpers then step the game
 * until the expected popup is in front and has stopped moving.
 */
#include "Attempt.h"

#include <fmt/format.h>

#include "core/director/Director.h"
#include "meta/rush/VivraRush.h"
#include "services/diagnostics/Debugger.h"
#include "services/store/Coffrel.h"

using Tarnwell::Wallet;

namespace {

// Far above what the small boards score, so a star with such a threshold stays unearned.
constexpr int kUnreachableScore = 1'000'000;
constexpr int kPlainLevel = 6;

}  // namespace

// The board function is qualified because Puzzle has a member of the same name that would hide it.
Attempt::Attempt(const GameSetup& setup) : Puzzle({.board = ::Board("R R"), .number = kPlainLevel}, setup) {
    Tarnwell::Store::Coffrel::SetIsRich(true);
    Debugger::SetEnableLocalLog(true);
}

Data::LevelPtr Attempt::Level(int number) {
    // Numbers start at one and run on through the packages: with ten levels in the first package,
    // 12 becomes 2 and picks index 1 of the second.
    for (const Data::PackagePtr& package : Root::Data()->packages) {
        if (number <= std::ssize(package->levels)) return package->levels[number - 1];
        number -= static_cast<int>(package->levels.size());
    }
    throw engine::Error("The game has too few levels");
}

void Attempt::ClearUpTo(int number, int starsEach) {
    for (const Data::PackagePtr& package : Root::Data()->packages) {
        package->record().locked = package->levels.front()->levelNumber > number;
        package->record().isClear = package->levels.back()->levelNumber < number;
        for (const Data::LevelPtr& level : package->levels) {
            // levelNumber starts at zero, so ClearUpTo(5) clears 0 to 4, leaves 5 open, which is
            // level 6, and locks those above.
            const bool isClear = level->levelNumber < number;
            // The whole record is replaced, so the fields not named here go back to their
            // defaults.
            level->record() = {
                .locked = level->levelNumber > number, .isClear = isClear, .starCount = isClear ? starsEach : 0};
        }
    }
    Progress::User().useStarCount = number * starsEach;
}

void Attempt::SetCoins(int coins) {
    Wallet::Use("coin", Count("coin"));
    Wallet::Gain("coin", coins);
}

int Attempt::StoredCount(const std::string& item) {
    // The inventory is a flat array in which a name is followed by its count: ["coin", 1005] gives
    // 1005 for "coin", and an absent name gives 0.
    const auto pairs = nlohmann::json::parse(Settings().GetString("wallet_inventory", "[]"));
    const auto id = std::find(pairs.begin(), pairs.end(), item);
    return id == pairs.end() ? 0 : std::next(id)->get<int>();
}

nlohmann::json Attempt::Stored(int levelNumber) {
    return nlohmann::json::parse(Settings().GetString(Level(levelNumber)->key, "{}"));
}

void Attempt::StartChallenge(int reach) {
    Director::SetDailyChallenge();
    Settings().SetInt(Director::kChallengeShowTodayKey, 1);
    Settings().SetInt(Director::kChallengeReachCountKey, reach);
}

void Attempt::StartRush(int medals, bool areSeen) {
    VivraRush& rush = VivraRush::Instance();
    rush.Initialize();
    rush.showToday = true;
    rush.medalCount = medals;
    rush.showMedal.assign(VivraRush::kMedals, areSeen);
}

void Attempt::Begin(int number) {
    Data::Root& root = *Root::Data();
    root.currentLevel = Level(number);
    for (const Data::PackagePtr& package : root.packages) {
        // The last package that starts at or before the level is kept. Since levelNumber starts at
        // zero, Begin(11) accepts a package whose first one is 10.
        if (package->levels.front()->levelNumber < number) root.currentPackage = package;
    }
    Screen().StelvarEnd(false, -1);
    Screen().Init();
}

void Attempt::Clear(int number, int stars) {
    PuzzleLevel level{.board = ::Board(". . . . . R R"), .moves = 3, .number = number, .colors = {0}};
    // Two stars give the thresholds 1, 2 and 1000002: the 30 points of the pop reach the first
    // two, and the order stays ascending.
    for (int i = 0; i < 3; ++i) level.starScore[i] = i < stars ? i + 1 : kUnreachableScore + i;
    Load(level);
    ShootAt({5, 1}, "R");
}

void Attempt::Win(int number, int stars) {
    Clear(number, stars);
    Await("ClearPopup");
}

void Attempt::Lose(int number) {
    Load({.board = ::Board("R G R G R G R G R G R"), .moves = 1, .number = number});
    RunOutOfMoves();
}

void Attempt::RunOutOfMoves() {
    WaitForTurn();
    // Two colours in turn, spread over the board, never make three.
    for (int shot = 0; !IsDecided() && shot < 20; ++shot) {
        SetQueue(shot % 2 == 0 ? "P" : "O");
        // The angles lie between 70 and 109 degrees and shift with the move count: 5 gives 105 and
        // 6 gives 72.
        Shoot(70 + static_cast<float>(Ctrl().moveCount * 7 % 40));
    }
    Await("ContinuePopup");
}

void Attempt::AwaitStillPopups() {
    EXPECT_TRUE(WaitUntil([] { return !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); }));
    Step(2);
}

void Attempt::Await(std::string_view popup) {
    // Throwing ends the whole test, where a failed ASSERT would only leave this helper.
    if (!WaitUntil([&] { return Popup() == popup && Shows(popup); })) {
        throw engine::Error(fmt::format("{} never opened; in front is \"{}\"", popup, Popup()));
    }
    AwaitStillPopups();
}

void Attempt::Click(std::string_view button) {
    // The path is built before the wait, so the right popup must already be in front.
    const std::string path = Popup() + "/" + std::string(button);
    if (!WaitUntil([&] { return Shows(path); }, 10)) throw engine::Error(path + " never showed");
    Step();
    Tap(path);
    AwaitStillPopups();
}

void Attempt::PressBack() {
    Wait(1.05f);
    Back();
    AwaitStillPopups();
}

void Attempt::AwaitScene(std::string_view scene) {
    EXPECT_TRUE(WaitUntil([&] { return Scene::CurrentScene()->Name() == scene; }, 5)) << scene << " was never entered";
    Wait(1);
}

int Attempt::Events(std::string_view name, std::initializer_list<std::string> values) const {
    // Builds the start of a log line, such as "StelvarHelper.logEvent:RewardAds v1:StarBox
    // v2:Receive"; values left off the end are not compared.
    std::string line = fmt::format("StelvarHelper.logEvent:{}", name);
    int position = 0;
    for (const std::string& value : values) line += fmt::format(" v{}:{}", ++position, value);
    return Logged(line);
}
