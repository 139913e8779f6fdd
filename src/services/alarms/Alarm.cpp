/*
 * Keeps the list of scheduled notifications, and for each caller's key the id it was given, in
 * step with the device. Register drops the key's earlier notification, then RegisterInternal picks
 * an id, schedules it and stores the list; the id is saved under the prefixed key, where
 * Unregister looks it up. The list is read from the store on first use and written back whole
 * after each change. Its times are local in memory and UTC in the store.
 */
#include "services/alarms/Alarm.h"

#include <fmt/format.h>

#include "data/json/JsonReader.h"
#include "device/Device.h"
#include "engine/Vocabulary.h"
#include "engine/base/LoggedText.h"
#include "services/alarms/AlarmAndroid.h"
#include "services/diagnostics/Debugger.h"
#include "services/online/Utf16.h"

namespace Tarnwell {
namespace {

constexpr const char* kListKey = "Alarm";
constexpr const char* PREFIX = "TW_ALARM_";

// An entry as the store holds it, with its time in UTC.
struct StoredEntry {
    int index = 0;
    std::string title;
    std::string msg;
    std::string date;

    static auto JsonFields() {
        return std::tuple{JsonField("index", &StoredEntry::index), JsonField("title", &StoredEntry::title),
                          JsonField("msg", &StoredEntry::msg), JsonField("date", &StoredEntry::date)};
    }
};

// A JSON string of nothing but printable ASCII.
std::string Quoted(const std::string& value) {
    std::string json = "\"";
    for (const char16_t unit : Utf16::FromUtf8(value)) {
        if (unit < ' ' || unit > '~') {
            json += fmt::format("\\u{:04X}", static_cast<int>(unit));
            continue;
        }
        if (unit == '"' || unit == '\\') json += '\\';
        json += static_cast<char>(unit);
    }
    return json + '"';
}

void StoreList(const std::vector<Alarm::Entry>& entries) {
    std::vector<std::string> objects;
    for (const Alarm::Entry& entry : entries) {
        // Local time less the offset is UTC: 09:00 at an offset of two hours is stored as 07:00.
        // ReadStoredList adds the offset back.
        objects.push_back(fmt::format(R"({{"index":{},"title":{},"msg":{},"date":"{}"}})", entry.index,
                                      Quoted(entry.title), Quoted(entry.msg),
                                      (entry.date - Clock::UtcOffset()).Format("yyyy-MM-ddTHH:mm:ssZ")));
    }
    Settings().SetString(kListKey, "[" + text::Join(objects, ",") + "]");
}

std::vector<Alarm::Entry> ReadStoredList() {
    std::vector<Alarm::Entry> entries;
    if (!Settings().Has(kListKey)) return entries;
    // The whole text is deserialized before the loop begins, so an unreadable list gives no
    // entries at all, not the first few.
    try {
        for (const StoredEntry& stored :
             JsonReader::Deserialize<std::vector<StoredEntry>>(Settings().GetString(kListKey))) {
            // A date that cannot be read becomes the present moment, which keeps the entry in the
            // list and its id taken.
            const DateTime utc = DateTime::Parse(text::Replace(stored.date, "Z", "")).value_or(Clock::UtcNow());
            entries.push_back({stored.index, stored.title, stored.msg, utc + Clock::UtcOffset()});
        }
    } catch (const JsonDeserializationException& error) {
        Log::Warning(fmt::format("The stored alarm list cannot be read: {}", LoggedText(error.what())));
    }
    return entries;
}

}  // namespace

Alarm::Hold::Hold() : settings(Settings()), notifications(*device::Device::Get().notifications) {}

std::vector<Alarm::Entry>& Alarm::entrys() {
    // Read at the first call, so no change can reach the registry before the stored entries are in
    // it.
    static std::vector<Entry> entries = ReadStoredList();
    return entries;
}

void Alarm::Init() {
    if (Settings().Has(kListKey)) entrys() = ReadStoredList();
}

int Alarm::AlarmCount() {
    return static_cast<int>(entrys().size());
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message, DateTime alarmTime,
                     bool isSoundEnabled) {
    const double hours = (alarmTime - Clock::Now()).TotalHours();
    if (hours > 0) Register(key, title, message, hours, isSoundEnabled);
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
                     bool isSoundEnabled) {
    // Comes first so that the key's old id is free again when the new one is chosen.
    Unregister(key);
    const int index = RegisterInternal(title, message, Clock::Now().AddHours(intervalHours), isSoundEnabled);
    Settings().SetInt(PREFIX + key, index);
    Settings().Save();
}

void Alarm::Unregister(const std::string& key) {
    if (!Settings().Has(PREFIX + key)) return;
    // The key is the record of which id belongs to the caller, so the id is read and cancelled
    // before the key is removed.
    UnregisterInternal(Settings().GetInt(PREFIX + key));
    Settings().Remove(PREFIX + key);
    Settings().Save();
}

void Alarm::AllUnregister() {
    // Cancelling needs the ids, so this has to come before the list is cleared.
    AlarmAndroid::AllUnregister(entrys());
    entrys().clear();
    StoreList(entrys());
    // A key that kept its id would later cancel whichever notification was given that id next.
    for (const std::string& key : Settings().Keys()) {
        if (key.starts_with(PREFIX)) Settings().Remove(key);
    }
}

int Alarm::RegisterInternal(const std::string& title, const std::string& message, DateTime date, bool isSoundEnabled) {
    Debugger::Assert(!title.empty() && !message.empty());
    std::vector<Entry>& entries = entrys();
    // The search for a free id and the insertion both rely on ascending order, and a list read
    // from the store comes in whatever order it has there.
    std::ranges::sort(entries, {}, &Entry::index);

    int index = 0;
    // Steps on each time the candidate turns out to be taken, and so ends at the smallest free id:
    // with 0, 1 and 3 in use it goes from 0 to 1 to 2 and stays there. An empty list gives 0.
    for (const Entry& entry : entries) index += entry.index == index;
    entries.insert(std::ranges::upper_bound(entries, index, {}, &Entry::index), Entry{index, title, message, date});
    AlarmAndroid::Register(index, title, message, date, isSoundEnabled);
    StoreList(entries);
    return index;
}

void Alarm::UnregisterInternal(int index) {
    Debugger::Assert(index >= 0);
    // The matching entries are copied out while the list still has them; the erase below removes
    // them.
    AlarmAndroid::Unregister(GetUnregisterEntrys(index), index);
    std::erase_if(entrys(), [index](const Entry& entry) { return entry.index == index; });
    StoreList(entrys());
}

std::vector<Alarm::Entry> Alarm::GetUnregisterEntrys(int index) {
    std::vector<Entry> matches;
    std::ranges::copy_if(entrys(), std::back_inserter(matches), [index](const Entry& e) { return e.index == index; });
    return matches;
}

}  // namespace Tarnwell
