// The ads manager's links out of the game, and its look at the store page for a newer version.
#include <fmt/format.h>

#include "core/native/DeviceInfo.h"
#include "core/native/JavaObject.h"
#include "core/native/NativeInterface.h"
#include "core/toolkit/Url.h"
#include "services/StorePage.h"
#include "services/ads/AdsManager.h"

namespace Quentara {
namespace {

using device::Device;
using Tarnwell::NativeInterface;

constexpr const char* kProductName = "Lumora";
constexpr std::string_view kVersionHeading = "Current Version";
constexpr std::size_t kVersionWindow = 100;

std::string OwnStorePage() {
    return StorePage::Prefix() + NativeInterface::GetBundleIdentifier();
}

// What follows the version heading, without tags and without whatever cannot be part of a version.
std::u32string VersionOnPage(std::string_view page) {
    const std::size_t heading = page.find(kVersionHeading);
    if (heading == std::string_view::npos) return {};
    // A character takes at most four bytes in UTF-8, so 400 bytes are sure to hold the 100
    // characters wanted. Cutting first avoids decoding the whole page.
    const std::u32string window = text::Decode(page.substr(heading, 4 * kVersionWindow)).substr(0, kVersionWindow);

    std::u32string version;
    for (std::size_t i = 0; i < window.size(); ++i) {
        const char32_t c = window[i];
        const bool isHangul = c >= U'\uAC00' && c <= U'\uD7A3';
        // Skips to the end of the tag, and the loop then steps past it: "Current
        // Version</div><span>1.2.3" gives "1.2.3". A "<" that is never closed is dropped as a
        // single character.
        if (c == '<' && window.find('>', i) != std::u32string::npos) {
            i = window.find('>', i);
        } else if (c == 'Z' || c == '.' || (c >= '0' && c <= '9') || isHangul) {
            version += c;
        }
    }
    return version;
}

// "1.2" of "1.2.3"; nothing when there are not two parts.
std::optional<std::u32string> MajorAndMinor(const std::u32string& version) {
    const std::size_t dot = version.find('.');
    if (dot == std::u32string::npos) return std::nullopt;
    // For "1.2.3" the second dot is at 3, which leaves "1.2". For "1.2" there is none, and the
    // whole text is kept.
    return version.substr(0, version.find('.', dot + 1));
}

// Ends without calling back when the device is offline, the request fails or the page yields no
// version with two parts.
Routine CoCheckVersion(std::function<void()> onOutdated) {
    if (!Device::Get().config.online) co_return;
    const std::string url = OwnStorePage() + "&hl=en";
    const auto request = Device::Get().web->Get(url);
    Log::Info("Store URL : " + url);
    co_await Until([request] { return request->isDone; });
    if (!request->error.empty()) co_return;

    const auto published = MajorAndMinor(VersionOnPage(request->body));
    if (!published) co_return;
    // Tests for a difference, not for which is newer: 1.2.3 and 1.2.9 match, while 1.3 differs
    // from 1.2 in either direction. An installed version without two parts matches nothing, so it
    // calls back.
    if (published == MajorAndMinor(text::Decode(NativeInterface::GetBundleVersion()))) {
        Settings().Remove("SHOW_UPDATEPOPUP_TIME");
    } else if (onOutdated) {
        onOutdated();
    }
}

}  // namespace

void AdsManager::RateApp() const {
    Device::Get().links->Open("market://details?id=" + NativeInterface::GetBundleIdentifier());
}

void AdsManager::MoreGame() const {
    Device::Get().links->Open(adsSetting.URL_MORE_ANDROID);
}

void AdsManager::SendMail() const {
    Device::Get().links->Open(
        fmt::format("mailto:{}?subject={}&body={}", mailSupport, MyEscapeURL(kProductName), MyEscapeURL("")));
}

std::string AdsManager::MyEscapeURL(const std::string& text) {
    // Form-style escaping writes a space as "+", which mail programs would show as a plus sign in
    // the subject or body.
    return text::Replace(Url::Escape(text), "+", "%20");
}

void AdsManager::ShareApp() const {
    if (!DeviceInfo::IsAndroid()) return;
    using Tarnwell::Native::JavaObject;
    const JavaObject intentClass("android.content.Intent");
    const JavaObject intent = JavaObject::New(intentClass.Handle());
    intent.Call("setAction", {intentClass.Field("ACTION_SEND")});
    intent.Call("setType", {"text/plain"});
    intent.Call("putExtra", {intentClass.Field("EXTRA_TEXT"), OwnStorePage()});
    // The chooser wraps the intent, so the player picks the app that receives the link.
    JavaObject::CurrentActivity().Call("startActivity", {intentClass.Call("createChooser", {intent.Handle(), ""})});
}

void AdsManager::CheckVesion(std::function<void()> callback) {
    Start(CoCheckVersion(std::move(callback)));
}

}  // namespace Quentara
