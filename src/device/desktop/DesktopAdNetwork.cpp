/*
 * Serves test ads: a banner, and a full-screen ad that each showing uses up. The shared base
 * answers a load later, setting the loaded state first, then letting the subclass prepare its
 * view, then raising the event. Clicks and dismissals travel from the view through `WhileAlive` to
 * `RaiseLater`, so the owner's handlers do not run inside the view's own callback. The ad destroys
 * its view when it is destroyed itself.
 */
#include "device/desktop/DesktopAdNetwork.h"

#include "device/Device.h"
#include "device/desktop/Later.h"
#include "device/desktop/TestAdViews.h"
#include "engine/base/Log.h"

namespace device {
namespace {

// What all kinds share: loading, the events, and a view that goes with the ad.
class TestAd : public Ad, public engine::Object {
public:
    explicit TestAd(AdEvents events) : events(std::move(events)) {}

    ~TestAd() override {
        if (view) view->Destroy();
    }

    void Load(const std::string& unitId) override {
        // A call made while a load is pending is dropped along with its unit id; the pending load
        // gives the one answer.
        if (std::exchange(isLoading, true)) return;
        Later(*this, [this, unitId] {
            const DeviceConfig& config = Device::Get().config;
            isLoading = false;
            // Judged when the answer is due, not when `Load` was called, so going offline in
            // between makes the load fail. An empty unit id fails too.
            isLoaded = !unitId.empty() && config.online && !config.Fails("ads");
            if (isLoaded) OnLoaded();
            Raise({isLoaded ? events.loaded : events.failedToLoad});
        });
    }

    bool IsLoaded() const override { return isLoaded; }

protected:
    using Handlers = std::vector<std::function<void()>>;

    virtual void OnLoaded() {}

    // For a callback of the view, which outlasts the ad until the end of the frame.
    template <class Fn>
    auto WhileAlive(Fn fn) {
        return [self = engine::Ref<TestAd>(this), fn](auto... args) {
            if (self) fn(args...);
        };
    }

    // One deferred step raises the whole list, which keeps the handlers in the given order, such
    // as the reward before the closing.
    void RaiseLater(Handlers handlers) {
        Later(*this, [this, handlers = std::move(handlers)] { Raise(handlers); });
    }

    AdEvents events;
    engine::Ref<engine::Node> view;
    bool isLoaded = false;

private:
    // The handlers are copies, because any of them may destroy this ad.
    void Raise(const Handlers& handlers) {
        // Goes null if a handler destroys this ad, and the remaining handlers are then skipped.
        // Empty handlers are skipped as well.
        const engine::Ref<TestAd> self = this;
        for (const auto& handler : handlers) {
            if (self && handler) handler();
        }
    }

    bool isLoading = false;
};

// Remembers whether it should be visible separately from the view, since `Show` and `Hide` may
// come before anything has loaded.
class Banner : public TestAd {
public:
    using TestAd::TestAd;

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

private:
    void OnLoaded() override {
        const auto onClick = [this] { RaiseLater({events.opening, events.leavingApplication, events.closed}); };
        // A repeated load reuses the existing view. `SetWanted` then applies the remembered wish,
        // so a banner hidden before its first load stays hidden once loaded.
        if (!view) view = BuildTestBanner(WhileAlive(onClick));
        SetWanted(isWanted);
    }

    void SetWanted(bool wanted) {
        isWanted = wanted;
        if (view) view->SetActive(wanted);
    }

    bool isWanted = true;
};

class FullScreenAd : public TestAd {
public:
    FullScreenAd(AdEvents events, bool isRewarded) : TestAd(std::move(events)), isRewarded(isRewarded) {}

    void Show() override {
        // Clears the loaded state at once, so a second `Show` without a new load only logs a
        // warning and raises no events.
        if (!std::exchange(isLoaded, false)) return engine::Log::Warning("The ad to be shown is not loaded");
        const auto onClick = [this] { RaiseLater({events.leavingApplication}); };
        const auto onDismiss = [this](bool isWatched) {
            // The null entry becomes an empty function that `Raise` skips: an interstitial, or a
            // video not watched, reports just `closed`.
            RaiseLater({isRewarded && isWatched ? events.rewarded : nullptr, events.closed});
        };
        view = ShowTestAdCard({isRewarded, WhileAlive(onClick), WhileAlive(onDismiss)}).Root();
        RaiseLater({events.opening});
    }

    void Hide() override {}

private:
    bool isRewarded;
};

}  // namespace

void DesktopAdNetwork::Initialize(const std::string& appId) {
    engine::Log::Info("Serving test ads to " + appId);
}

std::unique_ptr<Ad> DesktopAdNetwork::CreateBanner(BannerSize /*size*/, AdEvents events) {
    return std::make_unique<Banner>(std::move(events));
}

std::unique_ptr<Ad> DesktopAdNetwork::CreateInterstitial(AdEvents events) {
    return std::make_unique<FullScreenAd>(std::move(events), false);
}

std::unique_ptr<Ad> DesktopAdNetwork::CreateRewardedVideo(AdEvents events) {
    return std::make_unique<FullScreenAd>(std::move(events), true);
}

}  // namespace device
