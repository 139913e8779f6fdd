// The harness on the play screen: it loads a level, aims and shoots through the pointer, and reads the board back.
//
//   Puzzle game({.board = Board("R R . G",
//                                " B . ."), .queue = "R"});
//   game.ShootAt({1, 1});
//   EXPECT_EQ(game.Board(), Board(". . . G"));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/PuzzleCtrl.h"
#include "support/BoardText.h"
#include "support/Game.h"

class PlaySceneHandler;

struct PuzzleLevel {
    // See BoardText. Empty for the game's own level of that number, which the other fields then leave alone.
    std::string board;
    // The shooter and the next one, whether or not the board has those colours: "R G". Empty for the game's own draw.
    std::string queue;
    int moves = 20;
    // As the player counts. All items are unlocked from level 19 on.
    int number = 23;
    std::vector<int> colors{0, 1, 2, 3};
    std::vector<int> starScore{1000, 5000, 10000};
};

class Puzzle : public Game {
public:
    // A direction in which the shot lands in a cell. Angles are degrees from the right, 10 to 170.
    struct Aim {
        float angle;
        Point cell;
        int bounces;
        float leeway = 0;  // Degrees to either side that land there too.
    };

    // Both return when the player may shoot; tutorials and announcements on the way are closed.
    explicit Puzzle(const PuzzleLevel& level, const GameSetup& setup = {});
    // Leaves the game as it has started.
    struct Untouched {};
    Puzzle(Untouched, const GameSetup& setup) : Game(setup) {}
    void Load(const PuzzleLevel& level);
    // With no level yet.
    Puzzle() = default;

    PlaySceneHandler& Screen() const;
    PuzzleCtrl& Ctrl() const;
    std::string Board() const { return BoardText::Of(*Ctrl().grid); }
    // The bubbles that show in the shooter, the first to be shot first.
    std::string Queue() const;
    void SetQueue(std::string_view queue);
    int Score() const { return Ctrl().scoreInfo->score; }
    int Moves() const { return Ctrl().remainCount; }

    // The middle of each run of angles that land in one cell, as the board stands now.
    std::vector<Aim> Aims();
    // The one with the fewest bounces, and of those the widest.
    std::optional<Aim> AimFor(Point cell);
    // Presses, or drags the held pointer, and rests there.
    void Hold(float angle);
    // Holds and releases; the shot has left when it returns.
    void Fire(float angle);
    // These fire and Settle. A cell that no shot can reach fails the test.
    void Shoot(float angle);
    void ShootAt(Point cell);
    // Loads the shooter with that bubble first.
    void ShootAt(Point cell, std::string_view bubble);

    // Waits until the player may shoot again or the level is decided, and fails the test when that never comes.
    void WaitForTurn();
    // When set, it answers any popup but the level's ribbon that stands in the way, and runs at least one frame. By
    // default the back key closes the tutorials and what opens with the level.
    std::function<void()> answerPopup;
    // The same, and then until the falls and flights are over too, so that the score is whole.
    void Settle();
    bool IsDecided() const { return Ctrl().State() == GAMESTATE::FINAL || Ctrl().State() == GAMESTATE::OVER; }
    // The bubbles out of the pool that are neither on the board nor in the shooter.
    int LooseBubbleCount() const;

private:
    void DropPopups();
    bool IsReady() const;
    // Every half degree that lands somewhere, in runs.
    std::vector<std::vector<Aim>> Sweep();
};
