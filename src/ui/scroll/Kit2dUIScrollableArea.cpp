/*
 * Moves a content node along one axis and keeps its position as a share of the largest offset.
 * Code moves it through SetValue; a finger moves it through the background item, whose press
 * subscribes the area to the manager's input updates. Each update follows the pointer while it is
 * down and afterwards lets the content coast or spring back, until it rests and StopListening ends
 * the updates. During a gesture the share may leave the range from 0 to 1, which is how an
 * overshoot is recognised.
 */
#include "ui/scroll/Kit2dUIScrollableArea.h"

#include "ui/scene/Scene.h"
#include "ui/scroll/Kit2dUILayoutContainer.h"
#include "ui/scroll/Kit2dUIScrollbarExt.h"
#include "ui/touch/Kit2dUIManager.h"
#include "ui/touch/Kit2dUITime.h"

namespace {

constexpr float kContentMargin = 1.01f;
// In visible lengths.
constexpr float kMostOvershoot = 0.4f;
// The run ends only when both the speed and the distance beyond an end are this small.
constexpr float kRestSpeed = 0.005f;
constexpr float kRestOvershoot = 0.01f;

// One step of a critically damped approach that takes about `smoothTime`.
float Approach(float from, float goal, float& velocity, float smoothTime, float step) {
    // smoothTime must be above zero.
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * step);
    const float gap = from - goal;
    // From 1 towards 0 at no speed, with a smoothTime of 0.5 and a step of 0.25, omega is 4 and
    // drift is 1, so the new gap is 2 / e, about 0.74.
    const float drift = (velocity + omega * gap) * step;
    velocity = (velocity - omega * drift) * decay;
    const float newGap = (gap + drift) * decay;
    // A step that would reach or cross the goal lands on it with no speed left, so the spring does
    // not swing past.
    if (newGap * gap > 0) return goal + newGap;
    velocity = 0;
    return goal;
}

}  // namespace

void Kit2dUIScrollableArea::Describe(ClassTable& table) const {
    table.Property("Value", &Kit2dUIScrollableArea::Value)
        .Property("ContentLength", &Kit2dUIScrollableArea::contentLength)
        .Property("VisibleAreaLength", &Kit2dUIScrollableArea::visibleAreaLength);
}

void Kit2dUIScrollableArea::OnEnable() {
    if (backgroundUIItem) {
        backgroundUIItem->OnDown.Subscribe(*this, &Kit2dUIScrollableArea::BackgroundButtonDown);
        backgroundUIItem->OnRelease.Subscribe(*this, &Kit2dUIScrollableArea::BackgroundButtonRelease);
    }
    if (backgroundLayoutItem) {
        // The layouts feed the lengths: each change passes on the size along the scroll axis.
        backgroundLayoutItem->OnReshape.Subscribe(
            *this, [this] { SetVisibleAreaLength(backgroundLayoutItem->Bounds().Size()[Axis()]); });
    }
    if (contentLayoutContainer) {
        contentLayoutContainer->OnChangeContent.Subscribe(
            *this, [this] { SetContentLength(contentLayoutContainer->InnerSize()[Axis()]); });
    }
}

void Kit2dUIScrollableArea::OnStart() {
    // The lengths come first, because the bar created below is initialised with them.
    if (autoContentAndVisibleLength) CalculateContentAndVisibleLength();
    if (!createAutoScrollBar || scrollBar) return;
    // An existing bar is preferred, even an inactive one; otherwise an empty node gets a new one.
    scrollBar = Owner().FindBelow<Kit2dUIScrollbarExt>(Search::InactiveToo);
    if (!scrollBar) scrollBar = Owner().AddChild("AutoScrollBar").Add<Kit2dUIScrollbarExt>();
    scrollBar->InitScrollBar(visibleAreaLength, contentLength);
}

void Kit2dUIScrollableArea::OnDisable() {
    if (backgroundUIItem) {
        backgroundUIItem->OnDown.Unsubscribe(*this);
        backgroundUIItem->OnRelease.Unsubscribe(*this);
    }
    if (backgroundLayoutItem) backgroundLayoutItem->OnReshape.Unsubscribe(*this);
    if (contentLayoutContainer) contentLayoutContainer->OnChangeContent.Unsubscribe(*this);
    // Also ends a drag or coast in progress, which would otherwise stay subscribed to the manager.
    StopListening();
}

// A new value overrides the finger and ends any drag or coast. An unchanged one still places the
// content, which SetLengths relies on when only the lengths differ.
void Kit2dUIScrollableArea::SetValue(float value) {
    value = Clamp01(value);
    if (value != percent) {
        percent = value;
        OnScroll(*this);
        StopListening();
        SendScrollMessage();
    }
    PlaceContent();
}

// Unlike SetValue, this leaves a running gesture alone.
void Kit2dUIScrollableArea::SetScrollPercentWithoutEvent(float value) {
    percent = Clamp01(value);
    PlaceContent();
}

