// The one entry through which the game asks for advertising. It raises the events around an ad and leaves the ads
// themselves to Quentara::AdsManager. Every callback may be empty, and is called exactly once, in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Vocabulary.h"

namespace Tarnwell::Promotion {
class Configuration;
}

class AdManager : public Component {
public:
    enum class AdType { NONE, INTERSTITIAL, BANNER, VIDEO };
    using Callback = std::function<void(bool)>;

    Event<AdType> OnPrevShow;
    // Follows every request that raised OnPrevShow, also one for which no ad appeared.
    Event<AdType> OnClosed;

    // The interstitial zones; null before the first wake.
    static const Tarnwell::Promotion::Configuration* Config() { return config.get(); }
    static void SetConfig(std::shared_ptr<Tarnwell::Promotion::Configuration> value) { config = std::move(value); }

    // Whether one is ready; the zone and the direction play no part.
    bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) const;
    bool IsPossibleToShowVideo() const { return true; }

    // Both unlock the screens first. An interstitial answers false when none was ready, a video when no reward is due.
    void ShowInterstitial(const std::string& zone, bool isEnter, Callback onClose);
    void ShowVideo(const std::string& zone, Callback onClose, int level);

    void Stop() { HideBanner(); }
    void RunBannerAds() { ShowBanner(); }
    void ShowBanner();
    void HideBanner();
    void BannerReload();
    static int GetBannerHeightInPixel() { return 200; }

    void CallbackNextFrame(Callback callback, bool param);

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;

private:
    Callback ThenRaiseClosed(Callback onClose, AdType type);

    static inline std::shared_ptr<Tarnwell::Promotion::Configuration> config;
};
