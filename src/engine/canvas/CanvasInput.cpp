/*
 * Turns queued input into events for canvas nodes. Process first gives the keys to the field being
 * edited, or back to the topmost modal canvas, and then routes the pointer. NodeAt finds the node
 * that was hit, and DeliverUpwards climbs from it until a listener takes the event. The focus in
 * the world's state carries hover, selection and the press from frame to frame: BeginPress fills
 * it, FollowDrag may turn the press into a drag, and EndPress clears it.
 */
#include "engine/canvas/CanvasInput.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasField.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/draw/ClipArea.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

constexpr float kDragThresholdPixels = 10;

CanvasFocus& Focus() {
    return World::Get().State().canvasFocus;
}
InputQueue& Queue() {
    return World::Get().State().input;
}

Canvas* TopModal() {
    const std::vector<Canvas*> canvases = Canvas::All();
    // The list runs from lowest to topmost, so the search goes backwards.
    const auto modal =
        std::find_if(canvases.rbegin(), canvases.rend(), [](const Canvas* canvas) { return canvas->isModal; });
    return modal != canvases.rend() ? *modal : nullptr;
}

PointerEvent EventNow(Kind kind) {
    return {kind, Queue().pointer, Focus().pressPosition, Queue().pointerDelta};
}

void Tell(Node* node, Kind kind) {
    if (node) CanvasInput::Deliver(*node, EventNow(kind));
}

void FollowHover(Node* under) {
    CanvasFocus& focus = Focus();
    // While the pointer stays within the hovered node's subtree, neither Exit nor Enter is sent.
    if (focus.hovered && under && under->IsWithin(*focus.hovered)) return;
    Tell(focus.hovered, Kind::Exit);
    focus.hovered = CanvasInput::DeliverUpwards(under, EventNow(Kind::Enter));
}

void BeginPress(Node* under) {
    CanvasFocus& focus = Focus();
    focus.hit = under;
    focus.pressPosition = Queue().pointer;
    // A press outside the selected node deselects it before Down goes out, so a field there ends
    // its edit before the new target reacts.
    if (Node* selected = focus.selected; selected && !(under && under->IsWithin(*selected)))
        CanvasInput::Select(nullptr);
    focus.pressed = CanvasInput::DeliverUpwards(under, EventNow(Kind::Down));
    // Selects the node that took Down, perhaps an ancestor of the one hit; if none did, the
    // selection is cleared.
    CanvasInput::Select(focus.pressed);
}

void FollowDrag() {
    CanvasFocus& focus = Focus();
    // From a press at (100, 100), a pointer at (106, 108) is exactly 10 pixels away and does not
    // drag yet; (107, 108) does.
    if (focus.hit && glm::distance(Queue().pointer, focus.pressPosition) > kDragThresholdPixels) {
        // Offered from the image hit, not from the node that took the press, so a scroll view can
        // take the drag from a button inside it. Clearing the hit makes this happen once per
        // press.
        focus.dragged = CanvasInput::DeliverUpwards(std::exchange(focus.hit, nullptr), EventNow(Kind::BeginDrag));
        // The press passes to the drag: its node gets Up now, and with pressed cleared no Click
        // follows on release.
        if (focus.dragged) Tell(std::exchange(focus.pressed, nullptr), Kind::Up);
    }
    if (Queue().pointerDelta != Vec2(0)) Tell(focus.dragged, Kind::Drag);
}

void EndPress(Node* under) {
    CanvasFocus& focus = Focus();
    const Ref<Node> pressed = std::exchange(focus.pressed, nullptr);
    focus.hit = nullptr;
    Tell(pressed, Kind::Up);
    // A click needs the release to land within the node that took the press.
    if (pressed && under && under->IsWithin(*pressed)) Tell(pressed, Kind::Click);
    Tell(std::exchange(focus.dragged, nullptr), Kind::EndDrag);
}

