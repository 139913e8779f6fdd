// A modal card over a dimmed screen, above everything of the game, as the desktop's stand-ins show them. It swallows
// touches and the back key, and leaves frames running. Sizes are canvas units.
#pragma once

#include <functional>
#include <string>

#include "device/desktop/SheetLook.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"

namespace device {

class Sheet {
public:
    enum class Emphasis { Primary, Secondary };

    static constexpr engine::Color kInk = kSheetInk;
    static constexpr engine::Color kSoftInk = kSheetSoftInk;

    // Makes a root of that name that survives stage loads. Of two sheets, the one with the higher rank is on top.
    Sheet(std::string name, engine::Vec2 cardSize, int rank = 0, SheetLook look = {});

    engine::Node& Root() const { return *root; }
    engine::Node& Card() const { return *card; }

    // A band across the card, `top` below its upper edge.
    engine::CanvasLabel& AddText(std::string name, std::string text, float top, float height, float size,
                                 engine::Color color = kInk) const;
    engine::CanvasLabel& AddText(std::string name, std::string text, float top, float height,
                                 const SheetText& textLook) const;
    // The title, on the look's ribbon or at the top of the card. Gives how far below the card's upper edge the
    // space under it begins.
    float AddTitle(std::string name, std::string text) const;
    // Button `index` of `count` side by side along the card's lower edge.
    engine::Node& AddButton(std::string name, std::string text, Emphasis emphasis, int index, int count,
                            std::function<void()> onClick) const;
    void OnBack(std::function<void()> callback) const;

    // Takes no more input from now on.
    void Close() const;

private:
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Node> card;
    SheetLook look;
};

}  // namespace device
