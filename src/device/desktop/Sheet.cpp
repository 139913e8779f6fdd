/*
 * Builds a modal dialog from canvas nodes: the constructor makes the root, the dimming layer and
 * the card, and the Add methods pin texts and buttons to that card, with measures from the look. A
 * Sheet merely refers to its nodes, which is why these methods are const and why copies of a sheet
 * act on the same dialog. Close takes down the root for all of them.
 */
#include "device/desktop/Sheet.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasImage.h"

namespace device {

using namespace engine;

namespace {

CanvasLabel& AddLabel(Node& rect, std::string text, const SheetText& look) {
    auto& label = rect.Add<CanvasLabel>(std::move(text), look.size, look.color);
    // Starts from the style the label already has, so that settings other than outline and shadow
    // survive.
    LabelStyle style = label.Style();
    style.outlineColor = look.outlineColor;
    style.outline = look.outline;
    style.shadow = look.shadow;
    label.SetStyle(style);
    return label;
}

}  // namespace

Sheet::Sheet(std::string name, Vec2 cardSize, int rank, SheetLook look)
    : root(Canvas::Create(std::move(name), Canvas::kSystemOrder + rank)), look(std::move(look)) {
    root->KeepAcrossStages();
    root->Get<Canvas>().isModal = true;
    CanvasRect::AddFilling(*root, "dim").Add<CanvasImage>(Color::Hex(0x0b1026, 0.62f));
    card = CanvasRect::AddPinned(*root, "card", Align::Center, {0, 0}, cardSize);
    // The member, since the parameter of the same name has been moved from.
    card->Add<CanvasImage>(this->look.card);
}

CanvasLabel& Sheet::AddText(std::string name, std::string text, float top, float height, float size,
                            Color color) const {
    return AddText(std::move(name), std::move(text), top, height, SheetText{size, color});
}

CanvasLabel& Sheet::AddText(std::string name, std::string text, float top, float height,
                            const SheetText& textLook) const {
    // Leaves the margin free on both sides: a card 596 wide with a margin of 36 gives a band of
    // 524.
    const float width = card->Get<CanvasRect>().Size().x - 2 * look.margin;
    return AddLabel(CanvasRect::AddPinned(*card, std::move(name), Align::Top, {0, -top}, {width, height}),
                    std::move(text), textLook);
}

float Sheet::AddTitle(std::string name, std::string text) const {
    constexpr float kPlainTop = 36;
    constexpr float kPlainHeight = 56;
    constexpr float kGap = 12;
    if (look.ribbon.empty()) {
        AddText(std::move(name), std::move(text), kPlainTop, kPlainHeight, look.title);
        // With the numbers above, content starts 36 + 56 + 12 = 104 below the card's edge.
        return kPlainTop + kPlainHeight + kGap;
    }
    const Vec2 size = look.ribbonSize;
    // Raised by half its height, the ribbon straddles the card's upper edge. Just its lower half
    // takes room on the card, so a ribbon 100 high makes this method return 50 + 12 = 62.
    Node& ribbon = CanvasRect::AddPinned(*card, std::move(name), Align::Top, {0, size.y / 2}, size);
    ribbon.Add<CanvasImage>(look.ribbon).catchesPointer = false;
    // One line high, so that a long title shrinks rather than breaks.
    constexpr float kLine = 1.1f;
    Node& words = CanvasRect::AddPinned(ribbon, "text", Align::Center, {0, look.titleLift},
                                        {look.titleWidth, kLine * look.title.size});
    AddLabel(words, std::move(text), look.title);
    return size.y / 2 + kGap;
}

Node& Sheet::AddButton(std::string name, std::string text, Emphasis emphasis, int index, int count,
                       std::function<void()> onClick) const {
    constexpr float kGap = 20;
    const float margin = look.margin;
    // Counts one gap more than there are, since each pitch includes the gap to its right. Two
    // buttons on a card 596 wide with a margin of 36 get a pitch of 272: they are 252 wide, start
    // at 36 and 308, and the last ends at 560, one margin from the edge.
    const float pitch = (card->Get<CanvasRect>().Size().x - 2 * margin + kGap) / static_cast<float>(count);
    const Vec2 corner(margin + pitch * static_cast<float>(index), margin);
    const bool isPrimary = emphasis == Emphasis::Primary;
    const Vec2 size{pitch - kGap, look.buttonHeight};

    Node& button = CanvasRect::AddPinned(*card, std::move(name), Align::BottomLeft, corner, size);
    button.Add<CanvasImage>(isPrimary ? look.primaryButton : look.secondaryButton);
    button.Add<CanvasButton>().onClick.Subscribe(button, std::move(onClick));
    constexpr float kInset = 14;
    Node& label = CanvasRect::AddPinned(button, "label", Align::Center, {0, look.captionLift}, size - Vec2(2 * kInset));
    AddLabel(label, std::move(text), isPrimary ? look.primaryCaption : look.secondaryCaption);
    return button;
}

void Sheet::OnBack(std::function<void()> callback) const {
    root->Get<Canvas>().onBack.Subscribe(*root, std::move(callback));
}

void Sheet::Close() const {
    // The reference is empty once the node is gone, so closing again, also through a copy, does
    // nothing then.
    if (!root) return;
    root->SetActive(false);
    root->Destroy();
}

}  // namespace device
