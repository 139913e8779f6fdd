// The registry of scheduled local notifications. A caller names each by a key; the registry gives it the smallest free
// id and keeps the list in the settings store, so that it survives a restart. Times are local.
#pragma once

#include <string>
#include <vector>

#include "device/Notifications.h"
#include "engine/base/Clock.h"
#include "engine/storage/SettingsStore.h"

namespace Tarnwell {

class Alarm {
public:
    struct Entry {
        int index = 0;
        std::string title;
        std::string msg;
        engine::DateTime date = engine::Clock::Now();
    };

    // Reads the stored list. The first use of the registry does this by itself.
    static void Init();

    // Both replace the key's earlier notification, except that a time that is not in the future changes nothing.
    static void Register(const std::string& key, const std::string& title, const std::string& message,
                         engine::DateTime alarmTime, bool isSoundEnabled);
    static void Register(const std::string& key, const std::string& title, const std::string& message,
                         double intervalHours, bool isSoundEnabled);
    static void Unregister(const std::string& key);
    static void AllUnregister();

    static int AlarmCount();

    // While one lives, what the registry changes waits in memory; when the last ends, it goes to the device's
    // notifications in one write, and then to the settings store in one save. A pass that replaces every notification
    // then writes each once, and one that a kill cuts short leaves both as the pass before left them.
    class [[nodiscard]] Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        // Members end in reverse order, so the device's write comes first: a kill between the two leaves the new
        // reminders to fire, not the old.
        engine::SettingsStore::Hold settings;
        device::Notifications::Hold notifications;
    };

private:
    // In ascending order of index.
    static std::vector<Entry>& entrys();

    static int RegisterInternal(const std::string& title, const std::string& message, engine::DateTime date,
                                bool isSoundEnabled);
    static void UnregisterInternal(int index);
    static std::vector<Entry> GetUnregisterEntrys(int index);
};

}  // namespace Tarnwell
