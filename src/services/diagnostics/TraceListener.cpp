/*
 * Sorts engine log entries and stray exceptions into errors, assertions and exceptions, and raises
 * `onReport` for them where consent allows. Both handlers go through ProcessCallbackEventLog,
 * which shortens assertions, and ReportCrashlyticsNonFatal, which checks consent. Apart from that
 * path, `queueMsg` holds timed entries: FilterPolicyAdd tests a new one against the filters and
 * FilterPolicyRemove trims the queue. The state is static and is used without a lock.
 */
#include "services/diagnostics/TraceListener.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/platform/Platform.h"
#include "core/toolkit/Guid.h"
#include "services/diagnostics/Debugger.h"

using engine::Severity;

namespace Tarnwell::Diagnostics {
namespace {

float Age(const TraceListener::EventLog& entry) {
    return static_cast<float>(Time::RealNow()) - entry.tick;
}

}  // namespace

TraceListener::EventLog::EventLog(std::string condition, std::string stacktrace, std::string type)
    : tick(static_cast<float>(Time::RealNow())),
      condition(std::move(condition)),
      stacktrace(std::move(stacktrace)),
      type(std::move(type)) {}

bool TraceListener::EventLog::operator==(const EventLog& other) const {
    return condition == other.condition && stacktrace == other.stacktrace && type == other.type;
}

std::string TraceListener::EventLog::ToString() const {
    return fmt::format("{}:{}\r\n{}\r\n{}", text::FromFloat(tick), type, condition, stacktrace);
}

bool TraceListener::Filter::IsFiltered(const std::vector<EventLog>& queue, const EventLog& item) const {
    const auto counts = [&](const EventLog& entry) {
        return Age(entry) <= time && (type == FilterType::Duration || entry == item);
    };
    // A count of 0 has to be tested apart, since any number of entries is >= 0 and everything
    // would be refused. With {Duplicate, 5, 2}, two equal entries from the last 5 s refuse the
    // third.
    return count > 0 && std::ranges::count_if(queue, counts) >= count;
}

void TraceListener::Filter::Remove(std::vector<EventLog>& queue) const {
    if (type == FilterType::Duplicate) return;
    int recent = 0;
    // Walks from the newest to the oldest, so the newest entries use up the allowance and an erase
    // does not shift the indices still to be visited.
    for (auto i = std::ssize(queue) - 1; i >= 0; --i) {
        const bool isRecent = Age(queue[i]) <= time;
        // With a count, just the recent entries beyond it go: for {Duration, 5, 5} and seven
        // entries of the last 5 s, the two oldest. With a count of 0, what is older than `time`
        // goes.
        const bool isSurplus = count > 0 ? isRecent && ++recent > count : !isRecent;
        if (isSurplus) queue.erase(queue.begin() + i);
    }
}

void TraceListener::Init(const Table& param) {
    if (defaultTable) return;
    defaultTable = param;
    // try_emplace leaves a "startup" or "session" given by the caller as it is.
    defaultTable->try_emplace("startup", Clock::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fff"));
    defaultTable->try_emplace("session", NewGuid());
}

void TraceListener::AddDefaultTable(const std::string& key, const std::string& val) {
    if (!defaultTable) return Log::Error("AddDefaultTable defaultTable is null : " + key + "/" + val);
    (*defaultTable)[key] = val;
}

void TraceListener::OnLogCallbackHandler(std::string_view condition, std::string_view stacktrace, Severity type) {
    if (type == Severity::Info || type == Severity::Warning) return;
    // A handler registered through Debugger gets an empty stack trace, so the present stack is
    // taken instead, without its "   at " markers.
    const std::string trace =
        stacktrace.empty() ? text::Replace(engine::StackTrace(), "   at ", "") : std::string(stacktrace);

    const std::size_t marker = condition.find(Debugger::assertPrefix);
    if (type == Severity::Exception && marker != std::string_view::npos) {
        // "[ASSERT]_no_user" and its trace lines become "Assert: no_user" and the same lines;
        // ProcessCallbackEventLog then cuts the lines off.
        const std::string_view message = condition.substr(marker + Debugger::assertPrefix.size());
        return ProcessCallbackEventLog("Assert: " + std::string(message), trace, "Assert");
    }
    ProcessCallbackEventLog(std::string(condition), trace, type == Severity::Error ? "Error" : "Exception");
}

void TraceListener::OnUnresolvedExceptionHandler(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined behaviour.
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const engine::Error& error) {
        if (typeid(error) != typeid(engine::Error)) return;
        try {
            ProcessCallbackEventLog(error.what(), fmt::format("{}\n{}", error.what(), error.Trace()), "Exception");
        } catch (...) {
            // Logged as Info, which OnLogCallbackHandler ignores, so a failing report cannot set
            // off another one.
            Log::Info("Debuger: Failed to resolve exception");
        }
    } catch (...) {
        // Other kinds are not reported.
    }
}

void TraceListener::ProcessCallbackEventLog(std::string condition, const std::string& stacktrace,
                                            std::string_view type) {
    if (type == "Assert") condition = GetMessageParts(condition, '\n')[0];
    ReportCrashlyticsNonFatal(condition, stacktrace);
}

void TraceListener::ReportCrashlyticsNonFatal(const std::string& message, const std::string& stackTraceString) {
    // Errors and exceptions do not pass Debugger::Assert, so consent is checked here as well.
    if (!Platform::IsEU() || Platform::IsTOSAgreed()) onReport(message, stackTraceString);
}

std::array<std::string, 2> TraceListener::GetMessageParts(std::string_view message, char delim) {
    const std::size_t split = message.find(delim);
    if (split == std::string_view::npos) return {"Exception", std::string(message)};
    // Splits at the first delimiter only: "a: b: c" with ':' gives "a" and "b: c".
    return {std::string(text::Trim(message.substr(0, split))), std::string(text::Trim(message.substr(split + 1)))};
}

bool TraceListener::FilterPolicyAdd(const EventLog& item) {
    if (std::ranges::any_of(filters, [&](const Filter& filter) { return filter.IsFiltered(queueMsg, item); }))
        return false;
    queueMsg.push_back(item);
    return true;
}

void TraceListener::FilterPolicyRemove() {
    // The filters with a count leave older entries alone; the last one, with a count of 0, drops
    // those older than 320 s.
    for (const Filter& filter : filters) filter.Remove(queueMsg);
}

}  // namespace Tarnwell::Diagnostics
