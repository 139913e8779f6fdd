// The registry of scheduled local notifications. A caller names each by a key; the registry gives it the smallest free
// id and keeps the list in the settings store, so that it survives a restart. Times are local.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Clock.h"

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

private:
    // In ascending order of index.
    static std::vector<Entry>& entrys();

    static int RegisterInternal(const std::string& title, const std::string& message, engine::DateTime date,
                                bool isSoundEnabled);
    static void UnregisterInternal(int index);
    static std::vector<Entry> GetUnregisterEntrys(int index);
};

}  // namespace Tarnwell
