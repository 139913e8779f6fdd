// What a stand-in remembers between runs: one JSON file in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace device {

// Hands the file's content to `read`, if there is a file. One that cannot be parsed, or that makes `read` throw, is
// moved aside with a warning.
void ReadStateFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);

// Whole or not at all. A failure is logged and answers false.
bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& state);

}  // namespace device