void RoutePointer(bool isModal) {
    InputQueue& input = Queue();
    if (isModal) input.CancelButtons();
    const bool hasNews = input.pointerDelta != Vec2(0) || input.wheel != 0 ||
                         std::ranges::any_of(input.buttons, &InputQueue::Switch::HasChanged);
    // A still pointer is not tested again, so a canvas that appears beneath it gets no Enter until
    // some input comes.
    if (!hasNews) return;

    Node* under = CanvasInput::NodeAt(input.pointer);
    // A press on a canvas, or anywhere under a modal one, is marked as taken for each button,
    // though the left one alone drives presses and drags.
    for (InputQueue::Switch& button : input.buttons) button.isTaken |= button.wasPressed && (under || isModal);
    FollowHover(under);
    const InputQueue::Switch finger = input[MouseButton::Left];
    if (finger.wasPressed) {
        BeginPress(under);
    } else if (finger.isHeld) {
        FollowDrag();
    } else if (finger.HasChanged()) {
        // A button that changed without a release passes null, which ends the press with Up but no
        // Click.
        EndPress(finger.wasReleased ? under : nullptr);
    }
    // The wheel is zeroed even if no listener takes the event, and also when a modal canvas is up
    // and nothing was hit.
    if (input.wheel != 0 && (under || isModal)) {
        CanvasInput::DeliverUpwards(
            under, {.kind = Kind::Wheel, .position = input.pointer, .delta = {0, std::exchange(input.wheel, 0)}});
    }
}

}  // namespace

Node* CanvasInput::NodeAt(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->isModal && (*canvas)->isResting && (*canvas)->isResting()) continue;
        const std::vector<CanvasImage*> images = (*canvas)->Owner().FindAllBelow<CanvasImage>();
        // Goes from last to first, so where images overlap the later one in the list is hit.
        for (auto image = images.rbegin(); image != images.rend(); ++image) {
            Node& node = (*image)->Owner();
            if (!(*image)->catchesPointer || !(*image)->IsEnabled()) continue;
            if (node.Get<CanvasRect>().ScreenArea().Contains(screenPoint) && ClipArea::Admits(node, screenPoint))
                return &node;
        }
        // Nothing below a modal canvas can be hit, even where that canvas has no image.
        if ((*canvas)->isModal) break;
    }
    return nullptr;
}

bool CanvasInput::Deliver(Node& node, const PointerEvent& event) {
    bool isTaken = false;
    // Counts by index and reads the size afresh, since a listener may change the node's
    // components. A taken event still reaches the remaining live listeners of the node.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        if (listener && component.IsLive()) Guarded([&] { isTaken |= listener->OnPointer(event); });
    }
    return isTaken;
}

Node* CanvasInput::DeliverUpwards(Node* node, const PointerEvent& event) {
    while (node && !Deliver(*node, event)) node = node->Parent();
    return node;
}

Node* CanvasInput::Selected() {
    Node* selected = Focus().selected;
    return selected && selected->IsActive() ? selected : nullptr;
}

void CanvasInput::Select(Node* node) {
    // The new selection is stored before the old field ends its edit, so an onEndEdit handler sees
    // it, and may select something else without being overwritten. Selecting the same node again
    // leaves its edit running.
    Node* before = std::exchange(Focus().selected, node);
    if (auto* field = before && before != node ? before->Find<CanvasField>() : nullptr) field->EndEdit();
}

void CanvasInput::Process() {
    if (World::Get().State().canvases.empty()) return;
    InputQueue& input = Queue();
    Canvas* modal = TopModal();
    auto* field = Selected() ? Selected()->Find<CanvasField>() : nullptr;
    // A field outside the topmost modal canvas gets no keys, even if it still has the focus.
    const bool isTyping = field && field->HasFocus() && (!modal || field->Owner().IsWithin(modal->Owner()));

    const InputQueue::Switch back = input[Key::Escape];
    for (InputQueue::Switch& key : input.keys) key.isTaken |= modal || isTyping;
    if (isTyping) {
        field->Type(input.typed);
        // Comes after the typed text: "ab" and Backspace in one frame leave "a" in a marked field.
        if (input[Key::Backspace].wasPressed) field->EraseLast();
        if (input[Key::Enter].wasPressed || input[Key::Tab].wasPressed || back.wasPressed) field->EndEdit();
    } else if (modal && back.wasReleased) {
        modal->onBack();
    }
    RoutePointer(modal != nullptr);
}

}  // namespace engine
