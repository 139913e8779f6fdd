#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/levels/Root.h"

namespace bake {

// Reads a folder of the editor's level files, 1.txt upwards, into numbered packages. Throws std::runtime_error with
// a line for every fault of every file.
std::shared_ptr<Data::Root> ReadLevelFolder(const std::filesystem::path& folder);

// Gives the tree its record keys and writes it twice under `outFolder`: as a level file, and in its JSON source form
// into text/<set>/.
void WriteDataSet(Data::Root& tree, const std::string& setName, const std::filesystem::path& outFolder);

}  // namespace bake
