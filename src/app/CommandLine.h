#pragma once

#include <variant>

#include "device/LaunchOptions.h"

// The options to run with, or the exit code when the command line has been dealt with: 0 after the help or the version,
// 2 after one line about a bad option.
std::variant<device::LaunchOptions, int> ReadCommandLine(int argc, char** argv);
