/*
 * Looks pictures up by name in a catalogue that is read from the atlas descriptions under "art/"
 * on first use. Each description lists page files and the sprites on them. Sprites of one page
 * share a single texture object, and the catalogue keeps them all alive from then on.
 */
#include "engine/draw/Picture.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using Catalogue = std::map<std::string, std::shared_ptr<const Picture>, std::less<>>;

Vec2 ReadPair(const nlohmann::json& numbers, int first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// Adds to the catalogue as it goes: a missing key throws, and the sprites read before it stay in.
// A name that occurs again replaces the earlier picture.
void ReadAtlas(const std::string& resource, Catalogue& catalogue) {
    const auto atlas = nlohmann::json::parse(Resources::Read(resource));
    std::vector<std::shared_ptr<Texture>> pages;
    for (const auto& page : atlas.at("pages")) {
        const auto file = Resources::PathOf(resource)->parent_path() / page.at("file").get<std::string>();
        pages.push_back(std::make_shared<Texture>(file, page.at("width").get<int>(), page.at("height").get<int>()));
    }
    for (const auto& [name, sprite] : atlas.at("sprites").items()) {
        // Sprites refer to their page by its position in the list, so the pages must be read first
        // and in order.
        const auto& page = pages.at(sprite.at("page"));
        const Vec2 pageSize(page->Width(), page->Height());
        const Vec2 corner = ReadPair(sprite.at("rect")) / pageSize;
        const Vec2 extent = ReadPair(sprite.at("rect"), 2) / pageSize;
        const auto& border = sprite.at("border");
        catalogue[name] = std::make_shared<Picture>(Picture{
            .name = name,
            .texture = page,
            .uv = {{corner.x, corner.y + extent.y}, {corner.x + extent.x, corner.y}},
            .size = ReadPair(sprite.at("size")),
            .pivot = ReadPair(sprite.at("pivot")),
            .border = {ReadPair(border), ReadPair(border, 2)},
        });
    }
}

const Catalogue& AllPictures() {
    static Catalogue catalogue;
    // As long as nothing has been found, each call searches again.
    if (catalogue.empty()) {
        for (const std::string& resource : Resources::NamesStartingWith("art/")) {
            if (Resources::PathOf(resource)->extension() == ".json") Guarded([&] { ReadAtlas(resource, catalogue); });
        }
    }
    return catalogue;
}

}  // namespace

std::shared_ptr<const Picture> Picture::Named(std::string_view name) {
    const auto found = AllPictures().find(name);
    if (found != AllPictures().end()) return found->second;
    Log::Error(fmt::format("There is no sprite '{}'", name));
    return nullptr;
}

bool Picture::Exists(std::string_view name) {
    return AllPictures().contains(name);
}

std::vector<std::string> Picture::Names() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : AllPictures()) names.push_back(name);
    return names;
}

// The name stays empty and the default `uv` shows the whole texture.
std::shared_ptr<const Picture> Picture::Of(std::shared_ptr<Texture> texture, Vec2 size) {
    return std::make_shared<Picture>(Picture{.texture = std::move(texture), .size = size});
}

}  // namespace engine
