#pragma once

#include <algorithm>
#include <cstdint>

// The six colours of the game.
enum class BubbleColor : std::int32_t { Red = 0, Green = 1, Blue = 2, Yellow = 3, Purple = 4, Orange = 5 };

// The `c` of a level record: 0 to 5 is one BubbleColor; from 10 on it is two, the lower in the units digit and the
// higher in the tens digit. Wood and pinatas keep their remaining hits there instead.
namespace ColorCode {

constexpr int kColorCount = 6;
// In level data and the editor: a colour of the level is drawn when the board is built.
constexpr int kAny = 99;

constexpr bool IsTwoColor(int code) {
    return code >= 10;
}
// The only colour of a one-colour code, the lower of two.
constexpr int First(int code) {
    return code % 10;
}
// The higher colour of a two-colour code.
constexpr int Second(int code) {
    return code / 10;
}
// Whether both digits are colours; kAny and invalid codes are not pairs.
constexpr bool IsPair(int code) {
    return IsTwoColor(code) && First(code) < kColorCount && Second(code) < kColorCount;
}
constexpr int Combine(int color1, int color2) {
    return std::min(color1, color2) + 10 * std::max(color1, color2);
}
constexpr bool Has(int code, int color) {
    return First(code) == color || (IsTwoColor(code) && Second(code) == color);
}

}  // namespace ColorCode
