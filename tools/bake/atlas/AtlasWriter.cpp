/*
 * Packs the sprites' pictures into as few pages as the packer manages, saves each page as raw
 * pixels and writes a JSON index that says where every sprite lies. Slots carry the sprite's index
 * through packing, and that index also selects its picture, so `sprites` and `pictures` must have
 * the same order. Sprites that don't fit on one page wait for the next.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Image.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#pragma clang diagnostic pop

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;
// Added on all four sides, so two neighbouring pictures are at least 4 pixels apart.
constexpr int kMargin = 2;

// A sprite's room on a page, margin included; `id` is the sprite's index.
using Slot = stbrp_rect;

std::vector<Slot> SlotsFor(const std::vector<Sprite>& sprites) {
    std::vector<Slot> slots;
    for (const Sprite& sprite : sprites) {
        Slot slot{};
        slot.id = static_cast<int>(slots.size());
        slot.w = sprite.pixelWidth + 2 * kMargin;
        slot.h = sprite.pixelHeight + 2 * kMargin;
        // A 100 by 50 sprite needs a slot of 104 by 54, so the largest picture that fits is 2044
        // by 4092. A bigger slot would never leave the waiting list, and the loop in WriteAtlas
        // would not end.
        if (slot.w > kPageWidth || slot.h > kPageHeight) {
            throw std::runtime_error(sprite.sheet + ": symbol \"" + sprite.name +
                                     "\" is larger than a page; lower its data-resolution");
        }
        slots.push_back(slot);
    }
    return slots;
}

// Takes out of `waiting` as many slots as fit on one page.
std::vector<Slot> PackPage(std::vector<Slot>& waiting) {
    // One node for each pixel of the page's width lets the packer use exact widths instead of
    // rounding them up.
    std::vector<stbrp_node> nodes(kPageWidth);
    stbrp_context context;
    stbrp_init_target(&context, kPageWidth, kPageHeight, nodes.data(), kPageWidth);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<Slot> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &Slot::was_packed);
    std::erase_if(waiting, [](const Slot& slot) { return slot.was_packed; });
    return packed;
}

// Cuts the page down to the far edges of its slots, margins included. Slots of 104 by 54 at (0, 0)
// and 30 by 80 at (104, 0) give a page of 134 by 80.
Image BlankPageFor(const std::vector<Slot>& slots) {
    int width = 0;
    int height = 0;
    for (const Slot& slot : slots) {
        width = std::max(width, slot.x + slot.w);
        height = std::max(height, slot.y + slot.h);
    }
    return {width, height};
}

}  // namespace

void WriteAtlas(const std::string& atlas, const std::vector<Sprite>& sprites, const std::vector<fs::path>& pictures,
                const fs::path& folder) {
    fs::create_directories(folder);
    auto pages = nlohmann::json::array();
    auto entries = nlohmann::json::object();
    // Without any sprites the loop does not run, and the index is still written, with no pages and
    // no entries.
    for (std::vector<Slot> waiting = SlotsFor(sprites); !waiting.empty();) {
        const std::vector<Slot> slots = PackPage(waiting);
        Image page = BlankPageFor(slots);
        for (const Slot& slot : slots) {
            const Sprite& sprite = sprites[slot.id];
            const Image picture = Image::Load(pictures[slot.id]);
            // A larger picture would spill over into its neighbours' slots, and the sizes in the
            // index would no longer match the sprite.
            if (picture.Width() != sprite.pixelWidth || picture.Height() != sprite.pixelHeight) {
                throw std::runtime_error(pictures[slot.id].string() + " has the wrong size for " + sprite.name);
            }
            // The slot begins with its margin, so the picture starts 2 pixels further in. The
            // index stores this inner rectangle, while the margin around it is filled from the
            // picture's edges.
            const int x = slot.x + kMargin;
            const int y = slot.y + kMargin;
            page.PasteExtruded(picture, x, y, kMargin);
            // The current page joins `pages` only after its last sprite, so until then the array's
            // size is this page's number, counted from 0. The file name below relies on the same
            // order.
            entries[sprite.name] = {{"page", pages.size()},
                                    {"rect", {x, y, picture.Width(), picture.Height()}},
                                    {"size", sprite.size},
                                    {"pivot", sprite.pivot},
                                    {"border", sprite.border}};
        }
        const std::string file = atlas + "_" + std::to_string(pages.size()) + ".rgba";
        page.Save(folder / file);
        pages.push_back({{"file", file}, {"width", page.Width()}, {"height", page.Height()}});
    }

    const fs::path index = folder / (atlas + ".json");
    std::ofstream out(index);
    out << nlohmann::json{{"pages", pages}, {"sprites", entries}} << std::endl;
    // Checked after std::endl has flushed the stream, so one test covers a failed opening as well
    // as a failed write.
    if (!out) throw std::runtime_error(index.string() + ": cannot write");
}

}  // namespace bake
