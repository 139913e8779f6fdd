#include "engine/base/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "engine/base/Error.h"

namespace engine {
namespace {

struct Sink {
    std::recursive_mutex mutex;
    std::ofstream file;
    Severity echoThreshold = Severity::Info;
    Log::Listener listener;
    bool isEnabled = true;
};

// Never freed, so that static objects can log while they are destroyed.
Sink& TheSink() {
    static Sink& sink = *new Sink;
    return sink;
}

}  // namespace

void Log::Write(Severity severity, std::string_view text) {
    constexpr std::array kNames{"info", "warning", "error", "exception"};
    const std::string line = fmt::format("[{}] {}\n", kNames[static_cast<std::size_t>(severity)], text);

    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    if (!sink.isEnabled) return;
    if (severity >= sink.echoThreshold) std::fwrite(line.data(), 1, line.size(), stderr);
    if (sink.file.is_open()) sink.file << line << std::flush;
    if (sink.listener) sink.listener(severity, text);
}

void Log::CaughtException() {
    try {
        throw;
    } catch (const engine::Error& error) {
        Exception(fmt::format("{}\n{}", error.what(), error.Trace()));
    } catch (const std::exception& error) {
        Exception(fmt::format("{}: {}\n{}", Demangle(typeid(error).name()), error.what(), StackTrace()));
    } catch (...) {
        Exception("Unknown exception\n" + StackTrace());
    }
}

void Log::OpenFile(const std::filesystem::path& file) {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    sink.file.close();
    std::error_code noEarlierLog;
    std::filesystem::rename(file, file.string() + ".1", noEarlierLog);
    sink.file.open(file);
}

void Log::SetEchoThreshold(Severity severity) {
    const std::scoped_lock lock(TheSink().mutex);
    TheSink().echoThreshold = severity;
}

void Log::SetEnabled(bool enabled) {
    const std::scoped_lock lock(TheSink().mutex);
    TheSink().isEnabled = enabled;
}

void Log::SetListener(Listener listener) {
    const std::scoped_lock lock(TheSink().mutex);
    TheSink().listener = std::move(listener);
}

}  // namespace engine
