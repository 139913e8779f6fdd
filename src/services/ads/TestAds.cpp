/*
 * Wires four buttons to the ads manager and reveals a marker when an interstitial or a video
 * reports back. Nothing here hides a marker again, so it stays visible after its first result.
 */
#include "services/ads/TestAds.h"

#include "services/ads/AdsManager.h"

namespace Quentara {
namespace {

void Reveal(const Ref<Node>& marker) {
    if (marker) marker->SetActive(true);
}

}  // namespace

void TestAds::Describe(ClassTable& table) const {
    table.Method("LoadShowFull", &TestAds::LoadShowFull);
}

void TestAds::OnStart() {
    btnShowBanner->onClick.Subscribe(*this, [] { AdsManager::Ins->ShowBanner(); });
    btnHideBanner->onClick.Subscribe(*this, [] { AdsManager::Ins->HideBanner(); });
    btnShowFull->onClick.Subscribe(
        *this, [this] { AdsManager::Ins->ShowInterstitial([marker = completeFull] { Reveal(marker); }); });
    // The ad's callback carries its own copy of the markers and not `this`, since the screen may
    // be closed before the ad reports back.
    btnShowVideo->onClick.Subscribe(*this, [this] {
        AdsManager::Ins->ShowRewardedVideo(
            [markers = completeVideo](bool isRewarded) { Reveal(markers[isRewarded ? 0 : 1]); });
    });
}

void TestAds::LoadShowFull() {
    AdsManager::Ins->RequestInterstitial();
}

}  // namespace Quentara
