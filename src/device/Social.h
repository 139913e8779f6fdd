#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace device {

// The social service: leaderboards and achievements of the local user. Reports answer once, in a later frame.
class Social {
public:
    virtual ~Social() = default;

    // Starts the service's client. Further calls do nothing.
    virtual void Init() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> onDone) = 0;
    virtual void ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> onDone) = 0;
};

}  // namespace device
