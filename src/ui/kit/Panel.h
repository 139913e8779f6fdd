// A node that a layout fills. Each call adds one named child; at equal z, later ones lie over earlier ones and take
// their touches. A panel is only a handle, cheap to copy.
//
//   Panel row = frame.Group("row", {0, 1.2f});
//   row.Plate("plate", "ui_inset", {}, {7, 2});
//   popup.amount = row.Text("amount", "0", {1, 0}, TextStyle::Number, {.width = 4});
//   row.Button("btnBuy", "Buy", {0, -2}).Sends(root, "OnClickBuy");
#pragma once

#include <string>

#include "engine/Vocabulary.h"
#include "ui/kit/Style.h"
#include "ui/mesh/Kit2dProgress.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"
#include "ui/touch/Kit2dUIItem.h"

class CoinFlight;
class KitButton;
struct CoinBar;
struct ScrollList;

// A local position whose z may be left out.
struct Place : Vec3 {
    Place(float px = 0, float py = 0, float pz = 0) : Vec3(px, py, pz) {}
    Place(Vec2 point) : Vec3(point, 0) {}
    Place(Vec3 point) : Vec3(point) {}
};

class Panel {
public:
    static constexpr Vec2 kButtonSize{4.8f, 1.6f};
    // Of a button's height: its caption's font size, and the caption's lift above the middle, clear of the lip.
    static constexpr float kCaptionSize = 4.7f;
    static constexpr float kFaceLift = 0.07f;
    // A ribbon's picture at scale 1, and its title there: the font size, the width it may take and its lift.
    static constexpr Vec2 kRibbonSize{9.48f, 2.04f};
    static constexpr float kRibbonTitleSize = 9;
    static constexpr float kRibbonTitleWidth = 6.2f;
    static constexpr float kRibbonTitleLift = 0.16f;

    Panel(Node& node) : node(node) {}
    operator Node&() const { return node; }
    operator Ref<Node>() const { return node; }

    Node& node;

    Panel Group(std::string name, Place at = {}) const;
    // A group on a point of the member's view, such as Align::Top, whatever the screen's shape.
    Panel Anchored(std::string name, Vec2 align, float z = 0) const;

    // These scale the drawing and leave the node at scale 1. An icon's longer side becomes `extent`.
    Sprite& Image(std::string name, std::string_view picture, Place at = {}, float scale = 1) const;
    Sprite& Icon(std::string name, std::string_view picture, Place at, float extent) const;
    // A nine-sliced picture at any size; its borders shrink when they would not fit.
    Sprite& Plate(std::string name, std::string_view picture, Place at, Vec2 size) const;
    // Slowly turning rays, to go behind a reward.
    Sprite& Rays(std::string name, Place at, float diameter) const;

    Label& Text(std::string name, std::string_view content, Place at, TextStyle style = TextStyle::Body,
                const TextOptions& options = {}) const;
    // The label is the child "text" of the node called `name`, in these three and in Button.
    Label& Ribbon(std::string name, std::string_view title, Place at, float width = 9.5f, Tone tone = Tone::Red) const;
    Label& Badge(std::string name, std::string_view content, Place at, Vec2 size = {0.9f, 0.82f},
                 Tone tone = Tone::Green) const;
    // A dark pill with an icon ("icon") on its left end, for a count or a countdown.
    Label& Counter(std::string name, std::string_view icon, Place at, float width = 3.2f) const;
    // The fill is the child "fill" of the track called `name`.
    Kit2dProgress& Bar(std::string name, Place at, Vec2 size, Tone tone = Tone::Green) const;

    // Buttons press in and carry a fixed Sticky id; their handlers play the sound. Inside a ScrollList they give way
    // to a swipe.
    KitButton Button(std::string name, std::string_view caption, Place at, Tone tone = Tone::Green,
                     Vec2 size = kButtonSize) const;
    KitButton RoundButton(std::string name, std::string_view icon, Place at, Tone tone = Tone::Blue,
                          float diameter = 1.5f) const;
    // A button without a picture, for the layout to fill.
    KitButton BareButton(std::string name, Place at, Vec2 size) const;
    // The red cross, called "btnClose".
    KitButton CloseButton(Place at) const;
    // Takes taps and shows nothing of it.
    KitButton TouchArea(std::string name, Place at, Vec2 size) const;

    // The player's coins. With `hasPlus` it ends in a plus sign, and CoinBar::button is worth wiring.
    CoinBar Coins(std::string name, Place at, bool hasPlus = false) const;
    // Five hidden coins under one node.
    CoinFlight& FlyingCoins(std::string name, Place at = {0, 0, -6}) const;
    // A clipped list that scrolls vertically. `top` is the middle of its upper edge, and the content's origin.
    ScrollList Scroll(std::string name, Place top, Vec2 size) const;
};

// A button being laid out. As a panel it takes more pictures and texts.
class KitButton : public Panel {
public:
    explicit KitButton(Kit2dUIItem& item) : Panel(item.Owner()), item(item) {}

    Kit2dUIItem& item;

    // A click sends the message, with the item as its argument.
    KitButton Sends(Node& target, std::string method) const;
    // Puts a picture before the caption.
    KitButton WithIcon(std::string_view picture) const;
    // For a button that is built apart and later put into a scrolled area.
    KitButton Nested() const;

    Label& Caption() const { return node.Child("text").Get<Label>(); }
    HitBox& Box() const { return node.Get<HitBox>(); }
};

struct CoinBar {
    KitButton button;
    Node& icon;
    Label& count;
};

struct ScrollList {
    Kit2dUIScrollableArea& area;
    Panel content;
};
