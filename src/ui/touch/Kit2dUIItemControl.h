// The base of components that react to a touch item.
#pragma once

#include "ui/touch/Kit2dUIItem.h"

class Kit2dUIItemControl : public Component {
public:
    Ref<Kit2dUIItem> uiItem;

protected:
    // Ends this component's subscriptions to the item's four plain events.
    void OnDisable() override {
        if (!uiItem) return;
        for (Event<>* event : {&uiItem->OnDown, &uiItem->OnUp, &uiItem->OnClick, &uiItem->OnRelease}) {
            event->Unsubscribe(*this);
        }
    }
};
