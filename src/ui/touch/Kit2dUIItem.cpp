/*
 * Turns the touches that the manager feeds in into down, up, click and release, for an item and
 * the chain of parents above it. Press starts a touch, UpdateTouch and CurrentOverUIItem follow
 * it, and Release or Cancel ends it. Each step is announced to both events and then sent as a
 * message. The pressed flag drives it all: climbing the chain stops where the flag already has the
 * wanted value, which keeps a step from being announced twice.
 */
#include "ui/touch/Kit2dUIItem.h"

#include "core/toolkit/TaskManager.h"
#include "ui/touch/Kit2dUIManager.h"
#include "ui/touch/Kit2dUITime.h"

namespace {

// A grown touch box lies this much in front of its neighbours.
constexpr float kPressedLift = 0.1f;
// Measured on each touch update, not over the whole press: at 0.1 mm per pixel, a move of 8 pixels
// is still and one of 12 is not.
constexpr float kStillMillimeters = 1;

bool IsStill(const engine::Touch& touch) {
    return touch.phase == TouchPhase::Stationary ||
           (touch.phase == TouchPhase::Moved &&
            glm::length(touch.delta) * Kit2dUIManager::PIXEL_TO_MILLIMETER < kStillMillimeters);
}

Component* FindReceiver(const Node& target, const std::string& methodName) {
    for (const auto& component : target.Components()) {
        if (component->Class().methods.contains(methodName)) return component.get();
    }
    return nullptr;
}

}  // namespace

void Kit2dUIItem::Describe(ClassTable& table) const {
    table.Method("SimulateClick", &Kit2dUIItem::SimulateClick).Property("IsPressed", &Kit2dUIItem::isPressed);
}

void Kit2dUIItem::OnWake() {
    if (isChildOfAnotherUIItem) UpdateParent();
    UpdateDefaultColliderSize();
}

void Kit2dUIItem::OnStart() {
    Kit2dUIManager::Instance();
    // A row that was built apart has been put into its list by now.
    if (isChildOfAnotherUIItem && !parentUIItem) UpdateParent();
}

void Kit2dUIItem::UpdateParent() {
    // The search starts at the parent node, so the item does not find itself.
    parentUIItem = Owner().Parent() ? Owner().Parent()->FindAbove<Kit2dUIItem>() : nullptr;
}

bool Kit2dUIItem::CheckIsUIItemChildOfMe(const Kit2dUIItem* item) const {
    while (item && item != this) item = item->parentUIItem;
    // The item counts as its own child, and null as nobody's.
    return item != nullptr;
}

bool Kit2dUIItem::Press(const engine::Touch& newTouch, Kit2dUIItem* sentFromChild) {
    if (isPressed) return false;
    // Parents can go down together with this item, and their listeners read the touch.
    for (Kit2dUIItem* item = this; item; item = item->parentUIItem) item->touch = newTouch;

    if ((registerPressFromChildren || !sentFromChild) && IsEnabled()) {
        if (!isChildOfAnotherUIItem || isHoverEnabled) {
            DownUIItem(true);
        } else {
            // Marked as pressed without announcing down. UpdateTouch does that once the finger has
            // rested; a tap that ends sooner still gives up and click from Release.
            isPressed = true;
            stationarySec = 0;
        }
    }
    if (parentUIItem) parentUIItem->Press(newTouch, this);
    return true;
}

bool Kit2dUIItem::IsWaitingForStillFinger() const {
    return IsEnabled() && isPressed && isChildOfAnotherUIItem && !isHoverEnabled &&
           stationarySec < DELAYED_PRESS_THRESHOLD;
}

void Kit2dUIItem::UpdateTouch(const engine::Touch& newTouch) {
    if (IsWaitingForStillFinger()) {
        // Any real movement starts the count again. With frames of 0.02 s, the third still one in
        // a row reaches 0.06 and passes the threshold.
        stationarySec = IsStill(newTouch) ? stationarySec + Kit2dUITime::DeltaTime() : 0;
        if (stationarySec >= DELAYED_PRESS_THRESHOLD) {
            // DownUIItem skips an item that is already pressed, so the silent mark has to go
            // first.
            isPressed = false;
            DownUIItem(true);
        }
    }
    touch = newTouch;
    if (parentUIItem) parentUIItem->UpdateTouch(newTouch);
}

// Follows the finger to `overUIItem`, which may be null. A pressed item stays down while the
// finger is on it or on one of its children; otherwise it goes up, together with its pressed
// parents as far as the one that takes over.
Kit2dUIItem* Kit2dUIItem::CurrentOverUIItem(Kit2dUIItem* overUIItem) {
    Kit2dUIItem* holder = this;
    if (overUIItem == this) {
        if (!isPressed && isHoverEnabled && IsEnabled()) DownUIItem(false);
    } else if (!isPressed) {
        if (parentUIItem) holder = parentUIItem->CurrentOverUIItem(overUIItem);
    } else if (!CheckIsUIItemChildOfMe(overUIItem)) {
        holder = parentUIItem ? parentUIItem->CurrentOverUIItem(overUIItem) : nullptr;
        UpUIItem(false, holder);
    }
    // An item with hover keeps the press even after going up, so that it can go down again when
    // the finger returns.
    return isHoverEnabled ? this : holder;
}

