// Bakes one folder of SVG sheets into atlas pages and their index.

#include <iostream>
#include <string>
#include <vector>

#include "ArtFolder.h"
#include "AtlasWriter.h"
#include "ContactSheet.h"
#include "Rasteriser.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The option is accepted only as the fifth of six arguments; anything else but four plain
    // arguments prints the usage.
    const bool wantsContactSheet = arguments.size() == 6 && arguments[4] == "--sheet";
    if (arguments.size() != 4 && !wantsContactSheet) {
        std::cerr << "usage: bake_atlas <art folder> <atlas> <out folder> <cache folder> [--sheet contact.png]\n";
        // Exit code 2 means wrong arguments, 1 a failed bake.
        return 2;
    }
    const std::string& atlas = arguments[1];
    const std::string& cache = arguments[3];
    try {
        const auto sprites = bake::ArtFolder(arguments[0]).ReadAtlas(atlas);
        // The pictures come in the order of the sprites, so pictures[i] belongs to sprites[i].
        // Both writers below receive the two lists together and need that order kept.
        const auto pictures = bake::RasteriseCached(sprites, cache);
        bake::WriteAtlas(atlas, sprites, pictures, arguments[2]);
        // The atlas is written first, so a failing contact sheet still leaves it in place.
        if (wantsContactSheet) {
            for (const auto& file : bake::WriteContactSheets(sprites, pictures, cache, arguments[5])) {
                std::cout << file.string() << '\n';
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "bake_atlas: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
