#pragma once

#include <cstdint>
#include <vector>

namespace TWCommon {

// A rectangle of bytes, all 0 at first.
class ByteGrid {
public:
    ByteGrid(int width, int height, std::uint8_t fill = 0)
        : width(width), height(height), cells(width * height, fill) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // Cells outside read as 0 and ignore writes.
    std::uint8_t At(int x, int y) const { return Contains(x, y) ? cells[y * width + x] : 0; }
    void Set(int x, int y, std::uint8_t value) {
        if (Contains(x, y)) cells[y * width + x] = value;
    }

private:
    int width;
    int height;
    std::vector<std::uint8_t> cells;
};

}  // namespace TWCommon
