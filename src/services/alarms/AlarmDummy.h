// What AlarmAndroid is on a platform without a notification service: it only logs.
#pragma once

#include "engine/base/Log.h"
#include "services/alarms/Alarm.h"

namespace Tarnwell {

class AlarmDummy {
public:
    static void Init() {}
    static void Register(int /*index*/, const std::string& /*title*/, const std::string& /*message*/,
                         engine::DateTime /*date*/, bool /*isSoundEnabled*/) {
        engine::Log::Info("Tarnwell.Alarm - Register");
    }
    static void Unregister(const std::vector<Alarm::Entry>& /*unregisterEntrys*/, int /*index*/) {
        engine::Log::Info("Tarnwell.Alarm - Unregister");
    }
    static void AllUnregister(const std::vector<Alarm::Entry>& /*entrys*/) {
        engine::Log::Info("Tarnwell.Alarm - AllUnregister");
    }
};

}  // namespace Tarnwell
