#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {
class Component;
}

namespace Tarnwell::Diagnostics {

// The game's logging and assertions. A failed assertion is one exception entry in the engine log, and the caller goes
// on.
class Debugger {
public:
    // Hands the engine's log entries to any number of handlers. Safe from any thread.
    class Application {
    public:
        using LogCallback = void (*)(std::string_view condition, std::string_view stacktrace, engine::Severity type);

        static void RegisterLogCallback(LogCallback handler, bool isRegistering);
    };

    static constexpr std::string_view assertPrefix = "[ASSERT]_";

    // Written only while local logging is on.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    // Discards the message. An error that must be seen goes to `engine::Log::Error`.
    static void LogError(std::string_view message);

    // Silent for EU players who have not agreed to the terms.
    static void Assert(bool condition, std::string_view message);
    static void Assert(bool condition);
    // The hook for checking a screen handler's references. Layouts are code here, so there is nothing to check.
    static void AssertInspector(const engine::Component* /*component*/) {}

    static bool EnableLocalLog();
    static void SetEnableLocalLog(bool enable);
    static void SetADID(const std::string& adid);

    // The stack from this function outwards, one frame to a line, without the first `skipLine` lines.
    static std::string BuildStackTrace(int skipLine);

private:
    static void StartUp();
};

}  // namespace Tarnwell::Diagnostics

using Tarnwell::Diagnostics::Debugger;
