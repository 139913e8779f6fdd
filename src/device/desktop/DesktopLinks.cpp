#include "device/desktop/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace device {

void DesktopLinks::Open(const std::string& url) {
    engine::Log::Info("Open link: " + url);
    const std::string lower = engine::text::Lower(url);
    const bool isAllowed =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    if (!isAllowed || opener.empty()) return;

    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return engine::Log::Warning("Cannot start " + opener);
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace device
