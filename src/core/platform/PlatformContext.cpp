/*
 * Sets up the run's platform state on waking: it publishes itself in Context, reads the stored
 * times, logs a banner and starts its routines. While the game runs, one routine samples the frame
 * rate and, if the profile asks for it, another logs touches. Pausing and quitting store the
 * last-play time, which the next run reads and also uses to tell that it is not the first.
 */
#include "core/platform/PlatformContext.h"

#include <fmt/format.h>

#include <array>

#include "core/native/NativeInterface.h"
#include "core/platform/Context.h"
#include "data/profile/Profile.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell {
namespace {

// Length of one frame rate sample, in seconds.
constexpr float kFrameRatePeriod = 2;

DateTime StoredTimeOrNow(const char* key) {
    return DateTime::Parse(Settings().GetString(key)).value_or(Clock::UtcNow());
}

void StoreNow(const char* key) {
    Settings().SetString(key, Clock::UtcNow().Format(PlatformContext::kTimeFormat));
}

}  // namespace

std::string PlatformContext::ToString(StoreType type) {
    // Has to follow the order of StoreType, as the value is the index. A value past the end gives
    // its number, so 12 becomes "12".
    constexpr std::array kNames{"AppleStore",      "GoogleStore", "Tstore",     "OllehStore", "AmazonStore",
                                "BlackBerryStore", "MacAppStore", "MetroStore", "WP8Store",   "FacebookStore"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

void PlatformContext::OnWake() {
    Context::TWPlatform = this;
    // Nothing on waking writes this key; it first appears at a pause or on quitting. A run that
    // ends before either leaves the next one a first run again.
    isFirstRun = !Settings().Has(kLastPlayedKey);
    lastPlayed = StoredTimeOrNow(kLastPlayedKey);
    installed = StoredTimeOrNow(kInstalledKey);
    // Written once and then left alone, since the rollout of new features compares against this
    // date.
    if (!Settings().Has(kInstalledKey)) StoreNow(kInstalledKey);

    // The profile's first use sets the local-log switch, so it has to come before the switch is read.
    const bool isEchoInput = Profile::IsEchoInput();
    Log::Info("Initialize Debugger");
    Log::Info("Debugger.EnableLocalLog:" + text::FromBool(Debugger::EnableLocalLog()));
    Log::Info(StartBanner());

    if (isEchoInput) {
        Debugger::Log("IsEchoInput");
        Start(CoEchoInput());
    }
    Start(CoRecordFrameRate());
}

std::string PlatformContext::StartBanner() const {
    const std::string rule(60, '=');
    // The advertising id goes into the log only while local logging is on.
    const std::string adid = Debugger::EnableLocalLog() ? "\n\tADID: " + Profile::ADID() : "";
    return fmt::format("{}\n\t{} ({}) Version: {}[r{}/{}]{}\n\tScreen - Width: {}, Height: {}\n{}", rule, appID,
                       NativeInterface::GetBundleIdentifier(), NativeInterface::GetBundleVersion(), revision,
                       sharedRevision, adid, Screen::Width(), Screen::Height(), rule);
}

Routine PlatformContext::CoEchoInput() {
    static constexpr std::array kPhaseNames{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    while (true) {
        // Logs the first touch alone, once a frame for as long as it lasts. The phase is used as
        // an index, so the names have to keep the order of its enumerator values.
        if (const auto touches = Input::Touches(); !touches.empty()) {
            const engine::Touch& touch = touches.front();
            Debugger::Log(fmt::format("EI] {} ({},{})", kPhaseNames[static_cast<int>(touch.phase)],
                                      text::FromFloat(touch.position.x), text::FromFloat(touch.position.y)));
        }
        co_await NextFrame();
    }
}

Routine PlatformContext::CoRecordFrameRate() {
    while (true) {
        const std::int64_t firstFrame = Time::Frame();
        const double startTime = Time::RealNow();
        co_await Seconds(kFrameRatePeriod);
        // Divides by the time that really passed, as the wait can overrun its two seconds: 123
        // frames in 2.05 seconds give 60.
        const double rate = static_cast<double>(Time::Frame() - firstFrame) / (Time::RealNow() - startTime);
        Profile::UpdateFPSHistory(static_cast<float>(std::nearbyint(rate)));
    }
}

// With a recover point set, both the pause and the resume stay hidden from the child nodes. The
// point is cleared after the resume has been checked against it, so the next pause is announced
// again.
void PlatformContext::OnPause(bool isPaused) {
    Debugger::Log("PlatformContext.OnPause : " + text::FromBool(isPaused) +
                  " recoverPoint : " + recoverPoint.value_or(""));
    if (isPaused) StoreNow(kLastPlayedKey);
    if (!recoverPoint) Owner().SendDown("OnGamePause", isPaused);
    if (!isPaused) recoverPoint.reset();
}

void PlatformContext::OnQuit() {
    Debugger::Log("PlatformContext.OnQuit recoverPoint : " + recoverPoint.value_or(""));
    StoreNow(kLastPlayedKey);
}

}  // namespace Tarnwell
