#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "Sprite.h"

namespace bake {

// Turns a sheet's symbols into documents of their own. Each gets only the definitions that it reaches, so editing one
// drawing leaves the cached renderings of the others valid. A sheet's ids hide those of the common file.
class SymbolExtractor {
public:
    // Both documents must outlive the extractor.
    SymbolExtractor(const pugi::xml_document& sheet, const pugi::xml_document& common);

    Sprite Extract(pugi::xml_node symbol) const;

private:
    void Index(pugi::xml_node parent);
    void CopyDefinitions(pugi::xml_node user, pugi::xml_node defs, std::set<std::string>& present) const;

    pugi::xml_node sheetRoot;
    std::map<std::string, pugi::xml_node> elementOfId;
};

}  // namespace bake
