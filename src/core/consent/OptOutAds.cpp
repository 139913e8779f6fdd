/*
 * Fills in the page's links, shows one of its sub-pages and stores the switch through Platform;
 * until Initialize has run, both addresses are empty.
 */
#include "core/consent/OptOutAds.h"

#include "core/platform/Platform.h"

using Tarnwell::Platform;

void OptOutAds::Initialize(const Tarnwell::TWConsentSetting& setting) {
    advertisingPartnersURL = setting.advertisingPartnersURL;
    privacyPolicyURL = setting.privacyPolicyURL;
    UpdateUI();
}

void OptOutAds::UpdateUI() {
    ApplyCompanyLayout({.outlineSize = {580, 650}, .boardSize = {560, 630}, .closePosition = {220, 180}});
}

void OptOutAds::Show(PAGE page) {
    // Canvas input is part of every frame, so there is no dispatcher to make first.
    _toggle->SetOn(Platform::IsTargetingAdsAgreed());
    Owner().SetActive(true);
    // Leaves one sub-page on: IN_GAME_SETTING is 1, so pages[1] is enabled and pages[0] disabled.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == static_cast<std::size_t>(page));
}

void OptOutAds::OnClickTargetingAdsToggle(const engine::CanvasToggle& toggle) {
    Platform::SetIsTargetingAdsAgreed(toggle.IsOn());
}
