#pragma once

#include "core/consent/ConsentPage.h"
#include "core/consent/TWConsentSetting.h"

// The terms and privacy page outside Korea. It stores nothing: whoever shows it listens for the acceptance. Its close
// button only brings up a reminder that the terms are needed.
class TOSWorld : public ConsentPage {
public:
    Event<> OnDidAcceptTOSWorld;
    Ref<Node> miniPopup;
    std::string termsOfServiceURL;
    std::string privacyPolicyURL;

    void Initialize(const Tarnwell::TWConsentSetting& setting) {
        termsOfServiceURL = setting.termsOfServiceURL;
        privacyPolicyURL = setting.privacyPolicyURL;
        UpdateUI();
    }
    void UpdateUI() {
        ApplyCompanyLayout({.outlineSize = {580, 530}, .boardSize = {560, 500}, .closePosition = {270, 250}});
    }
    void Show() { Owner().SetActive(true); }

    void OnClickTermsOfSercvicesLink() { OpenLink(termsOfServiceURL); }
    void OnClickPrivacyPolicyLink() { OpenLink(privacyPolicyURL); }
    void OnClickAcceptButton() { OnDidAcceptTOSWorld(); }
    void OnClickCloseButton() { miniPopup->SetActive(true); }
    void OnClickMiniPopupCloseButton() { miniPopup->SetActive(false); }

protected:
    void OnEnable() override { miniPopup->SetActive(false); }
};
