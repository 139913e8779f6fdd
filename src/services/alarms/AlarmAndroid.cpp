/*
 * Translates the registry's calls into calls on the device's notification service, with the
 * registry's index as the notification's id. That shared number is what lets a later cancel reach
 * what was scheduled; no state is kept here.
 */
#include "services/alarms/AlarmAndroid.h"

#include "device/Device.h"

namespace Tarnwell {

void AlarmAndroid::Register(int index, const std::string& title, const std::string& message, engine::DateTime date,
                            bool isSoundEnabled) {
    // The service takes a delay and not a time, so the difference is worked out at the moment of
    // scheduling: a date one hour ahead gives 3600000 milliseconds.
    device::Device::Get().notifications->Schedule({.id = index,
                                                   .delayMilliseconds = (date - engine::Clock::Now()).milliseconds,
                                                   .title = title,
                                                   .message = message,
                                                   .backgroundColor = {255, 0, 0, 255},
                                                   .sound = isSoundEnabled,
                                                   .vibrate = true,
                                                   .lights = true,
                                                   .bigIcon = "",
                                                   .soundName = std::nullopt,
                                                   .channel = "default",
                                                   .actions = {}});
}

// The index alone identifies the notification, so the entries go unused.
void AlarmAndroid::Unregister(const std::vector<Alarm::Entry>& /*unregisterEntrys*/, int index) {
    device::Device::Get().notifications->Cancel(index);
}

// Cancels just the ids in `entrys`, so the caller has to pass the list before emptying it.
void AlarmAndroid::AllUnregister(const std::vector<Alarm::Entry>& entrys) {
    device::Notifications& notifications = *device::Device::Get().notifications;
    for (const Alarm::Entry& entry : entrys) notifications.Cancel(entry.index);
    notifications.ClearShowing();
}

}  // namespace Tarnwell
