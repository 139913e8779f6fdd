/*
 * Turns touches or the mouse into presses on items. Each frame sorts the cameras, reads the input
 * and sends every accepted touch through Route, which finds the item under it and calls the item's
 * press, update and release steps. A slot holds the item that owns a press: one slot in single
 * mode, one per finger in multi-touch mode. Cameras are kept in a static list, so they can
 * register before a manager exists.
 */
#include "ui/touch/Kit2dUIManager.h"

#include <algorithm>

#include "core/toolkit/TWTool.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"
#include "ui/touch/Kit2dUICamera.h"
#include "ui/touch/Kit2dUIItem.h"
#include "ui/touch/Kit2dUITime.h"

using engine::Touch;

namespace {

constexpr int kMouseFingerId = 9999;

void CancelPress(Ref<Kit2dUIItem>& pressed) {
    // The slot is emptied before the item is told, so listeners already see no press.
    if (Kit2dUIItem* item = std::exchange(pressed, nullptr)) item->Cancel();
}

}  // namespace

Kit2dUIManager& Kit2dUIManager::Instance() {
    // A manager already placed in the world is preferred to a new one.
    if (!instance) instance = World::Get().Find<Kit2dUIManager>();
    if (!instance) instance = Node::Create("Kit2dUIManager").Add<Kit2dUIManager>();
    return *instance;
}

void Kit2dUIManager::RegisterCamera(Kit2dUICamera& camera) {
    allCameras.emplace_back(camera);
}

void Kit2dUIManager::UnregisterCamera(Kit2dUICamera& camera) {
    // Also sweeps out references whose camera is gone.
    std::erase_if(allCameras, [&](const Kit2dUICamera* listed) { return !listed || listed == &camera; });
}

void Kit2dUIManager::OnWake() {
    if (instance && instance != this) {
        Log::Info("Discarding a second Kit2dUIManager.");
        DestroyComponent();
        return;
    }
    instance = this;
    Owner().KeepAcrossStages();
    if (!Owner().Children().empty()) Log::Error("Nothing may be attached under Kit2dUIManager: it outlives stages.");
}

void Kit2dUIManager::OnStart() {
    Start(CoMeasureThresholds());
}

// The manager can start before any stage has brought a main camera.
Routine Kit2dUIManager::CoMeasureThresholds() {
    co_await Until([] { return Camera::Main() != nullptr; });
    // If a millimetre is 0.02 world units, boxes grow by 0.18 and scrolling begins at 0.02. Until
    // this has run both thresholds are 0 and pressed boxes keep their width and height.
    const float millimeter = TWTool::ConvertMillimeterToWorldLength(Camera::Main(), 1);
    buttonExpandThreshold = millimeter * BUTTON_EXPAND_THRESHOLD_MILLIMETER;
    scrollBeginThreshold = millimeter * SCROLL_BEGIN_THRESHOLD_MILLIMETER;
    PIXEL_TO_MILLIMETER = TWTool::ConvertPixelToMillimeter(Camera::Main(), 1);
    if (buttonExpandThreshold == 0) {
        Log::Error("buttonExpandThreshold is " + text::FromFloat(buttonExpandThreshold) +
                   ", make sure your mainCamera is properly set");
    }
}

void Kit2dUIManager::OnFrame() {
    // While time stands still or input is off nothing is read, so a held press stays as it is
    // until frames are handled again.
    if (instance != this || Time::Scale() <= 0 || !inputEnabled) return;
    SortCameras();
    if (useMultiTouch) {
        CheckMultiTouchInputs();
    } else {
        CheckInputs();
    }
    // A running message holds back only this event. Routing goes on, and the items drop their own
    // messages.
    if (!Kit2dUIItem::IsExcuteButton()) OnInputUpdate();
}

void Kit2dUIManager::SortCameras() {
    // Sorted as a copy, so `allCameras` keeps the order of enabling, which settles equal depths.
    sortedCameras = allCameras;
    std::erase_if(sortedCameras, [](const Kit2dUICamera* marker) { return !marker; });
    // Of equal depths the one enabled last comes first, as it is drawn on top.
    std::ranges::stable_sort(sortedCameras, {}, [](const Kit2dUICamera* marker) { return marker->HostCamera().depth; });
    // Cameras A, B and C, enabled in that order with depths 0, 1 and 1, end up as C, B, A.
    std::ranges::reverse(sortedCameras);
}

void Kit2dUIManager::CheckInputs() {
    const bool readsTouches = Input::IsMultiTouchEnabled() && !Input::Touches().empty();
    const std::optional<Touch> touch = readsTouches ? ReadTouch() : ReadMouse();
    // The finger or button vanished without an ending touch, so the press ends without a click.
    if (!touch) return CancelPress(pressedUIItem);

    Route(*touch, pressedUIItem);
    if (touch->phase == TouchPhase::Began) {
        // Remembered for the following frames: ReadTouch recognises the finger by it, and
        // ReadMouse measures movement from it.
        firstPressedUIItemTouch = *touch;
        OnAnyPress();
    }
}

void Kit2dUIManager::CheckMultiTouchInputs() {
    const std::vector<Touch> touches = Input::Touches();
    const auto isPressing = [&](const Kit2dUIItem* item, const Touch& touch) {
        return item && item->Touch().fingerId == touch.fingerId;
    };
    for (Ref<Kit2dUIItem>& pressed : pressedUIItems) {
        // The slot's finger is no longer reported. Empty slots pass this test too, and cancelling
        // them does nothing.
        if (std::ranges::none_of(touches, [&](const Touch& touch) { return isPressing(pressed, touch); })) {
            CancelPress(pressed);
        }
    }
    for (const Touch& touch : touches) {
        auto slot = std::ranges::find_if(pressedUIItems, [&](const auto& item) { return isPressing(item, touch); });
        // A finger without a slot tries the first free one. With all five taken it is ignored.
        if (slot == pressedUIItems.end()) slot = std::ranges::find_if(pressedUIItems, std::logical_not());
        if (slot != pressedUIItems.end()) Route(touch, *slot);
    }
    // Once a frame, however many fingers came down.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) OnAnyPress();
}

