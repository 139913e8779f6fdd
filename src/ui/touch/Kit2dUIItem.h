// A tappable thing: it sits on a node with a HitBox and is fed by Kit2dUIManager. An item inside another one (a button
// on a scrolled list) hands its presses up, and without hover it waits for a still finger before it goes down.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class Kit2dUIItem : public Component {
public:
    static constexpr float DELAYED_PRESS_THRESHOLD = 0.05f;

    // Gets the messages, with the item as their argument. A name beginning with "CoOn" runs as a routine on
    // `sendMessageTargetComponent`, and blocks every other message and the back key until it ends.
    Ref<Node> sendMessageTarget;
    Ref<Component> sendMessageTargetComponent;
    std::string SendMessageOnDownMethodName;
    std::string SendMessageOnUpMethodName;
    std::string SendMessageOnClickMethodName;
    std::string SendMessageOnReleaseMethodName;

    bool registerPressFromChildren = false;
    // The touch box grows while pressed, and a finger that comes back presses again.
    bool isHoverEnabled = true;

    Event<> OnDown, OnUp, OnClick, OnRelease;
    Event<Kit2dUIItem&> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem;

    static bool IsExcuteButton() { return isExcuteButton; }
    static void SetIsExcuteButton(bool value) { isExcuteButton = value; }

    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool value) { isPressed = value; }
    const engine::Touch& Touch() const { return touch; }

    Kit2dUIItem* ParentUIItem() const { return parentUIItem; }
    void ManuallySetParent(Kit2dUIItem* item) { parentUIItem = item; }
    void RemoveParent() { parentUIItem = nullptr; }
    void UpdateParent();
    void InternalSetIsChildOfAnotherUIItem(bool state) { isChildOfAnotherUIItem = state; }
    bool CheckIsUIItemChildOfMe(const Kit2dUIItem* item) const;

    void SimulateClick();
    // Scales the pressed touch box.
    void SetColliderSize(float rate);
    // Call after changing the HitBox of an item that has woken.
    void UpdateDefaultColliderSize();

    // For the manager.
    bool Press(const engine::Touch& newTouch, Kit2dUIItem* sentFromChild = nullptr);
    void UpdateTouch(const engine::Touch& newTouch);
    // Gives the item that keeps the press.
    Kit2dUIItem* CurrentOverUIItem(Kit2dUIItem* overUIItem);
    void Release();
    // A release without a click.
    void Cancel();

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;
    void OnStart() override;

private:
    void DownUIItem(bool updateCollider);
    void UpUIItem(bool updateCollider, const Kit2dUIItem* upRoot);
    void Announce(const Event<>& plain, const Event<Kit2dUIItem&>& withItem, const std::string& methodName);
    bool IsWaitingForStillFinger() const;
    HitBox* ExpandingBox() const;
    void BeginTracking();
    void EndTracking();
    void DoSendMessage(const std::string& methodName);
    static Routine CoSendMessage(Ref<Kit2dUIItem> item, std::string methodName);

    static inline bool isExcuteButton = false;

    bool isChildOfAnotherUIItem = false;
    bool isPressed = false;
    engine::Touch touch;
    Ref<Kit2dUIItem> parentUIItem;
    Vec3 colliderCenter{0};
    Vec3 colliderSize{0};
    Vec3 colliderDownSize{0};
    float stationarySec = 0;
};
