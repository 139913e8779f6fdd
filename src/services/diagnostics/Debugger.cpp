/*
 * Routes the game's messages into the engine log and turns a failed assertion into a single
 * exception entry made of `assertPrefix`, the message and the caller's stack. The logging and
 * assertion calls pass through StartUp, which fills TraceListener's table once, so no caller has
 * to initialise anything first. TraceListener's log handler recognises an assertion by the same
 * prefix.
 */
#include "services/diagnostics/Debugger.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/native/AndroidExt.h"
#include "core/native/DeviceInfo.h"
#include "core/platform/Platform.h"
#include "services/diagnostics/TraceListener.h"

namespace Tarnwell::Diagnostics {
namespace {

// The trace from the caller of Assert outwards: the frames down to Assert itself are of no interest to whoever reads
// it. They are cut by name, as the optimiser may fold away or add a frame that a count would have skipped.
std::string CallerTrace() {
    constexpr std::string_view kAssertFrame = "   at Tarnwell::Diagnostics::Debugger::Assert(";
    std::string trace = Debugger::BuildStackTrace(0);
    // Searched from the end, so of several matching frames the outermost is the one cut at. With
    // the lines CallerTrace, Assert, Foo, Bar the result is Foo, Bar; it is empty when Assert is
    // the last line.
    const std::size_t assertion = trace.rfind(kAssertFrame);
    if (assertion == std::string::npos) return trace;
    const std::size_t end = trace.find('\n', assertion);
    return end == std::string::npos ? std::string() : trace.substr(end + 1);
}

bool MayReport() {
    return !Platform::IsEU() || Platform::IsTOSAgreed();
}

}  // namespace

void Debugger::Application::RegisterLogCallback(LogCallback handler, bool isRegistering) {
    if (!handler) {
        engine::Log::Error(
            "Tarnwell.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : " +
            text::FromBool(isRegistering));
        return;
    }
    static std::mutex mutex;
    static std::vector<LogCallback> logCallback;
    const std::scoped_lock lock(mutex);
    if (isRegistering) {
        // A handler registered twice is held and called twice, and unregistering takes out one of
        // the two.
        logCallback.push_back(handler);
    } else if (const auto found = std::ranges::find(logCallback, handler); found != logCallback.end()) {
        logCallback.erase(found);
    }
    // An entry carries its stack trace in its own text.
    engine::Log::SetListener([handlers = logCallback](engine::Severity type, std::string_view entry) {
        for (const LogCallback each : handlers) each(entry, {}, type);
    });
}

void Debugger::StartUp() {
    // Init ignores a second call as well, but testing here spares the look-ups below on each log
    // call.
    if (TraceListener::defaultTable) return;
    TraceListener::Init({
        {"app_id", Native::AndroidExt::GetBundleIdentifier()},
        {"app_ver", Native::AndroidExt::GetBundleVersion()},
        {"store_type", "GoogleStore"},
        {"device_model", DeviceInfo::Model()},
    });
}

void Debugger::Log(std::string_view message) {
    if (EnableLocalLog()) engine::Log::Info(message);
}

void Debugger::LogWarning(std::string_view message) {
    StartUp();
    engine::Log::Warning(message);
}

void Debugger::LogError(std::string_view) {
    StartUp();
}

// Kept out of line so that its frame is in the trace, where CallerTrace looks for it.
[[gnu::noinline]] void Debugger::Assert(bool condition, std::string_view message) {
    StartUp();
    if (condition || !MayReport()) return;
    const std::string trace = CallerTrace();
    // The trace starts on a new line because TraceListener reports an assertion by its first line:
    // "no user" becomes "[ASSERT]_no_user", followed by the frames.
    engine::Log::Exception(std::string(assertPrefix) + text::Replace(message, " ", "_") + "\n" + trace);
}

[[gnu::noinline]] void Debugger::Assert(bool condition) {
    StartUp();
    if (condition || !MayReport()) return;
    engine::Log::Exception(std::string(assertPrefix) + CallerTrace());
}

bool Debugger::EnableLocalLog() {
    StartUp();
    return TraceListener::enableLocalLog;
}

void Debugger::SetEnableLocalLog(bool enable) {
    StartUp();
    TraceListener::enableLocalLog = enable;
}

void Debugger::SetADID(const std::string& adid) {
    StartUp();
    TraceListener::AddDefaultTable("adid", adid);
}

[[gnu::noinline]] std::string Debugger::BuildStackTrace(int skipLine) {
    std::string trace = engine::StackTrace();
    for (int line = 0; line < skipLine; ++line) {
        // A last line without a newline stays, however many are skipped: "a\nb\nc" gives "b\nc"
        // for 1, and "c" for 2 or for 9.
        if (const std::size_t end = trace.find('\n'); end != std::string::npos) trace.erase(0, end + 1);
    }
    return trace;
}

}  // namespace Tarnwell::Diagnostics
