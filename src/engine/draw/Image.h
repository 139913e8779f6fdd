// Pixels in memory: red, green, blue and straight alpha bytes, row by row from the top.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image Filled(int width, int height, Color color);
    // PNG or JPEG; nothing for anything else.
    static std::optional<Image> Decode(std::string_view bytes);

    Color At(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
