// Random play on random boards of every kind of bubble. Each turn must end, and leave a sound board behind.
#include <set>

#include "core/pool/TWPool.h"
#include "support/Puzzle.h"

namespace {

// These end in a colon and need a colour after them, as in duck:R.
constexpr std::array kColored{"duck:", "morph:", "ghost:", "faded:", "paint:", "+2:", "-2:"};
constexpr std::array kColorless{"lego", "copy",    "spike", "awake", "asleep", "cloud",   "ball", "fusion", "carrot",
                                "bolt", "rainbow", "bomb",  "water", "wood:2", "balloon", "+1",   "-1",     "pinata:1"};
// Covers and creators are endings put after a bubble's word.
constexpr std::array kCovers{"/honey", "/rope", "/frog", "/shut", "/leaves", "/wing"};
constexpr std::array kCreators{"/bee", "/ladybird"};
constexpr std::array kColors{"R", "G", "B"};

// Draws everything a test decides from one seeded stream. Each draw depends on those before it, so
// adding or reordering one changes what every seed plays.
class Dice {
public:
    explicit Dice(int seed) : stream(seed) {}

    // The upper end is excluded: Below(3) gives 0, 1 or 2, which is why Pick can use it as an
    // index.
    int Below(int count) { return stream.Range(0, count); }
    bool Chance(int percent) { return Below(100) < percent; }
    std::string Pick(const auto& words) { return words[Below(static_cast<int>(words.size()))]; }