void Kit2dUIScrollableArea::SetLengths(float content, float visible) {
    // Taken with the old lengths, so that the content stays where it is: value 0.5 of a largest
    // offset of 10 is 5, which becomes 0.25 when the largest offset grows to 20.
    const float offset = MaxOffset() * Value();
    contentLength = content;
    visibleAreaLength = visible;
    if (scrollBar) scrollBar->Owner().SetActive(MaxOffset() > 0);
    SetValue(MaxOffset() != 0 ? offset / MaxOffset() : 0);
}

// Takes the visible length from this node to the lower right corner of the camera's view, so the
// node has to sit where the visible area begins. The two arguments are added after measuring.
// Without a camera the lengths stay as they were.
void Kit2dUIScrollableArea::CalculateContentAndVisibleLength(float contentOffset, float visibleOffset) {
    const Camera* camera = Scene::FindCameraForObject(Owner());
    if (!camera) return Log::Error("Kit2dUIScrollableArea.CalculateContentAndVisibleLength : Scene Camera not found");

    const float content = Scene::GetRenderBound(*contentContainer).Size()[Axis()] * kContentMargin;
    const Vec2 toCorner = camera->WorldView().At(Align::BottomRight) - Vec2(Owner().Position());
    SetLengths(content + contentOffset, std::abs(toCorner[Axis()]) + visibleOffset);
    if (createAutoScrollBar && scrollBar) scrollBar->UpdateScrollBar(visibleAreaLength, contentLength);
}

// Negating x lets an offset grow from zero on both axes, as content scrolls to the left but
// upwards. SetContentContainerOffset applies the same factor, which undoes it.
Vec3 Kit2dUIScrollableArea::ContentContainerOffset() const {
    return contentContainer->LocalPosition() * Vec3(-1, 1, 1);
}

void Kit2dUIScrollableArea::SetContentContainerOffset(Vec3 offset) {
    contentContainer->SetLocalPosition(offset * Vec3(-1, 1, 1));
}

void Kit2dUIScrollableArea::PlaceContent() {
    if (scrollBar) scrollBar->SetScrollPercentWithoutEvent(Value());
    if (!contentContainer) return;
    Vec3 offset = ContentContainerOffset();
    // Only the scroll axis changes; content shorter than the visible area stays at the start.
    offset[Axis()] = std::max(0.0f, MaxOffset() * Value());
    SetContentContainerOffset(offset);
}

void Kit2dUIScrollableArea::SendScrollMessage() {
    Node* target = SendMessageTarget();
    if (target && !SendMessageOnScrollMethodName.empty()) target->Send(SendMessageOnScrollMethodName, this);
}

void Kit2dUIScrollableArea::StartListening() {
    Kit2dUIManager& manager = Kit2dUIManager::Instance();
    // A press during a coast finds the area still subscribed; dropping that first keeps the update
    // from running twice a frame.
    manager.OnInputUpdate.Unsubscribe(*this);
    manager.OnInputUpdate.Subscribe(*this, &Kit2dUIScrollableArea::BackgroundOverUpdate);
    manager.RegisterScrollableArea(*this);
}

void Kit2dUIScrollableArea::StopListening() {
    // Stopping must not create a manager just to unsubscribe from it.
    Kit2dUIManager* manager = Kit2dUIManager::Instance__NoCreate();
    if (manager && manager->UnRegisterScrollableArea(*this)) {
        manager->OnInputUpdate.Unsubscribe(*this);
        if (createAutoScrollBar && scrollBar) scrollBar->AnimateHide();
    }
    // Reset even when the area was not registered.
    isBackgroundButtonDown = false;
    isSwipeScrollingInProgress = false;
    isMovingScroll = false;
    swipeCurrVelocity = 0;
}

// The pointer in the area's space, with x negated like the content's offset.
Vec3 Kit2dUIScrollableArea::PointerOffset() const {
    const Camera* camera = Kit2dUIManager::Instance().GetUICameraForControl(Owner());
    const Vec2 screenPoint = backgroundUIItem->Touch().position;
    const Vec2 point = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    // The depth of the background item completes the point before it is converted to local space.
    return Owner().WorldToLocal({point, backgroundUIItem->Owner().Position().z}) * Vec3(-1, 1, 1);
}

void Kit2dUIScrollableArea::BackgroundButtonDown() {
    // Content that fits has nothing to drag.
    if (!allowSwipeScrolling || MaxOffset() <= 0) return;
    StartListening();
    swipeFingerId = backgroundUIItem->Touch().fingerId;
    swipeScrollingPressDownStartLocalPos = swipePrevScrollingContentPressLocalPos = PointerOffset();
    // Starting from the content's present place lets a press catch it in the middle of a coast
    // without a jump.
    swipeScrollingContentStartLocalPos = swipeScrollingContentDestLocalPos = ContentContainerOffset();
    isSwipeScrollingInProgress = false;
    isBackgroundButtonDown = true;
    swipeCurrVelocity = 0;
}

