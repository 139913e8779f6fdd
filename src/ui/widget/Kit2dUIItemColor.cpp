/*
 * Fades a set of sprites between two colours each as the touch item is pressed and released.
 * `tweenItems` holds the settings by node, and `items` is the working list of sprites that
 * Initialize derives from it. A changed setting takes effect only after that list is rebuilt.
 */
#include "ui/widget/Kit2dUIItemColor.h"

#include "services/diagnostics/Debugger.h"

namespace Alpha {

void Kit2dUIItemColor::OnWake() {
    uiItem = Owner().Find<Kit2dUIItem>();
    Initialize();
}

void Kit2dUIItemColor::OnEnable() {
    if (!uiItem) return;
    uiItem->OnDown.Subscribe(*this, &Kit2dUIItemColor::ButtonDown);
    uiItem->OnUp.Subscribe(*this, &Kit2dUIItemColor::ButtonUp);
}

void Kit2dUIItemColor::OnDisable() {
    Kit2dUIItemControl::OnDisable();
    ResetColor();
}

void Kit2dUIItemColor::Initialize() {
    items.clear();
    for (const TweenItem& item : tweenItems) {
        // Entries without a node or a sprite are left out, so positions in the two lists may
        // differ.
        Sprite* sprite = item.target ? item.target->Find<Sprite>() : nullptr;
        if (sprite) items.push_back({sprite, item.upColor, item.downColor});
    }
}

void Kit2dUIItemColor::ChangeItemColor(int index, Color up, Color down) {
    if (tweenItems.empty()) return;
    // Out-of-range indices go to the nearest end: of three entries, 7 means the last and -1 the
    // first. An empty list has returned already, as its upper bound would be -1.
    TweenItem& item = tweenItems[std::clamp(index, 0, static_cast<int>(tweenItems.size()) - 1)];
    item.upColor = up;
    item.downColor = down;
    Initialize();
    ResetColor();
}

Color Kit2dUIItemColor::GetTargetColor(const Node& target, bool isUp) const {
    const auto found = std::ranges::find_if(tweenItems, [&](const TweenItem& item) { return item.target == &target; });
    Debugger::Assert(found != tweenItems.end());
    if (found == tweenItems.end()) return Color::White();
    return isUp ? found->upColor : found->downColor;
}

void Kit2dUIItemColor::ButtonDown() {
    if (IsEnabled()) TweenTo(&ColorItem::DownColor, downDuration);
}

void Kit2dUIItemColor::ButtonUp() {
    if (IsEnabled()) TweenTo(&ColorItem::UpColor, upDuration);
}

// The member pointer selects the up or the down colour, so both directions share this code.
void Kit2dUIItemColor::TweenTo(Color ColorItem::* color, float duration) {
    seq.Kill();
    // Sprites destroyed since the last rebuild must go before the loops dereference them.
    std::erase_if(items, [](const ColorItem& item) { return !item.Target; });
    if (duration <= 0) {
        for (const ColorItem& item : items) item.Target->SetTint(item.*color);
        return;
    }
    // Everything is inserted at time 0, so the sprites fade together, and `seq` lets the next
    // press or release stop them all.
    const Sequence fade(*this);
    for (const ColorItem& item : items)
        fade.Insert(0, item.Target->Tween().Tint(item.*color, duration).Ease(Ease::Linear));
    seq = fade;
}

}  // namespace Alpha
