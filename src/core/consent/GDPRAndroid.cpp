/*
 * Hands one consent flag to four Java bridges, each created on first use and then reused.
 */
#include "core/consent/GDPRAndroid.h"

#include <optional>

#include "core/native/JavaObject.h"
#include "engine/base/Log.h"

namespace Tarnwell {

void GDPRAndroid::ConsentAgree(bool isAgreed) {
    struct Network {
        std::string name;
        std::string className;
        std::optional<Native::JavaObject> bridge = {};
    };
    // Static, so that the bridges outlive the call. The class names must match the plug-in's Java
    // classes exactly.
    static Network networks[] = {
        {"ChartBoost", "com.tarnwell.ads.ChartBoostGDPR"},
        {"AppLovin", "com.tarnwell.ads.AppLovinGDPR"},
        {"FallbackAds", "com.tarnwell.ads.FallbackAdsGDPR"},
        {"vungle", "com.tarnwell.ads.VungleGDPR"},
    };
    for (Network& network : networks) {
        if (!network.bridge) {
            engine::Log::Info("GDPR.Promotions :: Create " + network.name + " Instance");
            network.bridge.emplace(network.className);
        }
        // Sent on each call, even when the answer has not changed.
        network.bridge->Call("ConsentAgree", {isAgreed});
    }
}

}  // namespace Tarnwell
