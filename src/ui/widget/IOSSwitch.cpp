/*
 * Builds and runs a switch whose state is flipped in one place, Switch. A tap reaches it as a
 * message by name; a drag reaches it through OnFrame, which compares the pointer with the switch's
 * middle while the handle is held. The handle slides with its old pivot and, once there,
 * RestHandler moves the pivot to the other edge. Size, position and pivot all shift what is drawn,
 * so the touch box is fitted again after them.
 */
#include "ui/widget/IOSSwitch.h"

#include "services/diagnostics/Debugger.h"
#include "ui/kit/Panel.h"
#include "ui/scene/Scene.h"
#include "ui/touch/Kit2dUITime.h"

namespace {

constexpr const char* kSlideId = "iOSSwitch";
constexpr const char* kStretchRoutine = "ScaleTween";
constexpr float kStretch = 1.2f;
constexpr float kLeastDrag = 0.3f;
constexpr float kFrontSeconds = 0.3f;

}  // namespace

IOSSwitch& IOSSwitch::Build(Node& parent, std::string name, Vec2 at) {
    constexpr Vec2 kTrack{2, 1.14f};
    const KitButton track = Panel(parent).TouchArea(std::move(name), at, kTrack);
    // InitData needs the plates and the handle that are set below, so OnWake must not run before
    // this function is done.
    auto& toggle = track.node.Add<IOSSwitch>();
    toggle.bgBackOffColor = Color::Hex(0xb9966a);
    toggle.bgBack = track.Plate("bgBack", "ui_switch_back", {}, kTrack);
    toggle.bgBack->SetTint(toggle.bgBackOffColor);
    toggle.bgFront = track.Plate("bgFront", "ui_switch_front", {}, kTrack);

    // With the offset of 0.1 this is -0.9, the same x that RestHandler gives for "off".
    const KitButton handle = track.TouchArea("handler", {toggle.handlerOffsetX - 1, 0, -0.5f}, Vec2(1));
    toggle.handler = handle.node.Add<Sprite>("ui_switch_handle", Vec2(1));
    toggle.handler->SetPivot(Align::Left);
    // The pivot is the left edge, so the middle of a handle of width 1 lies 0.5 to its right.
    handle.Box().center.x = 0.5f;
    toggle.uiItem = handle.item;
    handle.Sends(track, "Switch");
    track.Sends(track, "Switch");
    return toggle;
}

void IOSSwitch::Describe(ClassTable& table) const {
    table.Method("Switch", &IOSSwitch::Switch).Property("IsOn", &IOSSwitch::isOn);
}

void IOSSwitch::InitData() {
    const float handleWidth = Scene::GetRenderBound(handler->Owner()).Width();
    const float trackWidth = Scene::GetRenderBound(bgBack->Owner()).Width();
    handlerPos = handler->Owner().LocalPosition();
    // With a track of 2, a handle of 1 and an offset of 0.1 this gives -0.2, and the resting x
    // below gives 0.9.
    handlerWidePosX = trackWidth - 2 * handleWidth - 2 * std::abs(handlerOffsetX);
    handlerSmallPosX = trackWidth - handleWidth - handlerOffsetX;
    bgFront->SetTint(frontBgColor);
    bgFront->Owner().SetActive(showOffScaleTween);
    handlerSmallSize = handler->Size();
    handlerWideSize = handlerSmallSize * Vec2(kStretch, 1);
}

void IOSSwitch::ChooseCamera() {
    if (useOnOverlay) {
        cam = Scene::TopOverlayCamera();
        Debugger::Assert(cam != nullptr, "You don't have Overlay Camera.");
    } else if (Scene::IsPopupOpen()) {
        cam = Scene::PopupCamera();
    } else if (Scene::CurrentScene()) {
        cam = Scene::SceneCamera();
    }
}

void IOSSwitch::OnEnable() {
    if (uiItem) uiItem->OnDown.Subscribe(*this, &IOSSwitch::ButtonDown);
    if (uiItem && canButtonBeHeldDown) {
        (useOnReleaseInsteadOfOnUp ? uiItem->OnRelease : uiItem->OnUp).Subscribe(*this, &IOSSwitch::ButtonUp);
    }
    // A stretch cut short by disabling must not leave the handle wide.
    Stop(kStretchRoutine);
    handler->SetSize(handlerSmallSize);
}

void IOSSwitch::ButtonDown() {
    isPressed = true;
    handler->SetSize(handlerSmallSize);
    Restart(kStretchRoutine, ScaleTween(handlerWideSize, handlerScaleTweenSec));
    AnimateBgFrontToDownSize(true);
}

