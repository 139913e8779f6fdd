/*
 * Sorts sprites into rows on pages, turns each page into SVG markup and has Rasterise draw it.
 * LayOut builds the cell markup once in left-half coordinates, and ToSvg places it twice, over a
 * dark and a light ground. WriteContactSheets renders into the cache first, because the markup
 * names pictures by bare file name, and then copies the result to its destination.
 */
#include "ContactSheet.h"

#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "Rasteriser.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr int kHalfWidth = 800;
constexpr int kPageHeight = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr int kLetterWidth = 6;
constexpr double kLargestWidth = kHalfWidth - 2 * kGap;
constexpr double kLargestHeight = 760;

// `cells` is finished SVG markup, and `height` is the bottom of the lowest cell so far, including
// the gap beneath it.
struct Page {
    std::string cells;
    int height = 0;
};

std::vector<Page> LayOut(const std::vector<Sprite>& sprites, const std::vector<fs::path>& pictures) {
    // Sprites of about the same height share rows, and otherwise stay in the order in which they were drawn.
    constexpr int kHeightClass = 64;
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    // Heights 0 to 63 form one class, 64 to 127 the next. The index as second key keeps drawing
    // order within a class, since this sort is not stable.
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(sprites[i].pixelHeight / kHeightClass, i); });

    std::vector<Page> pages(1);
    int x = kGap;
    int y = kGap;
    for (const size_t i : order) {
        const Sprite& sprite = sprites[i];
        // The 1.0 stops small sprites from being enlarged. A sprite 1568 pixels wide gets 784 /
        // 1568 = 0.5, if its height does not demand less.
        const double scale = std::min({1.0, kLargestWidth / sprite.pixelWidth, kLargestHeight / sprite.pixelHeight});
        const int width = static_cast<int>(sprite.pixelWidth * scale);
        const int height = static_cast<int>(sprite.pixelHeight * scale);
        const int cellWidth = std::max(width, kLetterWidth * static_cast<int>(sprite.name.size()));
        const int cellHeight = height + kLabelHeight + kGap;
        // The new row starts below the tallest cell placed so far, not below the last one.
        if (x + cellWidth > kHalfWidth) {
            x = kGap;
            y = pages.back().height;
        }
        // This follows the row break because it needs the new y. A cell is at most 760 + 14 + 8 =
        // 782 high, so it fits on a fresh page.
        if (y + cellHeight > kPageHeight) {
            pages.emplace_back();
            x = y = kGap;
        }
        std::ostringstream cell;
        cell << "<image x='" << x + (cellWidth - width) / 2 << "' y='" << y << "' width='" << width << "' height='"
             << height << "' href='" << pictures[i].filename().string() << "'/><text x='" << x + cellWidth / 2
             << "' y='" << y + height + kLabelHeight - 2 << "'>" << sprite.name << "</text>";
        pages.back().cells += cell.str();
        pages.back().height = std::max(pages.back().height, y + cellHeight);
        x += cellWidth + kGap;
    }
    return pages;
}

std::string ToSvg(const Page& page) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << 2 * kHalfWidth << "' height='" << page.height + kGap
        << "' font-family='sans-serif' font-size='10.5' text-anchor='middle'>"
        << "<rect width='50%' height='100%' fill='#27306e'/><rect x='50%' width='50%' height='100%' fill='#b9e6ee'/>"
        << "<g fill='#fff'>" << page.cells << "</g>"
        << "<g fill='#123' transform='translate(" << kHalfWidth << ")'>" << page.cells << "</g></svg>";
    return svg.str();
}

}  // namespace

std::vector<fs::path> WriteContactSheets(const std::vector<Sprite>& sprites, const std::vector<fs::path>& pictures,
                                         const fs::path& cache, const fs::path& firstPage) {
    // The renderer only reads pictures that lie beside the document.
    const fs::path scratch = cache / ("contact." + std::to_string(getpid()) + ".png");
    std::vector<fs::path> files;
    for (const Page& page : LayOut(sprites, pictures)) {
        fs::path file = firstPage;
        // The first page keeps the given name. With one file written, the next gets the suffix _2.
        if (!files.empty()) {
            file.replace_filename(firstPage.stem().string() + "_" + std::to_string(files.size() + 1) + ".png");
        }
        Rasterise(ToSvg(page), scratch);
        // Copying, unlike renaming, also works when the destination is on another file system than
        // the cache.
        fs::copy_file(scratch, file, fs::copy_options::overwrite_existing);
        fs::remove(scratch);
        files.push_back(file);
    }
    return files;
}

}  // namespace bake
