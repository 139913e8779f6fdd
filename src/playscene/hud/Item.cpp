/*
 * Switches the parts of a booster button to match its state. A lock overrides the rest, unlimited
 * use hides the count, and an owned count of zero or less turns into the plus.
 */
#include "playscene/hud/Item.h"

void Item::SetItemActive(bool /*isActive*/, bool isUnlock, bool isUnlimit, int ownedCount) {
    const bool isCounted = isUnlock && !isUnlimit;
    itemLock->SetActive(!isUnlock);
    item->Owner().SetActive(isUnlock);
    itemBg->Owner().SetActive(isUnlock);
    itemUnlimit->Owner().SetActive(isUnlock && isUnlimit);
    itemPlus->Owner().SetActive(isCounted && ownedCount <= 0);
    itemCountBg->SetActive(isCounted && ownedCount > 0);
    if (itemCountBg->IsActiveSelf()) itemCount->SetText(std::to_string(ownedCount));
}

// The picture and its background are only retinted; whether they are active stays as
// SetItemActive() left it.
void Item::SetBooster() {
    item->SetTint(Color::White());
    itemBg->SetTint(Color::White());
    itemLock->SetActive(false);
    itemPlus->Owner().SetActive(false);
    itemCountBg->SetActive(false);
}