void IOSSwitch::ButtonUp() {
    isPressed = false;
    startTouchPos.reset();
    FixHandlerColliderBounds();
    // Gives back the target that a drag took away, so that the next click switches again.
    handler->Owner().Get<Kit2dUIItem>().sendMessageTarget = Owner();
    // With the default of 0.05 seconds the way back takes 0.4.
    Restart(kStretchRoutine, ScaleTween(handlerSmallSize, handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE));
    if (handlerScaleTweenSec <= 0) RestHandler();
    // When on, the front plate stays shrunk to nothing.
    if (!isOn) AnimateBgFrontToDownSize(false);
}

void IOSSwitch::OnFrame() {
    if (!isPressed) return;
    // A switch that is not told of the release must not go on following the pointer.
    if (!Input::IsHeld() && !Input::WasReleased()) return ButtonUp();
    // Asked in every frame of the press, so a state refused during a slide is taken up when the
    // slide is over.
    if (const std::optional<bool> wanted = GetSwitchState()) SetIsOn(*wanted);
}

std::optional<bool> IOSSwitch::GetSwitchState() {
    if (!cam) ChooseCamera();
    if (!cam) return std::nullopt;
    const Vec2 pointer = cam->ScreenToWorld(Input::Pointer());
    // Taken in the first frame of the press that has a camera; ButtonUp clears it for the next
    // one.
    if (!startTouchPos) startTouchPos = pointer;
    const float middle = Owner().Position().x;
    // The side of the middle counts, not the direction. With the middle at 0 and a start at -0.5,
    // a pointer at -0.1 has moved far enough but still asks for "off"; at 0.1 it asks for "on".
    if (std::abs(pointer.x - startTouchPos->x) <= kLeastDrag || pointer.x == middle) return std::nullopt;

    // The click that ends this drag must not switch back.
    handler->Owner().Get<Kit2dUIItem>().sendMessageTarget = nullptr;
    return pointer.x > middle;
}

void IOSSwitch::SetIsOn(bool value) {
    if (!tweener.IsRunning() && value != isOn) Switch();
}

void IOSSwitch::InitWithOnState(bool enable) {
    // SetIsOn ignores calls during a slide, so a running one is finished first.
    tweener.Complete();
    // Pretends the opposite state, so that SetIsOn sees a difference and places the handle even if
    // the state was already right.
    isOn = !enable;
    SetIsOn(enable);
    AnimateBgFrontToDownSize(enable);
    Tweens::Complete(kSlideId);
}

void IOSSwitch::Switch() {
    isOn = !isOn;
    AnimateSwitchHandler();
    // During a press the front plate is already shrunk, and ButtonUp settles it by the final
    // state.
    if (!isPressed) AnimateBgFrontToDownSize(isOn);
}

void IOSSwitch::AnimateBgFrontToDownSize(bool state) {
    if (!showOffScaleTween) return;
    Tweens::Kill(bgFront->Owner());
    bgFront->Owner().Tween().Scale(state ? 0.0f : 1.0f, kFrontSeconds);
}

void IOSSwitch::AnimateSwitchHandler() {
    tweener.Kill();
    // The sign looks reversed because the old pivot still applies: sliding to "on", the left edge
    // goes from -0.9 to -0.2. RestHandler then puts the right edge at 0.9.
    const Vec3 goal{isOn ? handlerWidePosX : -handlerWidePosX, handlerPos.y, handlerPos.z};
    tweener = handler->Owner().Tween().LocalPosition(goal, handlerMovingTweenSec).Ease(Ease::InOutQuad).Id(kSlideId);
    tweener.OnStart([this] { FixHandlerColliderBounds(); }).OnComplete([this] { RestHandler(); });
    bgBack->Tween().Tint(isOn ? bgBackOnColor : bgBackOffColor, ANIMATION_SEC).Ease(Ease::InOutQuad);
}

void IOSSwitch::RestHandler() {
    handler->SetPivot(isOn ? Align::Right : Align::Left);
    handler->Owner().SetLocalPosition({isOn ? handlerSmallPosX : -handlerSmallPosX, handlerPos.y, handlerPos.z});
    FixHandlerColliderBounds();
}

void IOSSwitch::FixHandlerColliderBounds() {
    Node& node = handler->Owner();
    auto& box = node.Get<HitBox>();
    // The centre is relative to the node. A handle of width 1 with its left edge on the node gives
    // 0.5, and with its right edge there -0.5.
    box.center = {handler->Bounds().Center() - Vec2(node.Position()), box.center.z};
    // The item puts its box back to what it remembers after every press.
    if (!isPressed) node.Get<Kit2dUIItem>().UpdateDefaultColliderSize();
}

Routine IOSSwitch::ScaleTween(Vec2 tweenTargetScale, float seconds) {
    const Vec2 start = handler->Size();
    co_await Kit2dUITime::CoRamp(seconds, [&](float t) { handler->SetSize(Lerp(start, tweenTargetScale, t)); });
    // The way back targets the small size, so the nesting stops after one step.
    if (!canButtonBeHeldDown && tweenTargetScale != handlerSmallSize) co_await ScaleTween(handlerSmallSize, seconds);
}
