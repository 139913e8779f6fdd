// Walks through the desktop's ad and purchase sheets with real taps. Each waits for its sheet, fails the test when none
// comes, and returns once the game has had its answer.
#pragma once

#include "support/Game.h"

// Sits through a rewarded video, or closes it before the reward.
void WatchVideo(Game& game);
void SkipVideo(Game& game);
void CloseInterstitial(Game& game);

void ConfirmPurchase(Game& game);
void CancelPurchase(Game& game);

// For a GameSetup's `deviceJson`: a device on which no ad ever loads, so that none gets in a test's way.
inline constexpr const char* kNoAdsDevice = R"({"failures": ["ads", "fallbackAds"]})";
