#pragma once

#include <string>

namespace Tarnwell {

// The names and links that the consent pages show.
struct TWConsentSetting {
    std::string companyDisplayName;
    std::string termsOfServiceURL;
    std::string privacyPolicyURL;
    std::string advertisingPartnersURL;
    std::string emailAddressForCRM;

    bool DidFillEverything() const {
        return !companyDisplayName.empty() && !termsOfServiceURL.empty() && !privacyPolicyURL.empty() &&
               !advertisingPartnersURL.empty() && !emailAddressForCRM.empty();
    }
};

}  // namespace Tarnwell
