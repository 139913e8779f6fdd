/*
 * Fills in the terms text and records the agreement: each box's handler copies the toggle into a
 * flag, then CheckAgreement acts once both are set.
 */
#include "core/consent/TOSKor.h"

#include <fmt/format.h>

#include "core/platform/Platform.h"

using Tarnwell::Platform;

void TOSKor::Initialize(const Tarnwell::TWConsentSetting& setting) {
    // The label is both format and destination, so its placeholders are gone after the first call.
    termsOfServicesLabel->SetText(fmt::format(fmt::runtime(termsOfServicesLabel->Text()), setting.companyDisplayName,
                                              setting.privacyPolicyURL, setting.emailAddressForCRM,
                                              setting.emailAddressForCRM));
}

void TOSKor::OnClickTermsOfServiceButton(const engine::CanvasToggle& toggle) {
    isTermsOfService = toggle.IsOn();
    CheckAgreement();
}

void TOSKor::OnClickProtectionPolicyButton(const engine::CanvasToggle& toggle) {
    isProtectionPolicy = toggle.IsOn();
    CheckAgreement();
}

void TOSKor::CheckAgreement() {
    if (!isTermsOfService || !isProtectionPolicy) return;
    // Stored before the event, so that listeners already find the agreement saved.
    Settings().SetInt(Platform::KeyOf(Platform::CONSENT_DEPRECATED::TW_TermsAgree), 1);
    Settings().Save();
    OnDidAgreedAllTOSKor();
}
