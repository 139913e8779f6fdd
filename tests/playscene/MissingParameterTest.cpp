// A popup whose opener left out its parameter logs one plain error that names it, stands in for what was missing,
// and still shows and closes.

#include "Attempt.h"

namespace {

class WithoutItsParameter : public testing::TestWithParam<const char*> {};

TEST_P(WithoutItsParameter, APopupLogsOneErrorAndStillCloses) {
    const std::string popup = GetParam();
    const std::string error = popup + " was opened without";
    Attempt game;
    game.ExpectLog(error);
    game.WaitForTurn();
    Scene::ShowPopup(popup, {});
    game.Await(popup);
    game.PressBack();
    game.Wait(1);
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.Logged(error), 1);
}

INSTANTIATE_TEST_SUITE_P(Popups, WithoutItsParameter,
                         testing::Values("ReadyPopup", "TutorialPopup", "ItemStorePopup", "ContinuePopup",
                                         "OutOfBubblesPopup", "FailPopup"));

}  // namespace
