// What a stand-in remembers between runs: one JSON file in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace device {

// Hands the file's content to `read`, if there is a file. One that cannot be parsed, or that makes `read` throw, is
// moved aside, next to any earlier casualty, with a warning; its new path is returned.
std::optional<std::filesystem::path> ReadStateFile(const std::filesystem::path& file,
                                                   const std::function<void(const nlohmann::json&)>& read);

// Whole or not at all. A failure is logged and answers false.
bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& state);

}  // namespace device
