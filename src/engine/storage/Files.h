// Whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Makes the folder and writes through a temporary file, so that the file is always whole. False when that fails.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Where an unreadable file goes so that no earlier casualty is overwritten: "<file>.unreadable", then
// "<file>.unreadable-2" and on.
std::filesystem::path AsideName(const std::filesystem::path& file);

}  // namespace engine