    // Builds a word from left to right: +2:, G and /rope become +2:G/rope. At most one cover and
    // one creator are added.
    std::string Cell(bool withDucks) {
        std::string word;
        if (Chance(20)) {
            word = Pick(kColorless);
        } else {
            if (Chance(20)) word = Pick(kColored);
            // An unwanted duck is not drawn again; its cell just becomes a plain colour.
            if (word == "duck:" && !withDucks) word.clear();
            word += Pick(kColors);
        }
        if (Chance(15)) word += Pick(kCovers);
        if (Chance(3)) word += Pick(kCreators);
        return word;
    }

private:
    engine::RandomStream stream;
};

// A full block of rows, or a disc around the mother duck.
std::string RandomBoard(Dice& dice, bool isSpinner) {
    constexpr Point kCentre{5, 6};
    const bool withDucks = dice.Chance(isSpinner ? 15 : 50);
    const int rows = isSpinner ? 13 : 3 + dice.Below(14);
    // Between 2.1 and 5.1 cell widths. The extra tenth keeps cells lying exactly on the ring
    // inside it.
    const float radius = (2.1f + static_cast<float>(dice.Below(4))) * Coordinate::sizeX;
    std::string board;
    for (int y = 0; y < rows; ++y) {
        // Odd rows are shifted by half a cell and hold one bubble less.
        for (int x = 0; x < Coordinate::width - y % 2; ++x) {
            const float distance = glm::distance(Coordinate::PuzzleToWorld(x, y), Coordinate::PuzzleToWorld(kCentre));
            const bool isEmpty = isSpinner && distance > radius;
            // Dice are thrown only for cells that get a bubble, so the radius also affects all
            // later draws.
            board += isEmpty ? "." : isSpinner && Point(x, y) == kCentre ? "mom" : dice.Cell(withDucks);
            board += ' ';
        }
        board += '\n';
    }
    return board;
}

// Collects every bubble with a connection to something that holds, by spreading from neighbour to
// neighbour. It works this out separately from the game's own dropping, so the two can be
// compared.
std::set<const BubbleHandler*> HeldBubbles(const PuzzleCtrl& ctrl) {
    const BubbleGrid& grid = *ctrl.grid;
    BubbleList open = grid.GetRemainBubbles(false);
    std::erase_if(open, [&](const BubbleHandler* bubble) {
        const BubbleHandler* cover = grid.GetCover(bubble->Cell());
        // What holds by itself: the top row unless the board spins, a bubble under a rope, a
        // cloud, and the spinner. The others are removed from the starting list.
        return !(bubble->Cell().y == 0 && !ctrl.isSpinner) && !(cover && cover->Type() == BubbleType::Rope) &&
               bubble->Type() != BubbleType::Cloud && bubble->Type() != BubbleType::Spinner;
    });
    std::set<const BubbleHandler*> held;
    while (!open.empty()) {
        const BubbleHandler* bubble = open.back();
        open.pop_back();
        // Neighbours are added only the first time a bubble is met, or the search would go round
        // in circles.
        if (held.insert(bubble).second) std::ranges::copy(grid.GetNeighborBubbles(bubble), std::back_inserter(open));
    }
    return held;
}

void ExpectSoundBoard(const Puzzle& game) {
    const PuzzleCtrl& ctrl = game.Ctrl();
    const BubbleGrid& grid = *ctrl.grid;
    const std::set<const BubbleHandler*> held = HeldBubbles(ctrl);
    // Starts with the two balls of the shooter, so one that is also on the board is reported as
    // being in two places.
    std::set<const BubbleHandler*> seen{ctrl.shooter, ctrl.nextShooter};
    for (int y = 0; y < grid.GetLastCols(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            for (const BubbleHandler* bubble : {grid.Get(x, y), grid.GetCover(x, y), grid.GetCreator(x, y)}) {
                if (!bubble) continue;
                SCOPED_TRACE(Point(x, y).ToString());
                // Asks for the cell's main bubble even when looking at its cover or creator, so
                // one left over an empty cell fails as well.
                EXPECT_TRUE(held.contains(grid.Get(x, y))) << "floats";
                EXPECT_TRUE(TWPool::IsOccupied(bubble->Owner()) && bubble->IsLive()) << "is in the pool";
                EXPECT_TRUE(seen.insert(bubble).second) << "is in two places";
                EXPECT_EQ(bubble->Cell(), Point(x, y));
                EXPECT_EQ(bubble->state, BubbleState::Stay);
                // Measured within the grid, so scrolling or turning the board makes no difference.
                const Vec2 place = grid.Owner().WorldToLocal(bubble->Owner().Position());
                EXPECT_LT(glm::distance(place, Vec2(Coordinate::PuzzleToWorld(x, y))), 0.01f) << "is not in its cell";
            }
        }
    }
}

// Presses item and swap buttons at random between shots. A round follows with a chance of one in
// four, so mostly nothing or a single press happens.
void Fiddle(Puzzle& game, Dice& dice) {
    PuzzleCtrl& ctrl = game.Ctrl();
    while (dice.Chance(25) && !game.IsDecided()) {
        switch (dice.Below(7)) {
            case 0: ctrl.BallBomb(true, false); break;
            case 1: ctrl.BallRocket(true, false); break;
            case 2: ctrl.BallRainbow(true); break;
            case 3: ctrl.BallLightning(true); break;
            case 4: ctrl.ItemCancel(); break;
            // Takes 5 and 6, so a swap is twice as likely as each other case.
            default: ctrl.BallChange(); break;
        }
        // Up to 24 steps, often too few for the change to finish, so the next call can come in the
        // middle of it.
        game.Step(dice.Below(25));
    }
    // The caller fires next, which needs the shooter to be ready.
    game.WaitForTurn();
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, KeepsTheBoardSound) {
    constexpr int kLevels = 3;
    constexpr int kMostTurns = 30;

    Dice dice(GetParam());
    // The same seed drives the dice and the game, so a failing run can be repeated by its number.
    Puzzle game({.board = "P"}, {.seed = static_cast<std::uint64_t>(GetParam())});
    for (int level = 0; level < kLevels; ++level) {
        // The second of the three levels is a spinner, the others are full blocks.
        game.Load({.board = RandomBoard(dice, level == 1), .moves = 25, .colors = {0, 1, 2}});
        // The limit lies above the 25 moves, since some bubbles grant more.
        for (int turn = 0; turn < kMostTurns && !game.IsDecided(); ++turn) {
            Fiddle(game, dice);
            const std::string before = game.Board();
            // Whole degrees from 10 to 170, the range that an aim can have.
            game.Fire(static_cast<float>(10 + dice.Below(161)));
            // Mostly the next shot follows as soon as it may, while things still fall, fly and turn.
            game.WaitForTurn();
            if (dice.Chance(60)) continue;

            // A board is only judged at rest, and a spinner takes longer to come to it.
            game.Wait(game.Ctrl().isSpinner ? 2.0f : 0.4f);
            game.Settle();
            if (!game.IsDecided()) ExpectSoundBoard(game);
            // The checks above only record failures. This stops at the first unsound board and
            // prints it with the one before the shot.
            ASSERT_FALSE(HasFailure()) << "level " << level << ", turn " << turn << ", from\n"
                                       << before << "\nto\n"
                                       << game.Board();
        }
        // A level still undecided must have used more than 15 moves, otherwise shots were being
        // ignored and the checks would have tested little.
        ASSERT_TRUE(game.IsDecided() || game.Ctrl().moveCount > kMostTurns / 2) << "the shots were not taken on\n"
                                                                                << game.Board();
        if (game.Ctrl().State() == GAMESTATE::FINAL) {
            // The ending has to run through to its popup before the loose bubbles are counted.
            ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("ClearPopup"); }));
            EXPECT_EQ(game.LooseBubbleCount(), 0);
        }
    }
}

// With seed 29 a spinner board swings onto the shooter.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3, 4, 5, 6, 7, 29));

}  // namespace
