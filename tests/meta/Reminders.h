#pragma once

#include <map>
#include <string>
#include <vector>

#include "device/Device.h"
#include "device/desktop/DesktopNotifications.h"
#include "engine/Vocabulary.h"

// What the device has scheduled, in the order of the ids: "03/04 19:00 message".
inline std::vector<std::string> ScheduledReminders() {
    std::vector<std::string> reminders;
    const auto& notifications = dynamic_cast<device::DesktopNotifications&>(*device::Device::Get().notifications);
    for (const auto& [id, entry] : notifications.Table()) {
        // The device is given a delay, which may be cut to whole seconds.
        const DateTime due = (entry.dueUtc + Clock::UtcOffset()).AddSeconds(1);
        reminders.push_back(due.Format("MM/dd HH:mm ") + entry.message);
    }
    return reminders;
}
