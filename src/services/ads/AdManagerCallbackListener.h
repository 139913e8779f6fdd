// The callbacks that a listener to one ad may set.
#pragma once

#include <functional>

namespace Tarnwell::Promotion {

struct AdManagerCallbackListener {
    std::function<void(bool)> OnAdLoad;
    std::function<void(bool)> OnAdClosed;
    std::function<void(bool)> OnRewarded;
    std::function<void()> OnAdShown;
};

}  // namespace Tarnwell::Promotion
