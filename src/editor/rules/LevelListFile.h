#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "data/levels/Level.h"

// Files that hold a JSON array of levels: the pattern, generator and episode packages of the designers' folder.
class LevelListFile {
public:
    // Nothing, after logging why, when the file is missing or is not such an array.
    static std::optional<std::vector<Data::Level>> Read(const std::filesystem::path& file);
    // The same from a text that came from `where`.
    static std::optional<std::vector<Data::Level>> Parse(std::string_view text, std::string_view where);
    // Whole or not at all; false, after logging why, when it cannot be written.
    static bool Write(const std::filesystem::path& file, std::vector<Data::Level>& levels);
};
