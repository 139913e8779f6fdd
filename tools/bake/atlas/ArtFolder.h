#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Sprite.h"

namespace bake {

// Reads the designers' art: `<atlas>/<sheet>.svg`, the shared `common.svg` and `palettes.json`.
//
// Every top-level <symbol> of a sheet is a sprite. Its viewBox is its size at 100 user units to the world unit, and
// its point (0,0) is the pivot. Optional attributes:
//   data-border="left top right bottom"  the nine-slice border, in user units
//   data-resolution="0.7"                multiplies the baked 80 pixels a unit
//   data-palette="colours"               one sprite per row of that table, with each {key} of the sheet replaced
// A <use> of another sprite of the sheet draws that sprite with its pivot at the origin;
// <use data-sprite="name"> does the same with a sprite of any sheet of any atlas.
class ArtFolder {
public:
    explicit ArtFolder(std::filesystem::path root);

    // Throws, naming the file, for a malformed sheet, a dangling reference or a name that any atlas already uses.
    std::vector<Sprite> ReadAtlas(const std::string& atlas) const;

private:
    using PaletteRow = std::map<std::string, std::string>;

    std::vector<Sprite> ReadSheet(const std::filesystem::path& file) const;
    std::vector<Sprite> ReadOtherAtlases(const std::string& atlas) const;
    static void RejectDuplicateNames(const std::vector<Sprite>& sprites, const std::vector<Sprite>& others);

    std::filesystem::path root;
    pugi::xml_document common;
    std::map<std::string, std::vector<PaletteRow>> palettes;
};

}  // namespace bake
