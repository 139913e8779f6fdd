// The player's state: texts, integers and reals by key, in one SQLite table. Reads come from memory; Save() writes the
// changed keys in one transaction, is cheap, and what it has written survives a kill. WhenSaved() also flushes it to
// the disk, so that it survives a power cut as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class SettingsStore {
public:
    // Until it is opened the store lives in memory only.
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads the file, or makes it. An unreadable one is moved aside, and its new path returned. Throws Error when the
    // file cannot be used at all.
    std::optional<std::filesystem::path> Open(const std::filesystem::path& file);

    // A key that is absent, or holds another kind of value, gives the fallback. An integer also reads as a real.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool Has(std::string_view key) const { return values.contains(key); }
    std::vector<std::string> Keys() const;

    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void Remove(std::string_view key);
    void RemoveAll();

    enum class SaveResult {
        Written,  // Everything that was set is stored (or, before Open, there is no disk). From WhenSaved: and flushed.
        PutOff,   // A hold is open: the write waits for its end.
        Failed,   // Logged, and tried again at the next save.
    };
    SaveResult Save();
    // Saves, and once that save has been tried hands `then` its answer: at once, or, while a hold lasts, after the save
    // at the hold's end. For a step that may only follow what was set reaching the disk, such as telling a store that a
    // purchase has been credited: Written here means that everything stored so far, in this run or an earlier one, has
    // been flushed to the disk. That costs a few milliseconds, which a plain Save() does not spend.
    void WhenSaved(std::function<void(SaveResult)> then);

    // Saves asked for while it lives wait for its end, and then go into one transaction, so that a reward and the
    // mark that it was given are never stored apart. Holds nest; the last to end saves.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(SettingsStore& store) : store(&store) { ++store.holds; }
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        SettingsStore* store;
    };

    // Hears, with a short plain reason, of the first failed write of the run, and then of the first after each write
    // that succeeded. Empty to stop.
    void OnFailing(std::function<void(const std::string& reason)> listener) { onFailing = std::move(listener); }

private:
    using Stored = std::variant<std::string, std::int64_t, double>;

    void Set(std::string_view key, Stored value);
    int Load(const std::filesystem::path& file);
    bool WriteChanges();
    // Makes every commit outlast a power cut; the saved answer stands only when that succeeds.
    SaveResult Flush(SaveResult saved);
    void Close();

    std::map<std::string, Stored, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    sqlite3* database = nullptr;
    int holds = 0;
    bool isSaveHeld = false;
    std::vector<std::function<void(SaveResult)>> afterHold;
    bool isFailing = false;
    // Commits may still lie in the system's cache rather than on the disk. What was read at Open may, too: a run that
    // was killed leaves its log unflushed.
    bool isUnflushed = true;
    std::function<void(const std::string&)> onFailing;
};

// The world's store.
SettingsStore& Settings();

}  // namespace engine
