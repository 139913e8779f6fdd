// The engine log. Entries go to standard error and, once opened, to a file. Any thread may write.
// Errors and exceptions fail a test that does not expect them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

class Log {
public:
    using Listener = std::function<void(Severity, std::string_view)>;

    static void Info(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }
    static void Exception(std::string_view text) { Write(Severity::Exception, text); }
    static void Write(Severity severity, std::string_view text);

    // Logs the exception that is being handled, with its stack trace. Only for use inside a catch block.
    static void CaughtException();

    // Starts a new log file, keeping the previous one beside it with the suffix ".1". Neither name is followed if it is
    // a link: the link is moved or replaced, and what it points to is never written.
    static void OpenFile(const std::filesystem::path& file);
    // Entries below this severity are kept off standard error.
    static void SetEchoThreshold(Severity severity);
    // While it is off, every entry is dropped.
    static void SetEnabled(bool enabled);
    static void SetListener(Listener listener);
};

// The safety net around every callback: an exception is logged and the caller goes on.
template <class Fn>
void Guarded(Fn&& fn) noexcept {
    try {
        fn();
    } catch (...) {
        Log::CaughtException();
    }
}

}  // namespace engine
