#pragma once

#include <filesystem>
#include <vector>

#include "Clip.h"

namespace bake {

// The clips of one source file. Throws std::runtime_error, naming the file and the line, at the first mistake.
std::vector<Clip> ReadSource(const std::filesystem::path& file);

}  // namespace bake
