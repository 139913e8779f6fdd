/*
 * Drives the pattern and back key input on a bare engine without a puzzle. Patterns are drawn as
 * drags between cells numbered 1 to 9, and a counter shows how often the action ran.
 */
#include "play/input/InputManager.h"
#include "play/input/InputPatternManager.h"
#include "support/Game.h"

namespace {

// The centre of a cell of the three-by-three grid, in screen pixels.
Vec2 Cell(int digit) {
    // Digit 7 gives column 0 and row 2, so its centre lies at 1/6 of the width and 5/6 of the
    // height.
    return Screen::Size() * (Vec2((digit - 1) % 3, (digit - 1) / 3) + 0.5f) / 3.0f;
}

TEST(Gesture, APatternRunsItsFirstActionWhenItEndsOnACell) {
    Game game({.boot = Boot::EngineOnly});
    Node::Create("camera").Add<Camera>().isMain = true;
    int runs = 0;
    const auto action = std::make_shared<const std::function<void()>>([&] { ++runs; });
    const auto other = std::make_shared<const std::function<void()>>([] { FAIL(); });
    InputPatternManager::RegisterPattern("753", action);
    InputPatternManager::RegisterPattern("753", other);
    // Both actions share one pattern, so only the one passed here may go.
    InputPatternManager::UnRegisterPattern("753", other);
    game.Step(2);

    game.Drag(Cell(7), Cell(3));
    EXPECT_EQ(runs, 1);
    // Backwards the cells read 357, which is not registered.
    game.Drag(Cell(3), Cell(7));
    game.Drag(Cell(7), {Screen::Width() - 1, 1});
    InputPatternManager::UnRegisterPattern("753", action);
    game.Drag(Cell(7), Cell(3));
    EXPECT_EQ(runs, 1);
}

TEST(Gesture, TheBackKeyIsIgnoredRightAfterItselfAndWhileTimeStands) {
    Game game({.boot = Boot::EngineOnly});
    int presses = 0;
    InputManager::onEscape.Subscribe(InputManager::Instance(), [&] { ++presses; });
    // The press that comes 0.4 after another is dropped, which leaves two of three.
    for (const float pause : {1.0f, 0.4f, 0.7f}) {
        game.Wait(pause);
        game.Back();
    }
    EXPECT_EQ(presses, 2);

    // Rules out the short pause as the reason why the next press is ignored.
    game.Wait(1);
    Time::SetScale(0);
    game.Back();
    EXPECT_EQ(presses, 2);
}

}  // namespace
