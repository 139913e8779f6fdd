// A social service of one: the best score of each leaderboard and the furthest progress of each achievement, kept in a
// file. The user is signed in while the device's setting "signedIn" is "true"; reports fail while the device is offline
// or its failures name "social".
#pragma once

#include <filesystem>
#include <map>

#include "device/Social.h"
#include "engine/base/Object.h"

namespace device {

class DesktopSocial : public Social, public engine::Object {
public:
    explicit DesktopSocial(std::filesystem::path file) : file(std::move(file)) {}

    void Init() override;
    bool IsSignedIn() const override;
    void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> onDone) override;
    void ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> onDone) override;

private:
    template <class Number>
    void Report(std::map<std::string, Number>& table, const std::string& key, Number value,
                std::function<void(bool)> onDone);

    std::filesystem::path file;
    bool isLoaded = false;
    std::map<std::string, std::int64_t> scores;
    std::map<std::string, double> achievements;
};

}  // namespace device