// A new finger comes before the one that holds the press.
std::optional<Touch> Kit2dUIManager::ReadTouch() const {
    std::optional<Touch> primary;
    std::optional<Touch> secondary;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            primary = touch;
        } else if (pressedUIItem && touch.fingerId == firstPressedUIItemTouch.fingerId) {
            secondary = touch;
        }
    }
    // Other fingers are left out, and without either the caller cancels the press.
    return primary ? primary : secondary;
}

std::optional<Touch> Kit2dUIManager::ReadMouse() const {
    Touch touch{.fingerId = kMouseFingerId, .position = Input::Pointer()};
    if (Input::WasPressed()) return touch;
    if (!Input::IsHeld() && !Input::WasReleased()) return std::nullopt;

    if (pressedUIItem) touch.delta = firstPressedUIItemTouch.position - touch.position;
    touch.deltaTime = Kit2dUITime::DeltaTime();
    touch.phase = touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    // Set last, so that letting go ends the press even in a frame with movement.
    if (Input::WasReleased()) touch.phase = TouchPhase::Ended;
    return touch;
}

// The first camera that hits any box decides, which is how curtains and backdrops swallow touches. A camera that draws
// into a part of the screen only is not touched beside it.
Kit2dUIItem* Kit2dUIManager::RaycastForUIItem(Vec2 screenPoint) const {
    for (const Kit2dUICamera* marker : sortedCameras) {
        if (!marker->HostCamera().Covers(screenPoint)) continue;
        const Vec2 point = marker->HostCamera().ScreenToWorld(screenPoint);
        // A layer must be seen by the camera and allowed by both its marker and the manager.
        const std::vector<HitBox*> hits = Collision::Ray(point, marker->FilteredMask() & raycastLayerMask);
        // A box without an item gives null, and the cameras below are still not asked.
        if (!hits.empty()) return hits.front()->Owner().Find<Kit2dUIItem>();
    }
    return nullptr;
}

void Kit2dUIManager::Route(const Touch& touch, Ref<Kit2dUIItem>& pressed) {
    if (touch.phase == TouchPhase::Canceled) return CancelPress(pressed);
    Kit2dUIItem* item = pressed;
    // A finger that came down on nothing cannot pick up an item by sliding onto it.
    if (!item && touch.phase != TouchPhase::Began) return;
    Kit2dUIItem* hit = RaycastForUIItem(touch.position);

    if (touch.phase == TouchPhase::Began) {
        // The old item learns first where the new finger is. If that is outside it, it goes up
        // here, and the release that follows gives it no click.
        if (item) item->CurrentOverUIItem(hit);
        if (item && item != hit) item->Release();
        // Set before the press, so that listeners see the new item as the pressed one.
        pressed = hit;
        if (hit) hit->Press(touch);
        return;
    }
    item->UpdateTouch(touch);
    // A finger that has left the item lifts it here, before an ending touch is handled, so letting
    // go outside does not click it.
    pressed = item->CurrentOverUIItem(hit);
    if (touch.phase == TouchPhase::Ended) {
        pressed = nullptr;
        // Starts at the item that held the press, not at the new holder, so that everything from
        // there up gets its box back and its release.
        item->Release();
    }
}

Camera* Kit2dUIManager::GetUICameraForControl(const Node& control) const {
    // Goes by the order of enabling, not by depth: the first camera that can touch the control's
    // layer wins.
    for (const Kit2dUICamera* marker : allCameras) {
        if (marker && (marker->FilteredMask() & MaskOf(control.Layer()))) return &marker->HostCamera();
    }
    Log::Error("Unable to find UI camera for " + control.Name());
    return nullptr;
}

void Kit2dUIManager::OverrideClearAllChildrenPresses(Kit2dUIItem& item) {
    const auto handOver = [&item](Ref<Kit2dUIItem>& pressed) {
        // Pressed items below `item` go up without a click of their own. Empty slots fail the test
        // and stay empty.
        if (item.CheckIsUIItemChildOfMe(pressed)) pressed = pressed->CurrentOverUIItem(&item);
    };
    if (useMultiTouch) {
        std::ranges::for_each(pressedUIItems, handOver);
    } else {
        handOver(pressedUIItem);
    }
}

void Kit2dUIManager::RegisterScrollableArea(Kit2dUIScrollableArea& area) {
    // Removed first, so that an area registered twice is listed once.
    UnRegisterScrollableArea(area);
    scrollableAreas.emplace_back(area);
}

bool Kit2dUIManager::UnRegisterScrollableArea(Kit2dUIScrollableArea& area) {
    return std::erase_if(scrollableAreas, [&](const Kit2dUIScrollableArea* listed) { return listed == &area; }) > 0;
}

bool Kit2dUIManager::IsalreadyScrolling(const Kit2dUIScrollableArea& area) const {
    return std::ranges::any_of(scrollableAreas, [&](const Kit2dUIScrollableArea* listed) {
        // The asking area does not count, so it may ask while it is moving itself.
        return listed && listed != &area && listed->IsMovingScroll();
    });
}
