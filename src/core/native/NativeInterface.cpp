/*
 * Passes the game's device requests on to AndroidExt, the device's links or the ads manager, and
 * adds what these do not keep: remembered values, a stored device id and recover points. Values
 * that are asked for often are read once and held in function-local statics. Requests that open
 * another screen set their recover point before anything else, so it is in place by the time the
 * game loses the foreground.
 */
#include "core/native/NativeInterface.h"

#include "core/native/AndroidExt.h"
#include "core/native/DeviceInfo.h"
#include "core/platform/Platform.h"
#include "core/toolkit/Guid.h"
#include "data/profile/Profile.h"
#include "device/Device.h"
#include "services/ads/AdsManager.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell {

using Native::AndroidExt;

std::string NativeInterface::GetBundleIdentifier() {
    return AndroidExt::GetBundleIdentifier();
}

std::string NativeInterface::GetBundleVersion() {
    return AndroidExt::GetBundleVersion();
}

const std::string& NativeInterface::GetCurrentLocaleID() {
    static std::string currentLocaleID;
    // An empty answer is not remembered, so the device is asked again at the next call. The
    // returned reference stays valid because the string is static.
    if (currentLocaleID.empty()) currentLocaleID = AndroidExt::GetCurrentLocaleID();
    return currentLocaleID;
}

std::string NativeInterface::StaticAdvertiserIdentifier() {
    constexpr const char* kKey = "DeviceUniqueId";
    // A stored id wins over what the device says now, so a later change of the advertising id has
    // no effect here.
    if (Settings().Has(kKey)) return Settings().GetString(kKey);

    std::string id = AndroidExt::AdvertiserIdentifier();
    // The ending sets a generated id apart from one that the device gave. It is stored like the
    // other, and so stays in use even if the device can give an id later.
    if (id == AndroidExt::kNoAdvertisingId) id = NewGuid() + "_GUID";
    Settings().SetString(kKey, id);
    // Saved at once, because an id lost before the next save would be replaced by a different one.
    Settings().Save();
    return id;
}

std::string NativeInterface::AdvertiserIdentifier() {
    // Asked anew at each call and not stored, so unlike the id above this one can change between
    // calls.
    const std::string id = AndroidExt::AdvertiserIdentifier();
    return id == AndroidExt::kNoAdvertisingId ? Profile::UUID() : id;
}

bool NativeInterface::IsMusicPlaying() {
    return false;
}

bool NativeInterface::IsCloudAvailable() {
    return false;
}

bool NativeInterface::HasCamera() {
    return AndroidExt::HasCamera();
}

bool NativeInterface::IsTablet() {
    constexpr float kLeastTabletInches = 6;
    if (!DeviceInfo::IsAndroid()) return false;
    const Native::DisplayMetrics& metrics = DisplayMetrics();
    // Each axis is divided by its own density, as the two can differ. A screen of 1200 by 1920 at
    // 240 measures 5 by 8 inches, a diagonal of about 9.4, and is a tablet; 1080 by 1920 at 480
    // gives about 4.6 and is not.
    const Vec2 inches = Vec2(metrics.widthPixels, metrics.heightPixels) / Vec2(metrics.xdpi, metrics.ydpi);
    return glm::length(inches) >= kLeastTabletInches;
}

Vec2 NativeInterface::GetContentSize() {
    return AndroidExt::GetContentSize();
}

Vec2 NativeInterface::GetDeviceSize() {
    return Screen::Size();
}

int NativeInterface::GetBannerHeightInPixel() {
    return 100;
}

float NativeInterface::GetScreenDPI() {
    return DisplayMetrics().ydpi;
}

float NativeInterface::ScreenDPI() {
    static float screenDPI = 0;
    // Zero means not read yet, so a density of 0 would be read again at each call.
    if (screenDPI == 0) screenDPI = GetScreenDPI();
    return screenDPI;
}

const Native::DisplayMetrics& NativeInterface::DisplayMetrics() {
    // Read at the first call and kept for the whole run. A later rotation does not swap the stored
    // width and height, though the diagonal used by IsTablet() is the same either way.
    static const Native::DisplayMetrics metrics = AndroidExt::ReadDisplayMetrics();
    return metrics;
}

bool NativeInterface::CanOpenURL(const std::string&) {
    return true;
}

void NativeInterface::OpenURL(const std::string& url) {
    Platform::SetRecoverPoint("openurl");
    device::Device::Get().links->Open(url);
}

void NativeInterface::OpenReviewPage(const std::string& appid) {
    // Set here because OpenStore() sets no recover point of its own.
    Platform::SetRecoverPoint("openReviewPage");
    OpenStore(appid);
}

void NativeInterface::OpenStore(const std::string&) {
    Quentara::AdsManager::Ins->RateApp();
}

void NativeInterface::ApplicationQuit() {
    // The world quits only once, so the host's own quit after this frame does not run the handlers again.
    World::Get().Quit();
    // Comes after the quit handlers, so that settings they change are saved too, and before the
    // request that ends the run.
    Settings().Save();
    World::Get().RequestQuit();
}

void NativeInterface::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                                  const std::optional<std::string>& negative, Answer callback) {
    // Set before AndroidExt decides whether to show the alert, so even an ignored alert moves the
    // recover point.
    Platform::SetRecoverPoint("alert");
    AndroidExt::ShowAlert(title, message, positive, negative, std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                                Answer callback) {
    Platform::SetRecoverPoint("showalert");
    // The missing negative text is what makes this an alert with one button.
    AndroidExt::ShowAlert(title, message, positive, std::nullopt, std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                                const std::string& negative, Answer callback) {
    Platform::SetRecoverPoint("showalert");
    // The text always fills the optional, so an empty string still asks for a second button; use
    // the shorter overload for one.
    AndroidExt::ShowAlert(title, message, positive, negative, std::move(callback));
}

void NativeInterface::ShowWebPage(const std::string&) {
    Platform::SetRecoverPoint("webpage");
    Log::Error("ShowWebPage need Etcetera Module Installed");
}

void NativeInterface::ChoosePhotoAlbum(PathCallback) {
    Platform::SetRecoverPoint("photoalbum");
    Log::Error("ChoosePhotoAlbum need Etcetera Module Installed");
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message, Answer callback) {
    ShowShare(title, message, nullptr, std::move(callback));
}

void NativeInterface::ShowShare(const std::string&, const std::string&, const engine::Texture*, Answer) {
    Platform::SetRecoverPoint("showshare");
}

void NativeInterface::TakePhoto(int, int, const std::string&, PathCallback) {
    Platform::SetRecoverPoint("takephoto");
}

void NativeInterface::SelectAlbum(int, int, const std::string&, PathCallback) {
    Platform::SetRecoverPoint("selectalbum");
}

void NativeInterface::GrantPermission(const std::string&, std::function<void(int)>) {}

void NativeInterface::InitWebReloadManager() {
    Debugger::Log("AndroidExt.InitWebGLManager no implemented");
}

}  // namespace Tarnwell
