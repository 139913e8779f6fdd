// Hands the alarm registry's notifications to the device's notification service.
#pragma once

#include "services/alarms/Alarm.h"

namespace Tarnwell {

class AlarmAndroid {
public:
    static void Init() {}
    static void Register(int index, const std::string& title, const std::string& message, engine::DateTime date,
                         bool isSoundEnabled);
    static void Unregister(const std::vector<Alarm::Entry>& unregisterEntrys, int index);
    // Also clears the notifications that are showing.
    static void AllUnregister(const std::vector<Alarm::Entry>& entrys);
};

}  // namespace Tarnwell
