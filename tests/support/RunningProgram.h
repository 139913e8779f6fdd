// The real program, started on a fresh data folder and drawn off screen, for tests that drive it from outside as a
// player's machine or a test driver would. LUMORA_PROGRAM names another build of it, for example the release build
// that ./run soak measures; by default it is the one beside the tests.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

class RunningProgram {
public:
    // `prepare` may put files into the data folder before the program starts.
    explicit RunningProgram(const std::vector<std::string>& options,
                            const std::function<void(const std::filesystem::path&)>& prepare = {});

    static std::filesystem::path ProgramPath();

    // What it has written to standard output and standard error so far.
    std::string Output() const;
    // Its lumora.log, as it stands.
    std::string LogFile() const;
    const std::filesystem::path& DataDir() const { return data.Path(); }
    int Stop() { return process->Stop(); }
    pid_t Pid() const { return process->Pid(); }
    bool IsRunning() const;
    // Its resident memory, in megabytes.
    double ResidentMegabytes() const;
    // The addresses of the sockets on which it listens, as "127.0.0.1:14813".
    std::set<std::string> ListeningAddresses() const;

private:
    TempDir data;
    std::optional<ChildProcess> process;
};
