// The device that this run stands on, as the command line describes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace device {

struct LaunchOptions {
    // The player's state.
    std::filesystem::path dataDir;
    // The designers' folder.
    std::filesystem::path assetsDir;
    // What the build has baked, and an optional folder that is looked into first.
    std::filesystem::path bakedDir;
    std::filesystem::path resourcesDir;
    // The program that opens links; with none they are only logged.
    std::string linkOpener;
    int screenWidth = 640;
    int screenHeight = 1136;
    std::optional<std::uint64_t> seed;
    // The local time at which the wall clock starts.
    std::optional<engine::DateTime> now;
    bool editor = false;
    // Present when the test agent is to listen: "HOST:PORT", or empty for its own address.
    std::optional<std::string> automation;
};

}  // namespace device
