// How the stand-ins keep their promise to answer in a later frame.
#pragma once

#include <functional>

#include "engine/world/World.h"

namespace device {

// Runs the call at the start of the next frame, unless its owner is gone by then.
inline void Later(const engine::Object& owner, std::function<void()> call) {
    engine::World::Get().Post([alive = engine::Ref<const engine::Object>(owner), call = std::move(call)] {
        if (alive) call();
    });
}

}  // namespace device
