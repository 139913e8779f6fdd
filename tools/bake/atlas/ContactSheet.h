#pragma once

#include <filesystem>
#include <vector>

#include "Sprite.h"

namespace bake {

// Draws every sprite with its name, on dusk to the left and on morning to the right, for an artist to look over.
// Further pages are `<name>_2.png` and so on. `pictures` must lie in `cache`. Returns the files written.
std::vector<std::filesystem::path> WriteContactSheets(const std::vector<Sprite>& sprites,
                                                      const std::vector<std::filesystem::path>& pictures,
                                                      const std::filesystem::path& cache,
                                                      const std::filesystem::path& firstPage);

}  // namespace bake
