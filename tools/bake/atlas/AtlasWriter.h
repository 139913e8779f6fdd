#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Sprite.h"

namespace bake {

// Packs the sprites' pictures into `<atlas>_<n>.rgba` pages and describes them in `<atlas>.json`: the pages with their
// sizes, and for each sprite its page, its rect in pixels from the top left, its size, pivot and border.
void WriteAtlas(const std::string& atlas, const std::vector<Sprite>& sprites,
                const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& folder);

}  // namespace bake
