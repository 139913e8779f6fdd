// The game, started on the map by a player who has come some way. Its levels are made up, so that the shipped ones can
// change.
#pragma once

#include "support/Game.h"
#include "support/StandIns.h"

struct MapPlayer {
    // 0 leaves the data folder's progress, wallet and flags as they are.
    int cleared = 1;
    int coins = 500;
    int levelCount = 290;
    // Has had all daily rewards and seen the starter offer, so that neither greets them.
    bool isSettled = true;
};

// Writes the player's progress, wallet and flags for the made-up levels; also for a program started on the folder.
void StoreProgress(engine::SettingsStore& store, const MapPlayer& player);

// A folder with the level files of a map of any length.
struct MadeUpLevels {
    explicit MadeUpLevels(int count) { WriteLevels(count); }

    void WriteLevels(int count) const;

    TempDir folder;
};

class MapGame : public MadeUpLevels, public Game {
public:
    explicit MapGame(const MapPlayer& player, const GameSetup& setup = {});

    // The name of the topmost popup; empty without one.
    static std::string Popup();
    static int Held(const std::string& itemId = "coin");

    void Open(const std::string& popup, const Value& param = {});
    // Taps, and gives the screens time to react.
    void Click(std::string_view path);
    // Waits out the back key's repeat guard first.
    void GoBack();
    // Fails the test when that popup, or none for an empty name, does not come to the top.
    void ExpectPopup(const std::string& name, float timeout = 10);
    // Moves the clock, and lets every countdown tick.
    void SkipTo(DateTime time);
    // Analytics events, written like "RewardAds v1:FreeCoins v2:Show".
    int Reported(const std::string& event) const { return Logged("logEvent:" + event); }
};
