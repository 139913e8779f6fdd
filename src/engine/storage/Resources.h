// Read-only files by name. A name is the file's path below one of the resource folders, without its last extension:
// "SceneGraph", "sound/bubble_pop1". The first folder that has it wins.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Lists the folders' files now; ones that appear later are seen after another call.
    static void SetFolders(const std::vector<std::filesystem::path>& folders);

    // The file's bytes. A resource that does not exist is a logged error and reads as empty.
    static std::string Read(std::string_view name);
    // For a resource that may be absent.
    static std::optional<std::string> TryRead(std::string_view name);
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    static std::vector<std::string> NamesStartingWith(std::string_view prefix);
};

}  // namespace engine
