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

}  // namespace engine
