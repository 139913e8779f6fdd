#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {
class Texture;
}

namespace Tarnwell {

namespace Native {
struct DisplayMetrics;
}

// The game's door to the device. Operations that leave the game for a native screen set a recover point first.
class NativeInterface {
public:
    using Answer = std::function<void(bool)>;
    using PathCallback = std::function<void(const std::string&)>;

    static std::string GetBundleIdentifier();
    static std::string GetBundleVersion();
    // The two-letter country code.
    static const std::string& GetCurrentLocaleID();
    // An id of the device that is stored at its first use and never changes.
    static std::string StaticAdvertiserIdentifier();
    static std::string AdvertiserIdentifier();

    // Whether the device's own music player is playing.
    static bool IsMusicPlaying();
    static bool IsCloudAvailable();
    static bool HasCamera();
    static bool IsTablet();
    static engine::Vec2 GetContentSize();
    static engine::Vec2 GetDeviceSize();
    static int GetBannerHeightInPixel();
    static float GetScreenDPI();
    // GetScreenDPI(), remembered.
    static float ScreenDPI();
    static const Native::DisplayMetrics& DisplayMetrics();

    static bool CanOpenURL(const std::string& url);
    static void OpenURL(const std::string& url);
    // Both open this game's own store page, whatever the id.
    static void OpenReviewPage(const std::string& appid);
    static void OpenStore(const std::string& appid);
    // Runs every component's quit handler now, saves the settings and ends the run after this frame.
    static void ApplicationQuit();

    // While one alert's callback is waiting, further alerts are ignored.
    static void SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::optional<std::string>& negative, Answer callback);
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                          Answer callback);
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                          const std::string& negative, Answer callback);

    // No device implements these, and their callbacks are never called.
    static void ShowWebPage(const std::string& url);
    static void ChoosePhotoAlbum(PathCallback callback);
    static void ShowShare(const std::string& title, const std::string& message, Answer callback = {});
    static void ShowShare(const std::string& title, const std::string& message, const engine::Texture* texture,
                          Answer callback);
    static void TakePhoto(int width, int height, const std::string& fileName, PathCallback callback);
    static void SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback);
    static void GrantPermission(const std::string& permission, std::function<void(int)> callback);
    static void InitWebReloadManager();
};

}  // namespace Tarnwell
