/*
 * Cuts single symbols out of a sheet and writes each as a standalone SVG document with its
 * measurements. The constructor indexes elements by id; Extract then measures the symbol, copies
 * it as a group and lets CopyDefinitions follow its references through that index. Copies go into
 * a fresh document, so the sheet stays unchanged and one extractor can serve many symbols.
 */
#include "SymbolExtractor.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace bake {
namespace {

// A viewBox 250 wide is 2.5 world units, which at resolution 1 makes 200 pixels.
constexpr double kUserUnitsPerUnit = 100;
constexpr double kPixelsPerUnit = 80;

template <size_t Count>
std::array<double, Count> Numbers(pugi::xml_node symbol, const char* attribute) {
    // A missing attribute reads as empty text, so it fails below with the same message as one with
    // too few numbers.
    std::string text = symbol.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) in >> number;
    if (!in) throw std::runtime_error(std::string(attribute) + " needs " + std::to_string(Count) + " numbers");
    return numbers;
}

template <class Visit>
void ForEachElement(pugi::xml_node element, Visit visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) ForEachElement(child, visit);
    }
}

// The ids that an element's attributes point at, by href="#id" or url(#id).
std::vector<std::string> References(pugi::xml_node element) {
    constexpr std::string_view kUrl = "url(#";
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matching the end of the name covers both href and xlink:href.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.emplace_back(value.substr(1));
        }
        // One attribute, such as style, may hold several url() references, so the search goes on
        // after each.
        for (size_t at = 0; (at = value.find(kUrl, at)) != std::string_view::npos;) {
            at += kUrl.size();
            ids.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

// A sprite's symbol is copied as a group, so that its coordinates stay as they were drawn.
pugi::xml_node AppendAsGroup(pugi::xml_node parent, pugi::xml_node symbol) {
    pugi::xml_node group = parent.append_copy(symbol);
    // A symbol is not drawn by itself, whereas a group is.
    group.set_name("g");
    group.remove_attribute("viewBox");
    return group;
}

void Measure(pugi::xml_node symbol, Sprite& sprite) {
    const auto [left, top, width, height] = Numbers<4>(symbol, "viewBox");
    const double resolution = symbol.attribute("data-resolution").as_double(1);
    if (width <= 0 || height <= 0 || resolution <= 0) throw std::runtime_error("size and resolution must be positive");

    sprite.size = {width / kUserUnitsPerUnit, height / kUserUnitsPerUnit};
    // The pivot is the drawing's origin, and y is flipped because SVG counts downwards. For the
    // viewBox "-20 -60 40 80" it is 20 / 40 = 0.5 across and 20 / 80 = 0.25 up from the bottom.
    sprite.pivot = {(0 - left) / width, (top + height) / height};
    // Rounding could give 0 for a tiny symbol, so each side gets at least one pixel.
    sprite.pixelWidth = std::max<int>(1, std::lround(sprite.size[0] * kPixelsPerUnit * resolution));
    sprite.pixelHeight = std::max<int>(1, std::lround(sprite.size[1] * kPixelsPerUnit * resolution));
    if (symbol.attribute("data-border")) {
        // The attribute lists left, top, right, bottom, while Sprite stores left, bottom, right,
        // top.
        const auto [borderLeft, borderTop, borderRight, borderBottom] = Numbers<4>(symbol, "data-border");
        sprite.border = {borderLeft, borderBottom, borderRight, borderTop};
        for (double& side : sprite.border) side /= kUserUnitsPerUnit;
    }
}

}  // namespace

SymbolExtractor::SymbolExtractor(const pugi::xml_document& sheet, const pugi::xml_document& common)
    : sheetRoot(sheet.child("svg")) {
    // The sheet must be indexed before the common file: emplace keeps the first entry for an id,
    // and that is how the sheet's ids win.
    Index(sheetRoot);
    Index(common.child("svg"));
}

void SymbolExtractor::Index(pugi::xml_node parent) {
    ForEachElement(parent, [this](pugi::xml_node element) {
        if (const auto id = element.attribute("id")) elementOfId.emplace(id.value(), element);
    });
}

Sprite SymbolExtractor::Extract(pugi::xml_node symbol) const {
    Sprite sprite;
    sprite.name = symbol.attribute("id").value();
    try {
        if (sprite.name.empty() || sprite.name.find('{') != std::string::npos) {
            throw std::runtime_error("needs an id with no unfilled {key}");
        }
        Measure(symbol, sprite);

        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        svg.append_attribute("width") = sprite.pixelWidth;
        svg.append_attribute("height") = sprite.pixelHeight;
        svg.append_attribute("viewBox") = symbol.attribute("viewBox").value();
        // Rounding to whole pixels can change the aspect ratio slightly. Stretching fills the
        // whole picture instead of leaving a thin empty strip.
        svg.append_attribute("preserveAspectRatio") = "none";
        // Styles apply through selectors, which the search for ids does not follow, so all those
        // directly under the sheet's root or its first defs are copied.
        for (const pugi::xml_node style : sheetRoot.children("style")) svg.append_copy(style);
        for (const pugi::xml_node style : sheetRoot.child("defs").children("style")) svg.append_copy(style);

        const pugi::xml_node defs = svg.append_child("defs");
        std::set<std::string> present;
        CopyDefinitions(AppendAsGroup(svg, symbol), defs, present);

        std::ostringstream text;
        // This text is also what the cache file's name is hashed from, so any change in how it is
        // written causes new renderings.
        document.save(text, "", pugi::format_raw);
        sprite.svg = text.str();
    } catch (const std::exception& error) {
        throw std::runtime_error("symbol \"" + sprite.name + "\": " + error.what());
    }
    return sprite;
}

void SymbolExtractor::CopyDefinitions(pugi::xml_node user, pugi::xml_node defs, std::set<std::string>& present) const {
    // All ids within the copy are noted before any reference is followed. References inside it
    // then need no second copy, and definitions that refer to each other do not recurse forever.
    ForEachElement(user, [&](pugi::xml_node element) { present.insert(element.attribute("id").value()); });
    ForEachElement(user, [&](pugi::xml_node element) {
        for (const std::string& id : References(element)) {
            if (present.contains(id)) continue;
            const auto found = elementOfId.find(id);
            if (found == elementOfId.end()) throw std::runtime_error("nothing has the id #" + id);
            const pugi::xml_node source = found->second;
            // A symbol directly under the sheet's root is a sprite itself and becomes a group, as
            // in Extract. Symbols from defs or the common file are copied as they are.
            const bool isSprite = source.parent() == sheetRoot && std::string_view(source.name()) == "symbol";
            // The recursion brings in what the new copy refers to in its turn. It adds to defs and
            // never inside `user`, which is still being walked.
            CopyDefinitions(isSprite ? AppendAsGroup(defs, source) : defs.append_copy(source), defs, present);
        }
    });
}

}  // namespace bake
