#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct Sink {
    std::recursive_mutex mutex;
    int file = -1;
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
    if (sink.file >= 0) WriteAll(sink.file, line);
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
    if (sink.file >= 0) ::close(std::exchange(sink.file, -1));
    // A rename moves a link itself, whichever side it stands on, and never writes what it points to.
    const std::filesystem::path earlier = file.string() + ".1";
    std::error_code keeping;
    std::filesystem::rename(file, earlier, keeping);
    // Whether or not that worked, whatever stands under the name now is never written through. A file that could not
    // be moved goes before the new log is made, as emptying it in place would empty every other name of it too (a hard
    // link); its bytes are lost either way.
    if (keeping) ::unlink(file.c_str());
    sink.file = OpenOwnFile(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);  // Less the umask.
    if (keeping && keeping != std::errc::no_such_file_or_directory) {
        Warning(fmt::format("The last run's log cannot be kept as {}: {}", earlier.string(), keeping.message()));
    }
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
