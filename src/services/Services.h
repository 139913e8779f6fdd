// What the stages call to put the services into the world. Each adds one component, set up from the designers'
// settings, to a node that has not woken yet.
#pragma once

#include "engine/world/Node.h"

namespace Services {

// In the order in which they have to wake.
void AddLedger(engine::Node& node);
void AddAdsManager(engine::Node& node);
void AddPurchaseController(engine::Node& node);
void AddAdFacade(engine::Node& node);

// The list of the studio's other games. It contacts nobody unless the device's settings name a host.
void AddPromotionList(engine::Node& node);

// The screens that no menu leads to: "StoreHome", "StoreItemUi", "StoreFull" and "TestAds".
void RegisterTemplates();

}  // namespace Services
