// How the desktop draws a dialog: its pictures, by name from the atlases, and its texts. Sizes are canvas units. The
// default is the device's own plain look; a host may hand down another when it sets the services up, such as the
// look of the popups of the game that it runs, which the device itself knows nothing of.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace device {

inline constexpr engine::Color kSheetInk = engine::Color::Hex(0x27304a);
inline constexpr engine::Color kSheetSoftInk = engine::Color::Hex(0x59637f);

struct SheetText {
    // The em.
    float size;
    engine::Color color;
    engine::Color outlineColor = engine::Color::Black();
    // Both as shares of the em, as a label takes them; 0 for none.
    float outline = 0;
    float shadow = 0;
};

struct SheetLook {
    // Sliced to the card's size.
    std::string card = "sheet_card";
    // From the card's edge to its texts and buttons.
    float margin = 36;
    // Behind the title, across the middle of the card's upper edge; without one the title lies on the card.
    std::string ribbon;
    engine::Vec2 ribbonSize{0};
    // Where the title lies on the ribbon: the width that it may take, and its lift above the ribbon's middle.
    float titleWidth = 0;
    float titleLift = 0;

    std::string primaryButton = "sheet_button_primary";
    std::string secondaryButton = "sheet_button_secondary";
    float buttonHeight = 80;
    // Of the caption above the button's middle, clear of the lip below its face.
    float captionLift = 0;

    SheetText title{38, kSheetInk};
    SheetText message{28, kSheetSoftInk};
    SheetText primaryCaption{32, engine::Color::White()};
    SheetText secondaryCaption{32, kSheetInk};
};

}  // namespace device
