#pragma once

#include "engine/base/Ref.h"

class AdManager;
class CoffrelContext;
class StelvarHelper;

namespace Tarnwell {

class PlatformContext;

// Where the platform-wide services find each other. Each writes itself into its slot when it wakes.
struct Context {
    static inline engine::Ref<PlatformContext> TWPlatform;
    static inline engine::Ref<CoffrelContext> Coffrel;
    // Stays empty: the analytics helper is reached through its static operations.
    static inline engine::Ref<StelvarHelper> Stelvar;
    static inline engine::Ref<::AdManager> AdManager;
};

}  // namespace Tarnwell
