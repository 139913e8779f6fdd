#pragma once

#include <array>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace Tarnwell::Diagnostics {

// What a crash-report service would be given: a table that identifies the run, and classified, rate-limited log
// entries. The game attaches neither handler, and no report leaves the device.
class TraceListener {
public:
    using Table = std::map<std::string, std::string>;

    struct EventLog {
        // Stamped with the present time.
        EventLog(std::string condition, std::string stacktrace, std::string type);

        // The time plays no part.
        bool operator==(const EventLog& other) const;
        std::string ToString() const;

        // Real seconds since the start of the run.
        float tick;
        std::string condition;
        std::string stacktrace;
        std::string type;
    };

    enum class FilterType { Duration, Duplicate };

    // Allows `count` entries (equal ones, for Duplicate) within `time` seconds. A count of 0 refuses nothing, and
    // purges whatever is older.
    struct Filter {
        bool IsFiltered(const std::vector<EventLog>& queue, const EventLog& item) const;
        void Remove(std::vector<EventLog>& queue) const;

        FilterType type;
        float time;
        int count;
    };

    static constexpr std::array<Filter, 6> filters{{
        {FilterType::Duplicate, 5, 2},
        {FilterType::Duration, 5, 5},
        {FilterType::Duration, 20, 10},
        {FilterType::Duration, 80, 15},
        {FilterType::Duration, 320, 20},
        {FilterType::Duration, 320, 0},
    }};

    static inline bool enableLocalLog = false;
    static inline std::optional<Table> defaultTable;
    // Oldest first.
    static inline std::vector<EventLog> queueMsg;
    // Where a crash-report service would listen for the message and the stack trace.
    static inline engine::Event<const std::string&, const std::string&> onReport;

    // Only the first call counts.
    static void Init(const Table& param = {});
    static void AddDefaultTable(const std::string& key, const std::string& val);

    static void OnLogCallbackHandler(std::string_view condition, std::string_view stacktrace, engine::Severity type);
    // Reports an exception that is exactly an engine::Error, the base kind, and ignores every other.
    static void OnUnresolvedExceptionHandler(std::exception_ptr exception);
    // `type` is "Error", "Assert" or "Exception". An assertion is reported by its first line only.
    static void ProcessCallbackEventLog(std::string condition, const std::string& stacktrace, std::string_view type);
    static void ReportCrashlyticsNonFatal(const std::string& message, const std::string& stackTraceString);
    // The trimmed texts before and after the first `delim`; without one, "Exception" and the whole message.
    static std::array<std::string, 2> GetMessageParts(std::string_view message, char delim);

    // Queues the entry unless a filter refuses it.
    static bool FilterPolicyAdd(const EventLog& item);
    static void FilterPolicyRemove();
};

}  // namespace Tarnwell::Diagnostics
