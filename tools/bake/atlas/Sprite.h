#pragma once

#include <array>
#include <string>

namespace bake {

// One sprite of a sheet, ready to be rendered. Lengths are in world units unless they say otherwise.
struct Sprite {
    std::string name;
    std::string sheet;  // The file it came from, for error messages.
    std::string svg;    // A document of its own, holding only the definitions that it uses.
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::array<double, 2> size{};
    std::array<double, 2> pivot{};   // Fractions of the size, from the bottom left.
    std::array<double, 4> border{};  // Left, bottom, right, top.
};

}  // namespace bake
