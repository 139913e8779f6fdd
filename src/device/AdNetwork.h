#pragma once

#include <functional>
#include <memory>
#include <string>

namespace device {

// What an ad tells its owner. Every handler is optional and runs on the main thread, never inside a call to the ad.
struct AdEvents {
    std::function<void()> loaded = {};
    std::function<void()> failedToLoad = {};
    std::function<void()> opening = {};
    std::function<void()> leavingApplication = {};  // The player followed the ad.
    std::function<void()> rewarded = {};            // Videos only; comes just before `closed`.
    std::function<void()> closed = {};
};

// One slot for an ad. Destroying it takes the ad off the screen and silences its events, also from inside one.
class Ad {
public:
    virtual ~Ad() = default;

    // Answers with `loaded` or `failedToLoad`. A banner appears by itself once it has loaded.
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;

    // Showing a full-screen ad uses it up: it has to be loaded again.
    virtual void Show() = 0;

    // Takes a banner off the screen until the next `Show`. Only the player can dismiss a full-screen ad.
    virtual void Hide() = 0;
};

enum class BannerSize { Standard, Smart, Adaptive };

// The primary advertising service: banners at the bottom of the screen, interstitials and rewarded videos.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Ad> CreateBanner(BannerSize size, AdEvents events) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(AdEvents events) = 0;
    virtual std::unique_ptr<Ad> CreateRewardedVideo(AdEvents events) = 0;
};

}  // namespace device