void Kit2dUIScrollableArea::BackgroundButtonRelease() {
    if (!allowSwipeScrolling) return;
    // After a swipe the area keeps listening, so that the content can coast; a plain tap within
    // the range stops it here.
    if (isBackgroundButtonDown && !isSwipeScrollingInProgress) {
        // A tap that caught the content beyond an end lets it spring back.
        isSwipeScrollingInProgress = percent != Value();
        if (!isSwipeScrollingInProgress) StopListening();
    }
    isBackgroundButtonDown = false;
    isMovingScroll = false;
}

void Kit2dUIScrollableArea::BackgroundOverUpdate() {
    // The lengths may have shrunk since the press.
    if (MaxOffset() <= 0) return StopListening();
    if (isBackgroundButtonDown) FollowPointer();
    if (!isSwipeScrollingInProgress) return;

    float& offset = swipeScrollingContentDestLocalPos[Axis()];
    // While the finger is down, FollowPointer has just rewritten this offset, so the resistance
    // does not build up from frame to frame. Coasted may end the listening, but its last offset is
    // still placed and announced below.
    offset = isBackgroundButtonDown ? Resisted(offset) : Coasted(offset);
    const float newPercent = offset / MaxOffset();
    if (scrollBar) scrollBar->SetScrollPercentWithoutEvent(newPercent);
    if (newPercent == percent) return;
    percent = newPercent;
    SetContentContainerOffset(swipeScrollingContentDestLocalPos);
    OnScroll(*this);
    SendScrollMessage();
}

void Kit2dUIScrollableArea::FollowPointer() {
    const Vec3 pointer = PointerOffset();
    const Vec3 change = pointer - std::exchange(swipePrevScrollingContentPressLocalPos, pointer);
    const int finger = backgroundUIItem->Touch().fingerId;
    // When another finger takes over, the start shifts by the jump between the two, so the
    // movement carries on without a leap.
    if (std::exchange(swipeFingerId, finger) != finger) swipeScrollingPressDownStartLocalPos += change;

    const float movement = (pointer - swipeScrollingPressDownStartLocalPos)[Axis()];
    // A frame in which the pointer stands still keeps the earlier speed, and a zero frame time
    // must not be divided by.
    if (movement != 0 && change[Axis()] != 0 && Kit2dUITime::DeltaTime() > 0) {
        // The limit scales with the area: it is counted in visible lengths per second.
        const float limit = SWIPE_VEL_LIMIT * visibleAreaLength;
        swipeCurrVelocity = std::clamp(change[Axis()] / Kit2dUITime::DeltaTime(), -limit, limit);
    }

    Kit2dUIManager& manager = Kit2dUIManager::Instance();
    // The threshold only decides when a press becomes a swipe. It is not subtracted from the
    // movement, so the content catches up with the finger in the first step.
    if (!isSwipeScrollingInProgress && !manager.IsalreadyScrolling(*this) &&
        std::abs(movement) > Kit2dUIManager::scrollBeginThreshold) {
        isSwipeScrollingInProgress = isMovingScroll = true;
        if (createAutoScrollBar && scrollBar) scrollBar->AnimateShow();
        manager.OverrideClearAllChildrenPresses(*backgroundUIItem);
    }
    if (isSwipeScrollingInProgress) {
        swipeScrollingContentDestLocalPos[Axis()] = swipeScrollingContentStartLocalPos[Axis()] + movement;
    }
}

// Where the content goes when the finger would take it to `offset`.
float Kit2dUIScrollableArea::Resisted(float offset) const {
    const float end = std::clamp(offset, 0.0f, MaxOffset());
    if (limitScrollRange || offset == end) return end;
    // With a visible length of 10 and an end at 20, a pull to 24 counts as 3.8 of a possible 4,
    // and the content goes to about 21.95. However far the pull, it stays within 4 of the end.
    const float pulled = std::abs(offset - end) * std::max(0.0f, 1 - 0.5f / visibleAreaLength);
    const float most = kMostOvershoot * visibleAreaLength;
    return end + std::copysign(most * (1 - 1 / (pulled / most + 1)), offset - end);
}

// One frame of the free run after the finger has lifted.
float Kit2dUIScrollableArea::Coasted(float offset) {
    const float step = Kit2dUITime::DeltaTime();
    // Capping the factor at 1 makes a very long frame stop the content rather than reverse it.
    swipeCurrVelocity -= swipeCurrVelocity * std::min(1.0f, SCROLLDAMPING * step);
    const float end = std::clamp(offset, 0.0f, MaxOffset());
    // Inside the range the content runs freely; beyond an end the spring takes over with the speed
    // it has left.
    offset = offset != end ? Approach(offset, end, swipeCurrVelocity, BOUNCEBACKTIME, step)
                           : offset + swipeCurrVelocity * step;

    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    // With a limited range the content stops dead at the end instead of running over.
    if (limitScrollRange && offset != inside) {
        offset = inside;
        swipeCurrVelocity = 0;
    }
    // The speed also passes zero where an overshoot turns round, which is no place to stop.
    if (std::abs(swipeCurrVelocity) >= kRestSpeed || std::abs(offset - inside) > kRestOvershoot) return offset;
    StopListening();
    // Drops the last small overshoot: at rest on 20.008 with an end at 20, the content settles on
    // 20.
    return inside;
}
