#pragma once

#include <map>
#include <string>

#include "Sprite.h"

namespace bake {

// Whether the drawing holds a <use data-sprite="name">, which places a sprite of any sheet with its pivot at the
// origin.
bool BorrowsSprites(const Sprite& sprite);

// Copies the drawings that `sprite` borrows into its own document. Throws for a name that `lenders` does not hold, and
// for a lender that borrows in its turn.
void ResolveBorrowedSprites(Sprite& sprite, const std::map<std::string, Sprite>& lenders);

}  // namespace bake
