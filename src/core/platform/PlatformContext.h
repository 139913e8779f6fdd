#pragma once

#include <optional>
#include <string>

#include "engine/Vocabulary.h"

namespace Tarnwell {

// The first component of the run to wake. It tells the first run from later ones, keeps the install and last-play times
// (UTC), records the frame rate, and holds the recover point.
class PlatformContext : public Component {
public:
    enum class StoreType {
        AppleStore,
        GoogleStore,
        Tstore,
        OllehStore,
        AmazonStore,
        BlackBerryStore,
        MacAppStore,
        MetroStore,
        WP8Store,
        FacebookStore,
    };

    static constexpr const char* kLastPlayedKey = "lastPlayed";
    static constexpr const char* kInstalledKey = "installed";
    static constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // The enumerator's name: "GoogleStore".
    static std::string ToString(StoreType type);

    std::string pubID;
    std::string appID;
    std::string appDisplayName;
    Vec3 prePosition{0};
    std::string bundleVersion;
    std::string bundleIdentifier;
    std::string revision;
    std::string sharedRevision;
    StoreType storeType = StoreType::GoogleStore;
    std::string storeKey;

    bool isFirstRun = false;
    // Names a round trip to a native screen that is under way. The pause and resume it causes are no game pause.
    std::optional<std::string> recoverPoint;
    // As the previous run left it.
    DateTime lastPlayed;
    DateTime installed;

protected:
    void OnWake() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    std::string StartBanner() const;
    Routine CoEchoInput();
    Routine CoRecordFrameRate();
};

}  // namespace Tarnwell
