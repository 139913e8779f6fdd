// A colour with straight (not premultiplied) alpha; channels run from 0 to 1.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Hex(0xf0364b)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Takes each byte down to 0..255 and scales it: 0xf0364b gives 240, 54 and 75, or about
        // 0.94, 0.21 and 0.29.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Its colour is black, so a Lerp from here to White passes through half-transparent grey;
    // White().WithAlpha(0) avoids that.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// `t` is not clamped: 1.5 goes half the distance past `to`.
constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
