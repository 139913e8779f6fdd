#include "ui/kit/AlertLook.h"

#include "engine/canvas/Canvas.h"
#include "ui/kit/Panel.h"

namespace {

constexpr float kPerUnit = engine::Canvas::kUnitsPerWorldUnit;
// A label's font size of 10 is an em of one unit.
constexpr float kEmPerFontSize = kPerUnit / 10;
// From the card's edge: the frame's shadow and wood, and a little room inside it.
constexpr float kMargin = 0.88f * kPerUnit;
// As wide as PopupFrame hangs the ribbon over a board of the alert's width.
constexpr float kRibbonScale = 10.4f / Panel::kRibbonSize.x;
constexpr float kButtonHeight = Panel::kButtonSize.y;
// A size above the body text of the popups, so that its capitals stay 20 pixels high at 640x960 too, where the canvas
// is shown smaller.
constexpr float kMessageSize = 6;

// White with the outline of the tone that it stands on, as the kit's titles and captions are.
device::SheetText Outlined(float fontSize, Tone tone) {
    const LabelStyle title = MakeLabelStyle(TextStyle::Title, {.outline = ToneOutline(tone)});
    return {.size = fontSize * kEmPerFontSize,
            .color = title.color,
            .outlineColor = title.outlineColor,
            .outline = title.outline,
            .shadow = title.shadow};
}

}  // namespace

device::SheetLook AlertLook() {
    const LabelStyle body = MakeLabelStyle(TextStyle::Body);
    return {.card = "ui_frame",
            .margin = kMargin,
            .ribbon = TonePicture("ui_ribbon", Tone::Red),
            .ribbonSize = Panel::kRibbonSize * kRibbonScale * kPerUnit,
            .titleWidth = Panel::kRibbonTitleWidth * kRibbonScale * kPerUnit,
            .titleLift = Panel::kRibbonTitleLift * kRibbonScale * kPerUnit,
            .primaryButton = TonePicture("ui_button", Tone::Green),
            .secondaryButton = TonePicture("ui_button", Tone::Blue),
            .buttonHeight = kButtonHeight * kPerUnit,
            .captionLift = Panel::kFaceLift * kButtonHeight * kPerUnit,
            .title = Outlined(Panel::kRibbonTitleSize * kRibbonScale, Tone::Red),
            .message = {.size = kMessageSize * kEmPerFontSize, .color = body.color},
            .primaryCaption = Outlined(Panel::kCaptionSize * kButtonHeight, Tone::Green),
            .secondaryCaption = Outlined(Panel::kCaptionSize * kButtonHeight, Tone::Blue)};
}
