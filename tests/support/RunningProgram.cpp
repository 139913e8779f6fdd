/*
 * Starts the program as a child process on its own data folder and observes it from outside. The
 * folder is filled before the start, and the child's output is collected in it. The queries read
 * that folder or the child's entries under /proc afresh at each call, so they give the state of
 * that moment and tests may need to repeat them.
 */
#include "support/RunningProgram.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/storage/Files.h"
#include "support/StandIns.h"

namespace fs = std::filesystem;

RunningProgram::RunningProgram(const std::vector<std::string>& options,
                               const std::function<void(const fs::path&)>& prepare) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // `prepare` runs and may replace it.
    std::ofstream(data.Path() / "device.json") << kNoAdsDevice;
    if (prepare) prepare(data.Path());
    // Without a quarantine of freed memory, the sanitizer build's figures of memory follow what it holds.
    constexpr const char* kSanitizer =
        "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
    // `env` sets the variables and then turns into the program itself, keeping its process ID, on
    // which the /proc lookups rely.
    std::vector<std::string> command{"env",
                                     "SDL_VIDEODRIVER=offscreen",
                                     "ALSOFT_DRIVERS=null",
                                     kSanitizer,
                                     ProgramPath(),
                                     "--data-dir",
                                     data.Path().string(),
                                     "--seed",
                                     "1",
                                     "--now",
                                     "2026-03-04 12:00:00"};
    command.insert(command.end(), options.begin(), options.end());
    process.emplace(command, data.Path() / "output");
}

fs::path RunningProgram::ProgramPath() {
    if (const char* other = std::getenv("LUMORA_PROGRAM"); other && *other) return other;
    // Two levels up from the test binary: /build/tests/suite gives /build/lumora.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "lumora";
}

std::string RunningProgram::Output() const {
    return engine::ReadFile(data.Path() / "output").value_or("");
}

std::string RunningProgram::LogFile() const {
    return engine::ReadFile(data.Path() / "lumora.log").value_or("");
}

bool RunningProgram::IsRunning() const {
    // A child that has ended but not been waited for is a zombie: its state in /proc says so.
    std::ifstream status(fmt::format("/proc/{}/stat", Pid()));
    // The line begins like "4242 (lumora) S". Once the child has been waited for, the file is
    // gone, the reads fail and the result is false.
    std::string pid, name, state;
    status >> pid >> name >> state;
    return status && state != "Z";
}

double RunningProgram::ResidentMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", Pid()));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kilobytes: "VmRSS: 204800 kB" becomes 200. A process that has ended has
        // no such line and gives 0.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

std::set<std::string> RunningProgram::ListeningAddresses() const {
    // Listening sockets of the machine by inode, with their local addresses in the kernel's hexadecimal form.
    std::map<std::string, std::string> listening;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            // 0A is the listening state. The key is spelled as the link of an open socket under
            // /proc/<pid>/fd, so the two can be matched below.
            if (state == "0A") listening["socket:[" + inode + "]"] = local;
        }
    }
    std::set<std::string> own;
    for (const auto& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", Pid()))) {
        std::error_code error;
        // A descriptor closed meanwhile sets the error and gives an empty path, which matches
        // nothing.
        const auto found = listening.find(fs::read_symlink(entry.path(), error).string());
        if (found == listening.end()) continue;
        const std::string& local = found->second;
        const std::size_t colon = local.find(':');
        // The port is plain hexadecimal: "0100007F:39DD" is port 14813, and on a little-endian
        // machine the host is 127.0.0.1.
        const int port = std::stoi(local.substr(colon + 1), nullptr, 16);
        std::string host = local.substr(0, colon);
        // Eight digits mean IPv4. An IPv6 host has 32 and stays in the kernel's form.
        if (host.size() == 8) {
            // IPv4 in the byte order of the machine.
            in_addr address{static_cast<in_addr_t>(std::stoul(host, nullptr, 16))};
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &address, text, sizeof text);
            host = text;
        }
        own.insert(fmt::format("{}:{}", host, port));
    }
    return own;
}
