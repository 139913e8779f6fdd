// The harness for whole attempts: wins and loses levels through the pointer, walks the popups, and reads what was
// stored.

#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "support/Puzzle.h"
#include "support/StandIns.h"
#include "ui/scene/Scene.h"

class Attempt : public Puzzle {
public:
    // A Sunday; add days for the other challenges.
    static DateTime Sunday(int hour = 12) { return {2026, 3, 1, hour, 0, 0}; }

    // The player has paid, so popups animate and only the videos that are asked for get in the way.
    explicit Attempt(const GameSetup& setup = {});

    static Data::LevelPtr Level(int number);
    // Records the levels up to that number as cleared, with their stars counted, and unlocks the next.
    static void ClearUpTo(int number, int starsEach = 0);
    static void SetCoins(int coins);
    static int Count(const std::string& item) { return Tarnwell::Wallet::GetItemCount(item); }
    static int StoredCount(const std::string& item);
    static nlohmann::json Stored(int levelNumber);
    static void StartChallenge(int reach = 0);
    static void StartRush(int medals, bool areSeen = true);

    // Starts a level as it is in the game, and returns at once.
    void Begin(int number);
    // Plays a board that one shot clears, with the shot on its way.
    void Clear(int number, int stars = 3);
    // The same, until the clear popup is open.
    void Win(int number, int stars = 3);
    // Misses with the only move, until the continue popup is open.
    void Lose(int number);
    // Wastes the moves that are left.
    void RunOutOfMoves();

    // Waits until the popup is in front and takes taps.
    void Await(std::string_view popup);
    // Taps a button of the popup in front once it shows, and lets what that opens or closes finish.
    void Click(std::string_view button);
    // The back key, after the pause that it needs between presses.
    void PressBack();
    void AwaitScene(std::string_view scene);
    std::string Popup() const { return Scene::CurrentPopup() ? Scene::CurrentPopup()->Name() : ""; }
    // How often the analytics event has been logged with values that begin like these.
    int Events(std::string_view name, std::initializer_list<std::string> values = {}) const;
    std::string Stage() const { return Screen().currentlevel->AnalyticsName(); }

private:
    void AwaitStillPopups();
};
