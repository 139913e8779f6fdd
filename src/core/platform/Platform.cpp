/*
 * Starts the platform layer and answers its questions about consent and region, passing alerts and
 * broadcasts on to the native interface and the world. Consent lives in the settings store under
 * two generations of keys, which the terms functions keep in step.
 */
#include "core/platform/Platform.h"

#include <algorithm>
#include <array>

#include "core/native/NativeInterface.h"
#include "core/platform/Module.h"
#include "data/profile/Profile.h"
#include "services/online/ControlCenter.h"

namespace Tarnwell {
namespace {

// The locale id has to equal one of these two-letter codes exactly, capitals included.
constexpr std::array kEuCountries{"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR", "PT", "ES", "AT", "FI",
                                  "SE", "HU", "CY", "CZ", "EE", "LV", "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};

constexpr std::array kOlderTermsConsents{Platform::CONSENT_DEPRECATED::GDPR_Agreed,
                                         Platform::CONSENT_DEPRECATED::TW_TermsAgree};

bool IsAgreed(Platform::CONSENT_DEPRECATED kind) {
    return Settings().GetInt(Platform::KeyOf(kind)) == 1;
}

void SetOlderTermsConsents(bool isAgreed) {
    for (const auto kind : kOlderTermsConsents) Settings().SetInt(Platform::KeyOf(kind), isAgreed ? 1 : 0);
}

}  // namespace

void Platform::Init() {
    Module::Init();
    ControlCenter::GetControlCenterInfo();
    Profile::Init();
}

Node* Platform::Holder() {
    return Module::Holder();
}

bool Platform::IsEU() {
    return std::ranges::count(kEuCountries, NativeInterface::GetCurrentLocaleID()) > 0;
}

// With neither older key at 1, the newer key decides alone. One older agreement is enough for a
// yes: with GDPR_Agreed at 1, TW_TermsAgree at 0 and TOS_Agreed at "no", the call sets all three
// to agreed and returns true.
bool Platform::IsTOSAgreed() {
    if (std::ranges::none_of(kOlderTermsConsents, IsAgreed)) return GetConsentAgree(CONSENT::TOS_Agreed);

    // Once all three agree, reading writes nothing more.
    const bool isMigrated = std::ranges::all_of(kOlderTermsConsents, IsAgreed) && GetConsentAgree(CONSENT::TOS_Agreed);
    if (!isMigrated) {
        // Comes first because SetConsentAgree saves the settings, which then covers the older keys
        // too.
        SetOlderTermsConsents(true);
        SetConsentAgree(CONSENT::TOS_Agreed, true);
    }
    return true;
}

bool Platform::GetConsentAgree(CONSENT kind) {
    // An absent key or any text other than "yes" counts as no consent.
    return Settings().GetString(KeyOf(kind)) == "yes";
}

void Platform::SetConsentAgree(CONSENT kind, bool isAgreed) {
    // Left at 1, the older keys would turn the next read back into a yes.
    if (kind == CONSENT::TOS_Agreed && !isAgreed) SetOlderTermsConsents(false);
    Settings().SetString(KeyOf(kind), isAgreed ? "yes" : "no");
    Settings().Save();
}

const char* Platform::KeyOf(CONSENT kind) {
    // A further enumerator needs a branch of its own, or it would share the key of the targeting
    // consent.
    return kind == CONSENT::TOS_Agreed ? "TOS_Agreed" : "Targeting_Ads_Agreed";
}

const char* Platform::KeyOf(CONSENT_DEPRECATED kind) {
    return kind == CONSENT_DEPRECATED::GDPR_Agreed ? "GDPR_Agreed" : "TW_TermsAgree";
}

void Platform::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::optional<std::string>& negative, std::function<void(bool)> callback) {
    NativeInterface::SystemAlert(title, message, positive, negative, std::move(callback));
}

void Platform::BroadcastMessage(std::string_view message, const Value& argument) {
    World::Get().SendToAll(message, argument);
}

void Platform::SetRecoverPoint(std::string name) {
    if (Context::TWPlatform) Context::TWPlatform->recoverPoint = std::move(name);
}

}  // namespace Tarnwell
