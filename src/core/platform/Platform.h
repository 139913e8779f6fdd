#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/platform/Context.h"
#include "core/platform/PlatformContext.h"

namespace Tarnwell {

// The game's entry to the platform layer: start-up, consent, system alerts, broadcasts and recover points.
class Platform {
public:
    // Stored as "yes" or "no" under the enumerator's name.
    enum class CONSENT { TOS_Agreed, Targeting_Ads_Agreed };
    // Older forms of the terms consent, stored as 1 under the enumerator's name.
    enum class CONSENT_DEPRECATED { GDPR_Agreed, TW_TermsAgree };

    // The state of the remote services' set-up. There are no such services on the desktop, so these never change.
    static inline bool CheckAndFixedFirebase = false;
    static inline bool FinishedCheckFirebase = false;
    static inline std::optional<std::string> FirebaseDeviceToken;

    static void Init();
    static Ref<PlatformContext> Info() { return Context::TWPlatform; }
    static Node* Holder();

    static bool IsEU();
    // Reading carries an agreement in one of the older forms over; withdrawing clears those as well.
    static bool IsTOSAgreed();
    static void SetIsTOSAgreed(bool isAgreed) { SetConsentAgree(CONSENT::TOS_Agreed, isAgreed); }
    static bool IsTargetingAdsAgreed() { return GetConsentAgree(CONSENT::Targeting_Ads_Agreed); }
    static void SetIsTargetingAdsAgreed(bool isAgreed) { SetConsentAgree(CONSENT::Targeting_Ads_Agreed, isAgreed); }
    static bool GetConsentAgree(CONSENT kind);
    // Saves at once.
    static void SetConsentAgree(CONSENT kind, bool isAgreed);
    static const char* KeyOf(CONSENT kind);
    static const char* KeyOf(CONSENT_DEPRECATED kind);
    // The hook for modules that must hear of a change of consent. None does.
    static void PlatformModulesGDPRStateChange(bool /*isAgreed*/) {}

    // One button when there is no negative text. The callback learns whether the positive one was pressed.
    static void SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::optional<std::string>& negative = {}, std::function<void(bool)> callback = {});

    template <class Callback, class... Args>
    static void SafeCallback(const Callback& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }

    // An optional message to every active node.
    static void BroadcastMessage(std::string_view message, const Value& argument = {});
    // Call before leaving for a native screen. Does nothing until the platform context has woken.
    static void SetRecoverPoint(std::string name);
};

}  // namespace Tarnwell
