// All running tweens, reached by id or by target. A node's tweens and those of its renderers have different targets.
#pragma once

#include <string_view>

#include "engine/base/Object.h"

namespace engine {

class Tweens {
public:
    static void Kill(std::string_view id);
    // Also takes the target's tweens out of other targets' sequences.
    static void Kill(const Object& target);
    static void Complete(std::string_view id);
    static void Complete(const Object& target);
    static void CompleteAll();

    static bool IsRunning(std::string_view id);
    static bool IsRunning(const Object& target);
    static int Count();
};

}  // namespace engine
