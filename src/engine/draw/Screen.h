// The device's screen, fixed for the run whatever the window's size. Screen points are its pixels from the lower left.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

class Screen {
public:
    static constexpr float kDpi = 160;

    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    static float Aspect() { return Size().x / Size().y; }
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }

    // The graphics driver's name; empty while nothing is drawn.
    static std::string GraphicsName();

private:
    static inline int width = 640;
    static inline int height = 1136;
};

}  // namespace engine
