/*
 * Keeps the highest value reported for each leaderboard and achievement, and writes both tables
 * together after each accepted report. Both kinds of report share one template, which loads the
 * file first, so that a report made before Init cannot overwrite saved values with nearly empty
 * tables.
 */
#include "device/desktop/DesktopSocial.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "device/Device.h"
#include "device/desktop/Later.h"
#include "device/desktop/StateFile.h"

namespace device {

void DesktopSocial::Init() {
    if (std::exchange(isLoaded, true)) return;
    ReadStateFile(file, [this](const nlohmann::json& state) {
        state.at("scores").get_to(scores);
        state.at("achievements").get_to(achievements);
    });
}

bool DesktopSocial::IsSignedIn() const {
    return Device::Get().config.Setting("signedIn") == "true";
}

template <class Number>
void DesktopSocial::Report(std::map<std::string, Number>& table, const std::string& key, Number value,
                           std::function<void(bool)> onDone) {
    Init();
    const DeviceConfig& config = Device::Get().config;
    bool isRecorded = IsSignedIn() && config.online && !config.Fails("social");
    if (isRecorded) {
        // A new key starts at the value itself. With 80 stored, a report of 50 leaves 80 and one
        // of 90 raises it; the lower one still counts as recorded.
        Number& best = table.try_emplace(key, value).first->second;
        best = std::max(best, value);
        // If the write fails, onDone gets false, but the new best stays in memory and goes out
        // with the next write.
        isRecorded = WriteStateFile(file, {{"scores", scores}, {"achievements", achievements}});
    }
    Later(*this, [onDone = std::move(onDone), isRecorded] { onDone(isRecorded); });
}

void DesktopSocial::ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> onDone) {
    Report(scores, leaderboard, score, std::move(onDone));
}

void DesktopSocial::ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> onDone) {
    Report(achievements, achievement, progress, std::move(onDone));
}

}  // namespace device
