#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/native/DisplayMetrics.h"
#include "engine/base/Math.h"

namespace Tarnwell::Native {

// The Android side of NativeInterface. It asks the Java bridge on Android and gives fixed answers elsewhere.
class AndroidExt {
public:
    using Answer = std::function<void(bool)>;

    // What AdvertiserIdentifier() answers when the device gives no id.
    static constexpr const char* kNoAdvertisingId = "empty";

    static std::string GetBundleIdentifier();
    static std::string GetBundleVersion();
    static std::string GetCurrentLocaleID();
    static std::string AdvertiserIdentifier();
    static engine::Vec2 GetContentSize();
    static DisplayMetrics ReadDisplayMetrics();
    static bool HasCamera();
    static bool HasSystemFeature(const std::string& feature);

    // One button when there is no negative text. The answer comes back through the two alert events below.
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                          const std::optional<std::string>& negative, Answer callback);

    // The device's answers. Each calls the callback that waits for it, if one does, and forgets it.
    static void alertButtonClickedEvent(const std::string& positiveButton);
    static void alertButtonCanceledEvent();
    static void shareClosedEvent(bool isCanceled);
    static void takePhotoSucceededEvent(const std::string& filePath);
    static void takePhotoCanceledEvent();
    static void selectAlbumSucceededEvent(const std::string& filePath);
    static void selectAlbumCanceledEvent();
    static void OnPermissionGranted(int granted);

    // Services that the plug-in does not offer.
    static bool HasImageSharePermission(const std::string& /*permissionKey*/) { return false; }
    static bool SaveUserDataToCloud() { return false; }
    static bool LoadUserDataFromCloud() { return false; }
    static void MakePlusOneButton(const std::string& /*url*/, int /*annotation*/, int /*size*/, int /*x*/, int /*y*/) {}
    static void RemovePlusOneButton() {}
    static void SetMediaVolume(float /*volume*/) {}
};

}  // namespace Tarnwell::Native
