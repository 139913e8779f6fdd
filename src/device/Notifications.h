#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace device {

struct Notification {
    int id = 0;
    std::int64_t delayMilliseconds = 0;
    std::string title;
    std::string message;
    std::array<std::uint8_t, 4> backgroundColor{};  // Red, green, blue, alpha.
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string bigIcon;
    std::optional<std::string> soundName;
    std::string channel;
    std::vector<std::string> actions;
};

// The local-notification service. What is scheduled outlives the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Replaces a scheduled notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;

    // Removes the notifications that have already fired from the screen.
    virtual void ClearShowing() = 0;

    // While one lives, a service that keeps its own record of what is scheduled changes it in memory only, and writes
    // it once when the last hold ends: a pass that cancels and schedules every notification is one write, not one for
    // each. Holds nest.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(Notifications& service) : service(&service) { ++service.holds; }
        ~Hold() {
            if (--service->holds == 0) service->OnHoldEnd();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Notifications* service;
    };

protected:
    bool IsHeld() const { return holds > 0; }
    // The last hold has ended.
    virtual void OnHoldEnd() {}

private:
    int holds = 0;
};

}  // namespace device
