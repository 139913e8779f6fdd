/*
 * Starts the game for a player with some progress on a generated map, and drives its popups. The
 * level files go into a temporary folder first; the game then starts with that folder as its
 * resources and a settings store filled from the player. The helpers that act on the running game
 * step it afterwards, so that a test sees the outcome.
 */
#include "support/MapGame.h"

#include "data/codec/DataBuilder.h"
#include "data/profile/Profile.h"
#include "data/wallet/Wallet.h"
#include "engine/storage/Files.h"
#include "ui/scene/Scene.h"

namespace {

int PackageOf(int level) {
    // Levels count from 0. The first package takes 10 and later ones 20: levels 0 to 9 give 0, 10
    // to 29 give 1.
    return (level + 10) / 20;
}

std::string LevelKey(int level) {
    return fmt::format("level{}", level);
}

std::string PackageKey(int package) {
    return fmt::format("package{}", package);
}

GameSetup SetupFor(const MapPlayer& player, GameSetup setup, const TempDir& levels) {
    setup.resourcesDir = levels.Path();
    if (setup.deviceJson.empty()) setup.deviceJson = kNoAdsDevice;
    // The caller's hook is captured before this assignment replaces it, and runs last, so it can
    // overwrite the stored progress.
    setup.prepare = [player, prepareMore = setup.prepare](engine::SettingsStore& store) {
        if (player.cleared > 0) StoreProgress(store, player);
        if (prepareMore) prepareMore(store);
    };
    return setup;
}

}  // namespace

void StoreProgress(engine::SettingsStore& store, const MapPlayer& player) {
    // Includes the level at `cleared`, which is open but not clear. With cleared = 2, levels 0 and
    // 1 get 3 and 2 stars, level 2 none.
    for (int level = 0; level <= player.cleared; ++level) {
        const bool isClear = level < player.cleared;
        store.SetString(LevelKey(level), fmt::format(R"({{"locked":false,"isClear":{},"starCount":{}}})", isClear,
                                                     isClear ? 3 - level % 3 : 0));
        // Later levels overwrite their package's entry: with cleared = 10, package0 ends as clear
        // and package1 as open.
        store.SetString(PackageKey(PackageOf(level)), fmt::format(R"({{"locked":false,"isClear":{}}})", isClear));
    }
    store.SetString("wallet_inventory", fmt::format(R"(["coin",{}])", player.coins));
    store.SetInt("Profile.userLv", Tarnwell::Profile::LOG_LOCAL);
    if (player.isSettled) {
        store.SetString("REWARD", "1,1,1,1,1,1,1");
        store.SetString("user", R"({"showStarterPack":true})");
    }
}

void MadeUpLevels::WriteLevels(int count) const {
    Data::Root tree;
    tree.userdata->key = "user";
    for (int number = 0; number < count; ++number) {
        // PackageOf starts at 0 and rises by one at a time, so a package is due when its number
        // equals the count so far.
        if (PackageOf(number) == std::ssize(tree.packages)) {
            tree.packages.push_back(std::make_shared<Data::Package>());
            tree.packages.back()->key = PackageKey(PackageOf(number));
        }
        auto& levels = tree.packages.back()->levels;
        auto level = std::make_shared<Data::Level>();
        level->key = LevelKey(number);
        level->index = number + 1;
        level->num = static_cast<int>(levels.size());
        level->bubbles = {{.x = 4}, {.x = 5}};
        level->boardCondition = {.color = {0}, .starScore = {10, 20, 30}, .moveCount = 9};
        levels.push_back(level);
    }

    const std::string bytes = DataBuilder::Encode(tree, MessageWriter::Zeros::Keep);
    for (const char* set : {"MASTER", "tamskA"}) {
        if (!engine::WriteFile(folder / DataBuilder::FileName(set), bytes)) throw engine::Error("Cannot write levels");
    }
}

// MadeUpLevels is the first base, so its files exist before Game starts and its folder outlives
// the game.
MapGame::MapGame(const MapPlayer& player, const GameSetup& setup)
    : MadeUpLevels(player.levelCount), Game(SetupFor(player, setup, folder)) {}

std::string MapGame::Popup() {
    return Scene::CurrentPopup() ? Scene::CurrentPopup()->Name() : "";
}

int MapGame::Held(const std::string& itemId) {
    return Tarnwell::Wallet::GetItemCount(itemId);
}

void MapGame::Open(const std::string& popup, const Value& param) {
    Scene::ShowPopup(popup, param);
    Wait(0.6f);
}

void MapGame::Click(std::string_view path) {
    Tap(path);
    Wait(0.6f);
}

void MapGame::GoBack() {
    Wait(1);
    Back();
    Wait(0.1f);
}

void MapGame::ExpectPopup(const std::string& name, float timeout) {
    // The name alone is not enough, as the popup may still be opening or closing.
    const auto isOnTop = [&] { return Popup() == name && !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); };
    EXPECT_TRUE(WaitUntil(isOnTop, timeout)) << "Expected \"" << name << "\" on top, found \"" << Popup() << '"';
}

void MapGame::SkipTo(DateTime time) {
    Clock::Set(time);
    Wait(1.1f);
}
