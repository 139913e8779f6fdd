// The player's ways to reach the studio.
#pragma once

namespace TWCommon {

class Share {
public:
    // Opens a mail to the support address.
    static void SendFeedback();
    static void ShowPrivacyPolicyNotice() {}
};

}  // namespace TWCommon
