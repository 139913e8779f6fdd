/*
 * Turns the SVG sheets of an atlas folder into a list of sprites. The constructor loads the shared
 * symbols and the palettes once, and ReadAtlas then reads the atlas's own sheets, followed by
 * those of all other atlases, which serve to check names and to lend artwork. Problems are thrown
 * as exceptions by helpers that don't know the file, and InFile adds its path on the way out.
 */
#include "ArtFolder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "SpriteBorrower.h"
#include "SymbolExtractor.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

// Runs `work`, putting the file's name in front of whatever it throws.
template <class Work>
auto InFile(const fs::path& file, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

pugi::xml_document ParseSvg(const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line =
            1 + std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n');
        throw std::runtime_error("line " + std::to_string(line) + ": " + result.description());
    }
    // XML with another root parses without an error, and the later loops over "svg" would then
    // quietly find no symbols.
    if (!document.child("svg")) throw std::runtime_error("the root element is not <svg>");
    return document;
}

// Works on the raw text, so a field may stand anywhere in a sheet, even in a name. The search
// resumes after the inserted value, so a value that contains its own field can't loop forever.
// Keys are applied in alphabetical order, so a value may hold the field of a later key: with a =
// "{b}" and b = "red", "{a}" ends as "red".
std::string Substitute(std::string text, const std::map<std::string, std::string>& row) {
    for (const auto& [key, value] : row) {
        const std::string field = "{" + key + "}";
        for (size_t at = 0; (at = text.find(field, at)) != std::string::npos; at += value.size()) {
            text.replace(at, field.size(), value);
        }
    }
    return text;
}

std::vector<fs::path> SheetsIn(const fs::path& folder) {
    std::vector<fs::path> sheets;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") sheets.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the sprites the same order on every run.
    std::ranges::sort(sheets);
    return sheets;
}

}  // namespace

ArtFolder::ArtFolder(fs::path folder) : root(std::move(folder)) {
    // Both shared files are optional. Without them `common` stays an empty document and `palettes`
    // an empty map.
    if (const fs::path file = root / "common.svg"; fs::exists(file)) {
        InFile(file, [&] { common = ParseSvg(ReadText(file)); });
    }
    if (const fs::path file = root / "palettes.json"; fs::exists(file)) {
        InFile(file, [&] {
            const auto tables = nlohmann::json::parse(ReadText(file));
            for (const auto& [name, rows] : tables.items()) {
                for (const auto& row : rows) {
                    // The table is created along with its first row, so a palette without rows is
                    // not stored and counts as unknown in ReadSheet.
                    PaletteRow& values = palettes[name].emplace_back();
                    for (const auto& [key, value] : row.items()) {
                        // Strings are taken without their quotes; anything else keeps its JSON
                        // spelling, so the number 0.5 becomes "0.5".
                        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
                    }
                }
            }
        });
    }
}

std::vector<Sprite> ArtFolder::ReadAtlas(const std::string& atlas) const {
    std::vector<Sprite> sprites;
    for (const fs::path& file : SheetsIn(root / atlas)) {
        std::ranges::move(InFile(file, [&] { return ReadSheet(file); }), std::back_inserter(sprites));
    }
    const std::vector<Sprite> others = ReadOtherAtlases(atlas);
    // Must come before the map below, where emplace keeps the first sprite of a name and would
    // silently hide a second one.
    RejectDuplicateNames(sprites, others);

    // Holds copies made before the loop, so resolving one sprite in `sprites` does not alter what
    // the map has for the others.
    std::map<std::string, Sprite> lenders;
    for (const Sprite& sprite : sprites) lenders.emplace(sprite.name, sprite);
    for (const Sprite& sprite : others) lenders.emplace(sprite.name, sprite);
    for (Sprite& sprite : sprites) {
        if (BorrowsSprites(sprite)) ResolveBorrowedSprites(sprite, lenders);
    }
    return sprites;
}

// Extracts the symbols without a palette from the sheet as written. Then, for each palette in use,
// it fills in the whole sheet once per row and extracts only that palette's symbols. Two symbols
// on a palette of three rows give six sprites, row by row. Rows that produce the same name are
// caught later by RejectDuplicateNames.
std::vector<Sprite> ArtFolder::ReadSheet(const fs::path& file) const {
    const std::string text = ReadText(file);
    std::vector<Sprite> sprites;
    const auto extract = [&](const pugi::xml_document& sheet, const std::string& palette) {
        const SymbolExtractor extractor(sheet, common);
        for (const pugi::xml_node symbol : sheet.child("svg").children("symbol")) {
            // A missing attribute reads as "", which is why "" selects the symbols without a
            // palette.
            if (symbol.attribute("data-palette").value() != palette) continue;
            sprites.push_back(extractor.Extract(symbol));
            sprites.back().sheet = file.string();
        }
    };

    const pugi::xml_document plain = ParseSvg(text);
    extract(plain, "");

    // Starts with "" because those symbols are already extracted. Without this list, a second
    // symbol with the same palette would add all its sprites again.
    std::vector<std::string> done{""};
    for (const pugi::xml_node symbol : plain.child("svg").children("symbol")) {
        const std::string palette = symbol.attribute("data-palette").value();
        if (std::ranges::count(done, palette) > 0) continue;
        if (!palettes.contains(palette)) throw std::runtime_error("no palette \"" + palette + "\" in palettes.json");
        for (const PaletteRow& row : palettes.at(palette)) extract(ParseSvg(Substitute(text, row)), palette);
        done.push_back(palette);
    }
    return sprites;
}

std::vector<Sprite> ArtFolder::ReadOtherAtlases(const std::string& atlas) const {
    std::vector<Sprite> sprites;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory() || folder.path().filename() == atlas) continue;
        for (const fs::path& file : SheetsIn(folder.path())) {
            try {
                // ReadSheet returns a whole sheet or throws, so a broken sheet contributes no
                // sprites at all.
                std::ranges::move(ReadSheet(file), std::back_inserter(sprites));
            } catch (const std::exception&) {
                continue;  // The bake of its own atlas reports a broken sheet.
            }
        }
    }
    return sprites;
}

// Names must be unique within `sprites` and must not occur in `others`. Two other atlases that
// share a name pass here, since `others` are never added to the map.
void ArtFolder::RejectDuplicateNames(const std::vector<Sprite>& sprites, const std::vector<Sprite>& others) {
    std::map<std::string, std::string> sheetOfName;
    const auto reject = [&](const Sprite& sprite) {
        throw std::runtime_error(sprite.sheet + ": the sprite name \"" + sprite.name + "\" is also used in " +
                                 sheetOfName.at(sprite.name));
    };
    for (const Sprite& sprite : sprites) {
        if (!sheetOfName.emplace(sprite.name, sprite.sheet).second) reject(sprite);
    }
    for (const Sprite& other : others) {
        if (sheetOfName.contains(other.name)) reject(other);
    }
}

}  // namespace bake
