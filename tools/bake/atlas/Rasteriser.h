#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Sprite.h"

namespace bake {

// Renders an SVG document to a PNG file with rsvg-convert. The file appears whole or not at all.
void Rasterise(const std::string& svg, const std::filesystem::path& png);

// Gives each sprite's PNG file in `cache`, where files are named after their content. Renders the missing ones,
// several at once.
std::vector<std::filesystem::path> RasteriseCached(const std::vector<Sprite>& sprites,
                                                   const std::filesystem::path& cache);

}  // namespace bake
