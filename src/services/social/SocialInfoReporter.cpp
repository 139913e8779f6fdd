/*
 * Sends scores and progress through one shared path, Report, which differs only in the settings
 * key and the service call it is given. A value is kept under its key when the player is signed
 * out or the service refuses it, and the key is removed once a report succeeds.
 */
#include "services/social/SocialInfoReporter.h"

#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "device/Device.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell {
namespace {

using Callback = std::function<void(bool)>;

device::Social& Service() {
    return *device::Device::Get().social;
}

void KeepPending(const std::string& pendingKey, float value) {
    // One value per key: a newer unreported value replaces the older one.
    Settings().SetFloat(pendingKey, value);
    Settings().Save();
}

void Report(const std::string& pendingKey, float value, Callback callback, const std::function<void(Callback)>& send) {
    if (!Service().IsSignedIn()) {
        KeepPending(pendingKey, value);
        // Put off to the next frame, so the callback does not run while the caller is still inside
        // its own request.
        return TaskManager::DoNextFrame([callback = std::move(callback)] { Platform::SafeCallback(callback, false); });
    }
    // Key and value are captured by copy, because the answer may come after Report has returned.
    send([pendingKey, value, callback = std::move(callback)](bool isReported) {
        if (isReported) {
            Settings().Remove(pendingKey);
        } else {
            KeepPending(pendingKey, value);
        }
        Platform::SafeCallback(callback, isReported);
    });
}

}  // namespace

void SocialInfoReporter::ReportScore(std::int64_t score, const std::string& key, Callback callback) {
    Debugger::Assert(!key.empty(), "SocialInfoReporter.ReportScore key not set");
    // The pending copy is a float, exact for whole numbers up to 16,777,216; the service gets the
    // full integer. The lambda may hold references because Report calls it before returning.
    Report("sync_lb_" + key, static_cast<float>(score), std::move(callback),
           [&](Callback onDone) { Service().ReportScore(key, score, std::move(onDone)); });
}

void SocialInfoReporter::ReportProgress(float progress, const std::string& id, Callback callback) {
    Debugger::Assert(!id.empty(), "SocialInfoReporter.ReportProgress id not set");
    Report("sync_ac_" + id, progress, std::move(callback),
           [&](Callback onDone) { Service().ReportProgress(id, progress, std::move(onDone)); });
}

void SocialInfoReporter::SyncLeaderBoard() {
    Debugger::Assert(Service().IsSignedIn(), "SocialInfoReporter.SyncLeaderBoard fail : not authenticated");
}

}  // namespace Tarnwell
