#pragma once

#include "engine/Vocabulary.h"

// The face of one booster button: locked, free without limit, an owned count, an offer to buy, or charged.
class Item : public Component {
public:
    // The face does not depend on `isActive`.
    void SetItemActive(bool isActive, bool isUnlock, bool isUnlimit, int ownedCount);
    void SetBooster();

    Ref<Sprite> item;
    Ref<Sprite> itemBg;
    Ref<Sprite> itemPlus;
    Ref<Sprite> itemUnlimit;
    Ref<Label> itemCount;
    Ref<Node> itemLock;
    Ref<Node> itemCountBg;
};
