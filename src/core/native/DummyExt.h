/*
 * Gives constant answers to device questions and leaves most actions empty, with the few that need
 * other modules defined in the source file. The callback types are taken from NativeInterface, so
 * a callback made for one class fits the other. All members are static and no state is kept, so
 * calls may come in any order.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/native/NativeInterface.h"

namespace Tarnwell::Native {

// A bridge for a host that offers no device services at all. The game does not select it: the desktop is a device here.
class DummyExt {
public:
    using Answer = NativeInterface::Answer;
    using PathCallback = NativeInterface::PathCallback;

    // A country code, the same kind of value that AndroidExt gives under this name.
    static std::string GetCurrentLocaleID() { return "KR"; }
    static std::string GetBundleVersion() { return "1.0"; }
    static std::string GetBundleIdentifier() { return "com.tarnwell.platform"; }
    static std::string VendorIdentifier() { return "empty"; }
    // The same text as AndroidExt::kNoAdvertisingId, which NativeInterface tests for before it
    // falls back to an id of its own. Another text here would read as a real id.
    static std::string AdvertiserIdentifier() { return "empty"; }

    static bool IsMusicPlaying() { return false; }
    static bool IsCloudAvailable() { return false; }
    static bool SaveUserDataToCloud() { return false; }
    static bool LoadUserDataFromCloud() { return false; }
    static bool CanOpenURL(const std::string& /*url*/) { return true; }
    static bool HasCamera() { return true; }
    static int HasPermission(const std::string& /*permission*/) { return 0; }
    static int GetUsedMemoryByMegabytes() { return 0; }
    // Zero on both axes, so a caller must not divide by it.
    static engine::Vec2 GetContentSize() { return {0, 0}; }
    static engine::Vec2 GetDeviceSize() { return {0, 0}; }
    static float GetScreenDPI();

    static void ApplicationQuit();
    static void ShowWebPage(const std::string& url);
    // Logs an error and never runs the callback.
    static void SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::optional<std::string>& negative, Answer callback);
    // Calls back with no picture.
    static void ChoosePhotoAlbum(PathCallback callback);

    // These take NativeInterface's arguments and do nothing.
    static void OpenURL(const std::string&) {}
    static void OpenStore(const std::string&) {}
    static void OpenReviewPage(const std::string&) {}
    static void ShowShare(const std::string&, const std::string&, Answer = {}) {}
    static void ShowShare(const std::string&, const std::string&, const engine::Texture*, Answer) {}
    // Unlike ChoosePhotoAlbum(), this drops its callback, so a caller must not wait for a path.
    static void TakePhoto(int, int, const std::string&, PathCallback) {}
    static void SelectAlbum(int, int, const std::string&, PathCallback) {}
    static void GrantPermission(const std::string&, std::function<void(int)>) {}
    static void ShowAlert(const std::string&, const std::string&, const std::string&, Answer) {}
    static void ShowAlert(const std::string&, const std::string&, const std::string&, const std::string&, Answer) {}
    static void InitWebReloadManager() {}
};

}  // namespace Tarnwell::Native
