/*
 * Turns pointer input into the position of the item root. OnFrame takes a press through Press,
 * Drag and Release; Drag moves the root directly, and SetScrollIndex settles it on an item, at
 * once or with a tween. Drags are measured from the anchor that AnchorDrag stores, positions at
 * rest from the initPosition that OnWake records.
 */
#include "ui/scroll/ScrollView.h"

namespace {

// A drag that is less aligned with the items than this runs across them.
constexpr float kLeastAlignment = 0.5f;
constexpr Vec3 kExpendSlotShift{0, -2, 0};

Vec2 Unit(Vec2 v) {
    // Normalising a zero vector would give NaN; a zero result makes the dot products 0 instead.
    return v == Vec2(0) ? v : glm::normalize(v);
}

}  // namespace

void ScrollView::OnWake() {
    if (itemRoot->Parent() != &Owner()) Log::Warning("Item Root's Parent must be ScrollView!!!");
    if (itemRoot->LocalScale() != Vec3(1)) Log::Warning("Item Root's LocalScale must be Vector3.one!!!");
    for (const Ref<Node>& item : items) {
        if (item->Parent() != itemRoot) Log::Warning("Scroll Items Root's Parent must be ItemRoot!!!");
    }
    if (!viewCamera) viewCamera = Camera::Main();
    initPosition = itemRoot->LocalPosition();
}

void ScrollView::OnFrame() {
    if (Time::Delta() == 0 || !viewCamera || !viewCamera->IsLive() || !Owner().Get<HitBox>().IsEnabled()) return;
    if (!buttonDown) {
        buttonDown = Input::WasPressed() && IsPointerOnView();
        if (buttonDown) Press();
    } else if (!Input::IsHeld()) {
        // Letting go is tested before the hit, so a release outside the view still ends the drag.
        buttonDown = false;
        Release();
    } else if (IsPointerOnView()) {
        Drag();
    }
}

bool ScrollView::IsPointerOnView() const {
    return std::ranges::count(Collision::Ray(*viewCamera, Input::Pointer()), Owner().Find<HitBox>()) > 0;
}

void ScrollView::Press() {
    Tweens::Complete(*itemRoot);
    marginLock = true;
    AnchorDrag();
    Report(messageScrollBegin, onScrollBegin);
}

void ScrollView::AnchorDrag() {
    downPosition = currentPosition = Pointer();
    rootPosition = itemRoot->LocalPosition();
}

void ScrollView::Drag() {
    currentPosition = Pointer();
    const Vec2 drag = (currentPosition - downPosition) * scrollSensitivity;
    const float length = glm::length(drag);
    if (length == 0 || (marginLock && length <= margin)) return;
    // Reported once a press, when the margin is first exceeded; the lock then stays open until the
    // next Press.
    if (std::exchange(marginLock, false)) Report(messageScroll, onScroll);
    if (items.empty()) return;

    currentIndex = std::min(LastIndex(), currentIndex);
    targetIndex = NeighbourFor(Unit(drag));
    // This axis serves a single item. It points against the drag, so the movement is damped below.
    Vec2 axis = glm::dot(defaultDirection, drag) > 0 ? -defaultDirection : defaultDirection;
    if (targetIndex != currentIndex) axis = ItemPosition(currentIndex) - ItemPosition(targetIndex);

    float alignment = glm::dot(Unit(axis), Unit(drag));
    if (std::abs(alignment) < kLeastAlignment) return;
    // Past an end the items follow at half the rate.
    if (alignment < 0) alignment /= 2;
    itemRoot->SetLocalXY(rootPosition + Unit(axis) * alignment * length);
    // A drag longer than the step makes the neighbour current and starts measuring afresh, so one
    // drag can cross several items.
    if (alignment > 0 && glm::length(axis) < length) {
        SetScrollIndex(targetIndex, 0);
        AnchorDrag();
    }
}

// Dragging towards one neighbour brings the other into view.
int ScrollView::NeighbourFor(Vec2 dragDirection) const {
    if (currentIndex == 0) return std::min(1, LastIndex());
    if (currentIndex == LastIndex()) return currentIndex - 1;
    const auto alignmentWith = [&](int index) {
        return glm::dot(Unit(ItemPosition(index) - ItemPosition(currentIndex)), dragDirection);
    };
    // With items at x 0, 4 and 8 and the middle one current, a drag to the right aligns with the
    // next, so the one at 0 is chosen.
    return alignmentWith(currentIndex + 1) > alignmentWith(currentIndex - 1) ? currentIndex - 1 : currentIndex + 1;
}

void ScrollView::Release() {
    if (items.empty()) return;
    const int from = std::min(LastIndex(), currentIndex);
    const int to = std::min(LastIndex(), targetIndex);
    const Vec2 step = ItemPosition(from) - ItemPosition(to);
    const Vec2 drag = (currentPosition - downPosition) * scrollSensitivity;
    // With a step of 4 and a rate of 0.25, a drag of 1.5 the right way moves on and one of 0.8
    // falls back. When both indices are equal the step is zero and the current item stays.
    const int chosen = glm::dot(drag, step) > 0 && glm::length(drag) > glm::length(step) * bounceBackRate ? to : from;
    const float distance = glm::length(itemRoot->LocalPosition() - initPosition + items[chosen]->LocalPosition());
    SetScrollIndex(chosen, bounceBackSpeed > 0 ? std::sqrt(distance) / bounceBackSpeed : 0);
}

void ScrollView::SetScrollIndex(int index, float time) {
    Tweens::Complete(*itemRoot);
    index = std::clamp(index, 0, LastIndex());
    // Sent before the index changes, so a listener that calls GetScrollIndex still reads the old
    // one.
    if (index != currentIndex) Report(messageScroll, onScroll);
    currentIndex = targetIndex = index;
    if (items.empty()) return;

    // The offset between root and item is the same wherever the root is now, so this also works in
    // the middle of a drag. An item 4 to the right of the root rests it 4 to the left of
    // initPosition.
    Vec3 rest = itemRoot->Position() - items[index]->Position() + initPosition;
    if (haveExpendSlot) rest += kExpendSlotShift;
    if ((rest.y > 10 || index > 0) && rest.x >= 0) rest.y += 1;
    const auto end = [this] { Report(messageScrollEnd, onScrollEnd); };
    if (time > 0) {
        itemRoot->Tween().LocalPosition(rest, time).Ease(Ease::InOutCubic).OnComplete(end);
    } else {
        itemRoot->SetLocalPosition(rest);
        end();
    }
}

void ScrollView::Report(const std::string& message, const Event<ScrollView&>& event) {
    if (targetObject && !message.empty()) targetObject->Send(message, Owner());
    event(*this);
}
