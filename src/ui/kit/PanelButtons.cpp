/*
 * Builds the buttons in layers: TouchArea makes the node with its touch box and item, BareButton
 * adds the press animation, and the others add pictures and a caption. The KitButton methods then
 * adjust a finished button and return it, so calls can be chained. WithIcon depends on the caption
 * and touch box that Button has made.
 */
#include "ui/animation/ButtonTween.h"
#include "ui/kit/Panel.h"
#include "ui/kit/Sticky.h"

KitButton Panel::TouchArea(std::string name, Place at, Vec2 size) const {
    // This is decided from the parents at the time of the call. A button moved into a scrolled
    // area afterwards needs Nested called on it.
    const bool isScrolled = node.FindAbove<Kit2dUIScrollableArea>() != nullptr;
    Node& area = Group(std::move(name), at);
    area.Add<HitBox>(size);
    const KitButton button(area.Add<Kit2dUIItem>());
    area.Add<Qorx::Sticky>().SetUpAtDesignTime();
    return isScrolled ? button.Nested() : button;
}

KitButton Panel::BareButton(std::string name, Place at, Vec2 size) const {
    const KitButton button = TouchArea(std::move(name), at, size);
    auto& press = button.node.Add<ButtonTween>();
    press.uiItem = button.item;
    // On a node that is already shown it has just woken without its item.
    press.SetEnabled(false);
    press.SetEnabled(true);
    return button;
}

KitButton Panel::Button(std::string name, std::string_view caption, Place at, Tone tone, Vec2 size) const {
    const KitButton button = BareButton(std::move(name), at, size);
    button.Plate("face", TonePicture("ui_button", tone), {}, size);
    // At the default 4.8 by 1.6 the font size is 7.52, the caption may be 3.92 wide and it sits
    // 0.112 above the middle.
    button.Text("text", caption, {0, kFaceLift * size.y}, TextStyle::Title,
                {.size = kCaptionSize * size.y, .width = size.x - 0.55f * size.y, .outline = ToneOutline(tone)});
    return button;
}

KitButton Panel::RoundButton(std::string name, std::string_view icon, Place at, Tone tone, float diameter) const {
    const KitButton button = BareButton(std::move(name), at, Vec2(diameter));
    button.Icon("face", TonePicture("ui_round", tone), {}, diameter * 1.04f);
    button.Icon("icon", icon, {0, 0.04f * diameter}, 0.62f * diameter);
    return button;
}

KitButton Panel::CloseButton(Place at) const {
    const KitButton button = BareButton("btnClose", at, Vec2(1.5f));
    button.Image("face", "ui_close");
    return button;
}

KitButton KitButton::Sends(Node& target, std::string method) const {
    // A button holds one target and one message, so a second call replaces the first.
    item.sendMessageTarget = target;
    item.SendMessageOnClickMethodName = std::move(method);
    return *this;
}

KitButton KitButton::WithIcon(std::string_view picture) const {
    // Needs a child called "text", so it does not suit a bare or round button. Calling it twice
    // would narrow the caption again and add a second icon.
    const Vec2 size = Box().size;
    const float extent = 0.62f * size.y;
    const float advance = 1.15f * extent;

    Label& caption = Caption();
    LabelStyle style = caption.Style();
    style.maxWidth -= advance;
    // The narrower width must be in place before the caption is measured below.
    caption.SetStyle(style);
    // The pair is centred around the caption as it is now; one that comes later gets all the room.
    const float captionWidth = caption.Text().empty() ? style.maxWidth : caption.LocalBounds().Width();
    caption.Owner().SetLocalX(advance / 2);
    // On a button 1.6 high the icon is 0.992 wide and the advance 1.141, which includes a gap of
    // 0.149. A caption 2 wide moves to 0.570 and the icon to -1.074, so the pair reaches from
    // -1.570 to 1.570.
    Icon("icon", picture, {(extent - advance - captionWidth) / 2, kFaceLift * size.y}, extent);
    return *this;
}

KitButton KitButton::Nested() const {
    item.InternalSetIsChildOfAnotherUIItem(true);
    // A nested button does not react to hovering.
    item.isHoverEnabled = false;
    return *this;
}
