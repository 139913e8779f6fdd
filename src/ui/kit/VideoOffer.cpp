/*
 * Plays rewarded videos and logs the steps of an offer. Play() checks the network first, then
 * locks the screens until the video's callback unlocks them.
 */
#include "ui/kit/VideoOffer.h"

#include "device/Device.h"
#include "services/ads/RewardVideoAd.h"
#include "services/diagnostics/StelvarHelper.h"
#include "ui/scene/Scene.h"

bool VideoOffer::Decide(const std::string& place, bool isOffered) {
    LogStep(place, isOffered ? "Show" : "Hide");
    return isOffered;
}

bool VideoOffer::Play(const std::string& place, const Object& owner, std::function<void(bool)> onClosed,
                      Offline offline) {
    if (!device::Device::Get().config.online) {
        // The two alert cases differ only in whether the popup opens before or after the event is
        // logged.
        if (offline == Offline::AlertThenLog) Scene::ShowPopup("AlertPopup");
        LogStep(place, "Fail");
        if (offline == Offline::LogThenAlert) Scene::ShowPopup("AlertPopup");
        return false;
    }
    Scene::Lock();
    LogStep(place, "Impression");
    // The callback can outlive this call, so it holds its own copy of the place and a Ref to the
    // owner.
    RewardVideoAd::ShowVideo(
        [place, caller = Ref<const Object>(owner), onClosed = std::move(onClosed)](bool isRewarded) {
            Scene::Unlock();
            LogStep(place, isRewarded ? "Receive" : "Cancel");
            if (caller && onClosed) onClosed(isRewarded);
        });
    return true;
}

void VideoOffer::LogStep(const std::string& place, const std::string& step) {
    StelvarHelper::logEvent("RewardAds", place, step);
}
