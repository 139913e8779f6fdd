/*
 * Reads the source tree and checks that includes lead to the same layer or a lower one, where a
 * layer's rank is its place in a fixed list of folders.
 */
#include "app/BuildInfo.h"
#include "engine/storage/Files.h"
#include "support/Game.h"

namespace {

// The first match counts, so "services/diagnostics/" must stand before "services/". A path in none
// of the folders ranks above them all, and including it from a listed folder fails.
int LayerOf(const std::string& path) {
    const std::vector<std::string> layers{"engine/",     "device/", "services/diagnostics/",
                                          "core/",       "data/",   "board/",
                                          "play/",       "ui/",     "services/",
                                          "playscene/",  "meta/",   "editor/",
                                          "automation/", "app/"};
    return static_cast<int>(
        std::ranges::find_if(layers, [&](const std::string& layer) { return path.starts_with(layer); }) -
        layers.begin());
}

// The engine and the device know nothing of the game; in the game only sources may reach upwards.
TEST(Layering, IncludesGoDownwards) {
    const auto root = std::filesystem::path(BuildInfo::kAssetsDir).parent_path() / "src";
    constexpr std::string_view kInclude = "#include \"";
    int includes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().lexically_relative(root);
        // Engine and device files are read whatever their ending, those of higher layers only if
        // they are headers.
        if (!entry.is_regular_file() || (!file.ends_with(".h") && LayerOf(file) > LayerOf("device/"))) continue;
        for (const std::string& line : text::Split(*engine::ReadFile(entry.path()), '\n')) {
            if (!line.starts_with(kInclude)) continue;
            ++includes;
            EXPECT_LE(LayerOf(line.substr(kInclude.size())), LayerOf(file)) << file << ": " << line;
        }
    }
    // Without this, a wrong folder or include pattern would pass with nothing checked.
    EXPECT_GT(includes, 0);
}

}  // namespace
