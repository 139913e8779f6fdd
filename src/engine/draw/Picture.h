// A named part of a baked atlas, or a whole texture, with its size in world units.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Texture.h"

namespace engine {

struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture;
    // The texture coordinates of the lower left corner (`min`) and the upper right (`max`).
    Rect uv{{0, 1}, {1, 0}};
    Vec2 size{1, 1};
    Vec2 pivot = Align::Center;
    // The nine-slice borders: left, bottom, right, top.
    Vec4 border{0};

    // A name that no atlas has is a logged error and gives null.
    static std::shared_ptr<const Picture> Named(std::string_view name);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();
    static std::shared_ptr<const Picture> Of(std::shared_ptr<Texture> texture, Vec2 size);
};

}  // namespace engine
