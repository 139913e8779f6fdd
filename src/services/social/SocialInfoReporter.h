// Reports scores and achievements to the social service. A value that could not be reported stays in the settings store
// until a later report of the same key succeeds; nothing resends it. Callbacks may be empty and come in a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tarnwell {

class SocialInfoReporter {
public:
    static void ReportScore(std::int64_t score, const std::string& key, std::function<void(bool)> callback = {});
    static void ReportProgress(float progress, const std::string& id, std::function<void(bool)> callback = {});

    static void SyncLeaderBoard();
    static void SyncAchievements() {}
};

}  // namespace Tarnwell
