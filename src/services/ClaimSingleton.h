// For the services of which the first to wake lives for the whole run.
#pragma once

#include "engine/world/Node.h"

// Makes `service` the one in `slot` and keeps its node across stages. When another holds the slot, it destroys the
// node of `service` instead and answers false.
template <class T>
bool ClaimSingleton(engine::Ref<T>& slot, T& service) {
    if (slot && slot.Get() != &service) {
        service.SetEnabled(false);
        service.Owner().Destroy();
        return false;
    }
    slot = service;
    service.Owner().KeepAcrossStages();
    return true;
}
