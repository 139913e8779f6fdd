/*
 * Feeds touches, keys and focus changes and compares them with what a probe node in the game notes
 * in each frame. Alerts and text fields stand before the game: what they use up must not appear in
 * the notes.
 */
#include "device/Device.h"
#include "engine/Probe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasField.h"
#include "engine/canvas/CanvasImage.h"

namespace {

using namespace engine;

class InputTest : public EngineTest {
protected:
    // Notes what the game sees of the finger and the back key.
    InputTest() {
        Node::Create("game").Add<Probe>().hooks["frame"] = [this] {
            if (Input::WasPressed()) notes.push_back("press " + text::FromFloat(Input::Pointer().x));
            if (Input::WasReleased()) notes.push_back("release " + text::FromFloat(Input::Pointer().x));
            if (Input::WasCanceled()) notes.push_back("cancel");
            if (Input::WasReleased(Key::Escape)) notes.push_back("back");
        };
    }
};

TEST_F(InputTest, AQuickClickTakesTwoFramesAndLosingFocusCancels) {
    // Five events arrive before a single frame. The press is seen at its own position, x 1, and
    // the release waits for the next frame, so a game that looks once per frame misses neither.
    Input::FeedMove({1, 1});
    Input::FeedButton(MouseButton::Left, true);
    Input::FeedMove({2, 1});
    Input::FeedButton(MouseButton::Left, false);
    Input::FeedMove({3, 1});
    game.Step();
    EXPECT_EQ(Taken(), Notes{"press 1"});
    game.Step();
    EXPECT_EQ(Taken(), Notes{"release 2"});

    game.Press({4, 1});
    // The touch ends as canceled, and the later lifting of the finger is not reported as a
    // release.
    World::Get().SetFocus(false);
    game.Step();
    game.Release();
    EXPECT_EQ(Taken(), (Notes{"press 4", "cancel"}));
}

TEST_F(InputTest, AlertsQueueAndSwallowTouchesAndTheBackKey) {
    const auto show = [&](std::string title) {
        device::Device::Get().alerts->Show(
            {title, "레벨을 저장하시겠습니까?", "확인", "취소", [this, title](device::AlertAnswer answer) {
                 notes.push_back(title + std::to_string(static_cast<int>(answer)));
             }});
    };
    game.Press({5, 5});
    // Shown during a touch, the alerts cancel it, and the tap that follows does not reach the
    // game.
    for (const char* title : {"a", "b", "c"}) show(title);
    game.Step();
    game.Release();
    game.TapAt({5, 5});
    game.Screenshot("alert");
    // One alert is answered at a time in the order shown: confirm gives 0, cancel 1 and the back
    // key 2.
    game.Tap("btnPositive");
    game.Tap("btnNegative");
    game.Back();
    EXPECT_EQ(Taken(), (Notes{"press 5", "cancel", "a0", "b1", "c2"}));
    // With no alert left, the back key reaches the game again.
    game.Back();
    EXPECT_EQ(Taken(), Notes{"back"});
}

TEST_F(InputTest, AFieldTakesTheKeysUntilItsEditEnds) {
    Node& node = CanvasRect::AddPinned(Canvas::Create("canvas"), "field", Align::TopLeft, {10, -10}, {200, 50});
    node.Add<CanvasImage>(Color::White());
    auto& field = node.Add<CanvasField>();
    field.allowed = "0123456789";
    field.SetText("40");
    field.onEndEdit.Subscribe(node, [&](const std::string& value) { notes.push_back("edited " + value); });
    game.TapAt({110, 1100});
    // Typing replaces the old 40 and the x is refused, which gives 123 and, after the backspace,
    // 12.
    game.Type("1x23");
    game.PressKey(Key::Backspace);
    // Ends the edit and is used up by it, so no "back" is noted; the next tap outside the field
    // reaches the game.
    game.Back();
    game.TapAt({300, 1100});
    EXPECT_EQ(notes, (Notes{"edited 12", "press 300", "release 300"}));
}

}  // namespace
