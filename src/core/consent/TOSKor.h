#pragma once

#include "core/consent/TWConsentSetting.h"
#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasToggle.h"

// The Korean terms page. The agreement is stored whenever a change leaves both of its boxes ticked.
class TOSKor : public Component {
public:
    Event<> OnDidAgreedAllTOSKor;
    // Its text is a format: {0} the company, {1} the privacy policy's address, {2} and {3} the contact address.
    Ref<Label> termsOfServicesLabel;
    bool isTermsOfService = false;
    bool isProtectionPolicy = false;

    void Initialize(const Tarnwell::TWConsentSetting& setting);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    void OnClickTermsOfServiceButton(const engine::CanvasToggle& toggle);
    void OnClickProtectionPolicyButton(const engine::CanvasToggle& toggle);
    void CheckAgreement();
};