void Kit2dUIItem::Release() {
    for (Kit2dUIItem* item = this; item; item = item->parentUIItem) {
        item->EndTracking();
        if (item->isPressed) {
            // This also raises the pressed parents directly above, so they get up and release but
            // no click: the lowest pressed item takes it.
            item->UpUIItem(false, nullptr);
            item->Announce(item->OnClick, item->OnClickUIItem, item->SendMessageOnClickMethodName);
        }
        item->Announce(item->OnRelease, item->OnReleaseUIItem, item->SendMessageOnReleaseMethodName);
    }
}

void Kit2dUIItem::Cancel() {
    // Null lies on no item, so everything pressed in the chain goes up here and Release finds
    // nothing left to click.
    CurrentOverUIItem(nullptr);
    Release();
}

void Kit2dUIItem::SimulateClick() {
    BeginTracking();
    Announce(OnDown, OnDownUIItem, SendMessageOnDownMethodName);
    EndTracking();
    Announce(OnUp, OnUpUIItem, SendMessageOnUpMethodName);
    Announce(OnClick, OnClickUIItem, SendMessageOnClickMethodName);
    Announce(OnRelease, OnReleaseUIItem, SendMessageOnReleaseMethodName);
}

void Kit2dUIItem::DownUIItem(bool updateCollider) {
    for (Kit2dUIItem* item = this; item && !item->isPressed; item = item->parentUIItem) {
        item->isPressed = true;
        if (updateCollider) item->BeginTracking();
        item->Announce(item->OnDown, item->OnDownUIItem, item->SendMessageOnDownMethodName);
    }
}

void Kit2dUIItem::UpUIItem(bool updateCollider, const Kit2dUIItem* upRoot) {
    // `upRoot` keeps its press; null lets the climb run to the first item that is not pressed.
    for (Kit2dUIItem* item = this; item && item != upRoot && item->isPressed; item = item->parentUIItem) {
        item->isPressed = false;
        if (updateCollider) item->EndTracking();
        item->Announce(item->OnUp, item->OnUpUIItem, item->SendMessageOnUpMethodName);
    }
}

void Kit2dUIItem::Announce(const Event<>& plain, const Event<Kit2dUIItem&>& withItem, const std::string& methodName) {
    plain();
    withItem(*this);
    DoSendMessage(methodName);
}

HitBox* Kit2dUIItem::ExpandingBox() const {
    return isHoverEnabled ? Owner().Find<HitBox>() : nullptr;
}

void Kit2dUIItem::BeginTracking() {
    HitBox* box = ExpandingBox();
    if (!box) return;
    // Width and height grow by twice the threshold, and depth stays: at a threshold of 0.1, a box
    // of 1 by 0.5 becomes 1.2 by 0.7.
    box->size += Vec3(Vec2(2 * Kit2dUIManager::buttonExpandThreshold), 0);
    box->center.z -= kPressedLift;
    colliderDownSize = box->size;
}

void Kit2dUIItem::EndTracking() {
    HitBox* box = ExpandingBox();
    if (!box) return;
    box->center = colliderCenter;
    box->size = colliderDownSize = colliderSize;
}

void Kit2dUIItem::SetColliderSize(float rate) {
    // Scales the stored pressed size, not the current one, so repeated calls do not add up.
    if (HitBox* box = ExpandingBox()) box->size = {Vec2(colliderDownSize) * rate, box->size.z};
}

void Kit2dUIItem::UpdateDefaultColliderSize() {
    const HitBox* box = Owner().Find<HitBox>();
    if (!box) return;
    // EndTracking restores exactly these values, so they must be taken while the box is not grown.
    colliderCenter = box->center;
    colliderSize = colliderDownSize = box->size;
}

void Kit2dUIItem::DoSendMessage(const std::string& methodName) {
    // While another message runs, this one is dropped, not queued. The events have already fired
    // by then.
    if (!sendMessageTarget || methodName.empty() || isExcuteButton) return;
    TaskManager::StartRoutine(CoSendMessage(this, methodName));
}

// The name is taken by value because the routine can outlive the call that started it.
Routine Kit2dUIItem::CoSendMessage(Ref<Kit2dUIItem> item, std::string methodName) {
    // However this routine ends, the other buttons and the back key must work again.
    struct Execution {
        Execution() { isExcuteButton = true; }
        ~Execution() { isExcuteButton = false; }
    } execution;

    Component* host = item->sendMessageTargetComponent;
    if (!host) host = FindReceiver(*item->sendMessageTarget, methodName);
    if (host && methodName.starts_with("CoOn")) {
        // Waiting here keeps `execution` alive, and with it the block, until the called routine
        // ends.
        co_await host->Receive(methodName).routine;
    } else {
        item->sendMessageTarget->Send(methodName, item);
    }
}
