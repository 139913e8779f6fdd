// Whenever its node is shown, the touch items in it pop up from nothing, row by row.
#pragma once

#include <vector>

#include "engine/Vocabulary.h"

class ChainPopBuilder : public Component {
public:
    // DOWN pops the top row first.
    enum class Y_DIRECTION { UP, DOWN };

    Y_DIRECTION direction = Y_DIRECTION::DOWN;
    float delaySecOnStart = 0;
    float popIntervalSec = 0.03f;
    // Items named like one of these are left alone.
    std::vector<Ref<Node>> ignoreList;

    // Collects the items and puts them in pop order.
    void Init();
    bool IsAscending() const { return direction != Y_DIRECTION::DOWN; }
    Routine AnimateChainPop();

protected:
    void OnWake() override { Init(); }
    void OnEnable() override { Start(AnimateChainPop()); }

private:
    struct Item {
        Ref<Node> node;
        // Recorded once, so that a pop that interrupts another cannot shrink the item for good.
        Vec3 restScale;
        // In the world, when it was collected.
        float height;
    };

    void GetKit2dUIItem(Node& node);
    void RemoveItemsByIgnoreList();
    void ArrangeItems(bool isAscending);
    bool IsSamePositionWithPrevItem(size_t index) const;
    static Tween MakeTweener(const Item& item);
    static void AnimateLikePudding(Node& node);

    std::vector<Item> items;
};
