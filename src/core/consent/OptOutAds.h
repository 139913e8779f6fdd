#pragma once

#include "core/consent/ConsentPage.h"
#include "core/consent/TWConsentSetting.h"
#include "engine/canvas/CanvasToggle.h"

// The page on which the player allows or refuses targeted advertising. Each change of its switch is saved at once.
class OptOutAds : public ConsentPage {
public:
    enum class PAGE { FIRST_LAUNCH, IN_GAME_SETTING };

    Event<> OnDidAgreeTargetingAds;
    Ref<engine::CanvasToggle> _toggle;
    // Indexed by PAGE.
    std::vector<Ref<Node>> pages;
    std::string advertisingPartnersURL;
    std::string privacyPolicyURL;

    void Initialize(const Tarnwell::TWConsentSetting& setting);
    void UpdateUI();
    void Show(PAGE page);

    void OnClickAdvertisingNetworksAndTheirPartnersLink() { OpenLink(advertisingPartnersURL); }
    void OnClickHereLink() { OpenLink(privacyPolicyURL); }
    void OnClickTargetingAdsToggle(const engine::CanvasToggle& toggle);
    void OnClickOkButton() { OnDidAgreeTargetingAds(); }
    void OnClickCloseOptionButton() { OnDidAgreeTargetingAds(); }
};
