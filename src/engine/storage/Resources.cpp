/*
 * Builds an in-memory index from resource names to file paths, then answers lookups from it and
 * reads file bytes from disk on demand. SetFolders must run first, since until then the index is
 * empty and no name is found. Read goes through TryRead, which goes through PathOf.
 */
#include "engine/storage/Resources.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names are only ever looked up here, so none can reach outside the folders.
std::map<std::string, fs::path, std::less<>>& Index() {
    static std::map<std::string, fs::path, std::less<>> index;
    return index;
}

}  // namespace

void Resources::SetFolders(const std::vector<fs::path>& folders) {
    Index().clear();
    for (const fs::path& folder : folders) {
        std::error_code error;
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (std::error_code ignored; entry->is_regular_file(ignored)) files.push_back(entry->path());
        }
        // Sorting makes the winner independent of the order in which the disk lists files:
        // "a/b.ogg" and "a/b.png" are both named "a/b", and the .ogg, sorted first, keeps the
        // name.
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            Index().try_emplace(file.lexically_relative(folder).replace_extension().generic_string(), file);
        }
    }
}

std::optional<fs::path> Resources::PathOf(std::string_view name) {
    const auto found = Index().find(name);
    return found != Index().end() ? std::optional(found->second) : std::nullopt;
}

std::optional<std::string> Resources::TryRead(std::string_view name) {
    const auto path = PathOf(name);
    return path ? ReadFile(*path) : std::nullopt;
}

std::string Resources::Read(std::string_view name) {
    auto bytes = TryRead(name);
    if (!bytes) Log::Error(fmt::format("There is no resource '{}'", name));
    return std::move(bytes).value_or("");
}

std::vector<std::string> Resources::NamesStartingWith(std::string_view prefix) {
    std::vector<std::string> names;
    // The map is ordered, so matching names stand together from the lower bound on. An empty
    // prefix gives every name.
    for (auto entry = Index().lower_bound(prefix); entry != Index().end() && entry->first.starts_with(prefix);
         ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

}  // namespace engine
