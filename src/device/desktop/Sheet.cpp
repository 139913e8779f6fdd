#include "device/desktop/Sheet.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasImage.h"

namespace device {

using namespace engine;

Sheet::Sheet(std::string name, Vec2 cardSize, int rank)
    : root(Canvas::Create(std::move(name), Canvas::kSystemOrder + rank)) {
    root->KeepAcrossStages();
    root->Get<Canvas>().isModal = true;
    CanvasRect::AddFilling(*root, "dim").Add<CanvasImage>(Color::Hex(0x0b1026, 0.62f));
    card = CanvasRect::AddPinned(*root, "card", Align::Center, {0, 0}, cardSize);
    card->Add<CanvasImage>("sheet_card");
}

CanvasLabel& Sheet::AddText(std::string name, std::string text, float top, float height, float size,
                            Color color) const {
    const float width = card->Get<CanvasRect>().Size().x - 2 * kMargin;
    return CanvasRect::AddPinned(*card, std::move(name), Align::Top, {0, -top}, {width, height})
        .Add<CanvasLabel>(std::move(text), size, color);
}

Node& Sheet::AddButton(std::string name, std::string text, Emphasis emphasis, int index, int count,
                       std::function<void()> onClick) const {
    constexpr float kHeight = 80;
    constexpr float kGap = 20;
    const float pitch = (card->Get<CanvasRect>().Size().x - 2 * kMargin + kGap) / static_cast<float>(count);
    const Vec2 corner(kMargin + pitch * static_cast<float>(index), kMargin);
    const bool isPrimary = emphasis == Emphasis::Primary;

    Node& button = CanvasRect::AddPinned(*card, std::move(name), Align::BottomLeft, corner, {pitch - kGap, kHeight});
    button.Add<CanvasImage>(isPrimary ? "sheet_button_primary" : "sheet_button_secondary");
    button.Add<CanvasButton>().onClick.Subscribe(button, std::move(onClick));
    CanvasRect::AddFilling(button, "label", 14)
        .Add<CanvasLabel>(std::move(text), 32, isPrimary ? Color::White() : kInk);
    return button;
}

void Sheet::OnBack(std::function<void()> callback) const {
    root->Get<Canvas>().onBack.Subscribe(*root, std::move(callback));
}

void Sheet::Close() const {
    if (!root) return;
    root->SetActive(false);
    root->Destroy();
}

}  // namespace device
