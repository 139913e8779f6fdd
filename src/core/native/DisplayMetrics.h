#pragma once

namespace Tarnwell::Native {

// The device's screen in pixels, and its pixels to the inch.
struct DisplayMetrics {
    int widthPixels = 0;
    int heightPixels = 0;
    float xdpi = 0;
    float ydpi = 0;
};

}  // namespace Tarnwell::Native
