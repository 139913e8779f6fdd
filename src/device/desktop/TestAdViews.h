// What the desktop's ad services put on the screen: cards for invented games, marked as test ads.
#pragma once

#include <functional>

#include "device/desktop/Sheet.h"

namespace device {

struct TestAdCard {
    // A rewarded card counts three seconds down; it can be closed at any time.
    bool isRewarded = false;
    std::function<void()> onClick;
    // Called once; with false when a countdown was cut short.
    std::function<void(bool isWatched)> onDismiss;
};

// The modal sheet "TestAd".
Sheet ShowTestAdCard(TestAdCard card);

// The root "TestBanner": a strip along the bottom of the screen, switched off.
engine::Node& BuildTestBanner(std::function<void()> onClick);

}  // namespace device
