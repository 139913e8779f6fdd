/*
 * Makes a drawing self-contained by copying each borrowed sprite's document into its defs and
 * pointing the placeholder at the copy. Ids are prefixed with the lender's name first, so that
 * they cannot clash with those already there.
 */
#include "SpriteBorrower.h"

#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake {
namespace {

// Sheets choose their ids freely, so a borrowed drawing's ids, and its references to them, get a prefix.
std::string WithPrefixedIds(std::string svg, const std::string& prefix) {
    // The leading space keeps attributes such as data-id from matching. With the prefix "star-",
    // url(#glow) becomes url(#star-glow).
    for (const std::string_view opening : {" id=\"", "href=\"#", "url(#"}) {
        for (size_t at = 0; (at = svg.find(opening, at)) != std::string::npos;) {
            at += opening.size();
            svg.insert(at, prefix);
        }
    }
    return svg;
}

}  // namespace

bool BorrowsSprites(const Sprite& sprite) {
    return sprite.svg.find(" data-sprite=") != std::string::npos;
}

void ResolveBorrowedSprites(Sprite& sprite, const std::map<std::string, Sprite>& lenders) {
    pugi::xml_document document;
    document.load_string(sprite.svg.c_str());
    pugi::xml_node defs = document.child("svg").child("defs");

    std::set<std::string> copied;
    for (const pugi::xpath_node& found : document.select_nodes("//use[@data-sprite]")) {
        const std::string name = found.node().attribute("data-sprite").value();
        const auto lender = lenders.find(name);
        // Copying goes one level deep, so a lender's own placeholders would stay unresolved.
        if (lender == lenders.end() || BorrowsSprites(lender->second)) {
            throw std::runtime_error(sprite.sheet + ": symbol \"" + sprite.name + "\": cannot borrow \"" + name + "\"");
        }
        const std::string prefix = name + "-";
        // The lender's group carries its name as id, so after prefixing "star" is found at
        // #star-star.
        found.node().append_attribute("href") = ("#" + prefix + name).c_str();
        // Further uses of a lender need only the href, as its drawing is already in defs.
        if (!copied.insert(name).second) continue;

        pugi::xml_document borrowed;
        borrowed.load_string(WithPrefixedIds(lender->second.svg, prefix).c_str());
        for (const pugi::xml_node child : borrowed.child("svg").children()) defs.append_copy(child);
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    sprite.svg = text.str();
}

}  // namespace bake
