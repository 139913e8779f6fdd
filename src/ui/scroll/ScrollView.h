// A carousel of items under one root, dragged through the HitBox on this node and snapped to an item on release. It
// reads the pointer itself, apart from the touch manager.
#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"

class ScrollView : public Component {
public:
    // The main camera when not set.
    Ref<Camera> viewCamera;
    bool haveExpendSlot = false;
    // A direct child at scale 1, and its direct children in order.
    Ref<Node> itemRoot;
    std::vector<Ref<Node>> items;
    // How far a drag goes before it scrolls.
    float margin = 0;
    float scrollSensitivity = 1;
    // Divides the snap's time; with 0 or less it is instant.
    float bounceBackSpeed = 1;
    // The share of a step that a drag must exceed to move on.
    float bounceBackRate = 0.25f;
    Vec2 defaultDirection{1, 0};

    // Gets the messages, with this node as their argument.
    Ref<Node> targetObject;
    std::string messageScrollBegin;
    std::string messageScroll;
    std::string messageScrollEnd;
    Event<ScrollView&> onScrollBegin, onScroll, onScrollEnd;

    int GetScrollIndex() const { return currentIndex; }
    void SetScrollIndex(int index, float time);

protected:
    void OnWake() override;
    void OnStart() override { SetScrollIndex(currentIndex, 0); }

private:
    void OnFrame() override;
    bool IsPointerOnView() const;
    Vec2 Pointer() const { return viewCamera->ScreenToWorld(Input::Pointer()); }
    Vec2 ItemPosition(int index) const { return items[index]->LocalPosition(); }
    int LastIndex() const { return std::max(0, static_cast<int>(items.size()) - 1); }
    void Press();
    void Drag();
    int NeighbourFor(Vec2 dragDirection) const;
    void Release();
    void AnchorDrag();
    void Report(const std::string& message, const Event<ScrollView&>& event);

    bool marginLock = true;
    int currentIndex = 0;
    // The neighbour that the drag heads for.
    int targetIndex = 0;
    Vec3 initPosition{0};
    Vec2 rootPosition{0};
    Vec2 downPosition{0};
    Vec2 currentPosition{0};
    bool buttonDown = false;
};
