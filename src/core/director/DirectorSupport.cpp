/*
 * Gathers what the game tells the outside world about itself, and opens the mail and privacy
 * links. SendFeedback builds its mail from the publisher id, the device and the app version, then
 * shares LeaveFor with the privacy notice. The address and the policy link come from the Director
 * instance, so that must exist first.
 */
#include <fmt/format.h>

#include "core/director/Director.h"
#include "core/native/DeviceInfo.h"
#include "core/native/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/toolkit/Url.h"
#include "data/profile/Profile.h"
#include "device/Device.h"

using Tarnwell::NativeInterface;
using Tarnwell::Platform;

namespace {

// The recover point is set first, because opening the link can put the game in the background.
void LeaveFor(const std::string& link, const char* recoverPoint) {
    Platform::SetRecoverPoint(recoverPoint);
    device::Device::Get().links->Open(link);
}

}  // namespace

int Director::GetVersionScore(const std::string& version) {
    const std::vector<std::string> parts = text::Split(version, '.');
    if (parts.size() < 3) return -1;
    std::int64_t score = 0;
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> number = text::ToInt(parts[i]);
        if (!number) return -1;
        // Two digits per part: "1.2.3" goes 1, 102, 10203. Scores sort like versions only while
        // the second and third parts stay below 100.
        score = score * 100 + *number;
    }
    return static_cast<int>(score);
}

std::string Director::GetPubId() {
    return GetPubId(NativeInterface::GetBundleIdentifier());
}

std::string Director::GetPubId(const std::string& bundleId) {
    const std::vector<std::string> parts = text::Split(bundleId, '.');
    // "kr.co.name.game" gives "name", as does "com.name.game".
    if (parts[0] == "kr" && parts.size() > 2) return parts[2];
    if (parts[0] == "com" && parts.size() > 1) return parts[1];
    return {};
}

std::string Director::EscapeURL(const std::string& url) {
    return text::Replace(Url::Escape(url), "+", "%20");
}

void Director::SendFeedback() {
    const std::string pubId = GetPubId();
    Log::Info(pubId);
    const std::string body = fmt::format(
        "How can we help?\n\n\n\n\n\n**************************\n"
        "adid : {}\nappid : {}\napp_version : {}\nos : {}\npubid : {}\n**************************",
        Tarnwell::Profile::ADID(), text::Replace(Platform::Info()->appID, " ", ""), NativeInterface::GetBundleVersion(),
        DeviceInfo::PlatformName(), pubId);
    // Only the body is escaped; the address and subject go in as they stand.
    LeaveFor("mailto:" + Instance().supportAddress + "?subject=Lumora&body=" + EscapeURL(body), "support");
}

void Director::ShowPrivacyPolicyNotice() {
    LeaveFor(Instance().privacyPolicyURL, "privacypolicynotice");
}
