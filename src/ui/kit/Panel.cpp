/*
 * Builds the nodes and components behind a layout's calls. Nearly everything goes through Group,
 * which adds the child node; Image, Icon and Plate put a sprite on it, and the larger pieces are
 * put together from those. Sizes are worked out once, when the call is made, so a later change to
 * a sprite or label does not move its neighbours. Coins also registers its label with CoinReadout,
 * and Scroll depends on the order in which its nodes and components are added.
 */
#include "ui/kit/Panel.h"

#include "ui/animation/AnimateShine.h"
#include "ui/fit/Kit2dCameraAnchor.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/CoinReadout.h"

namespace {

constexpr float kCounterHeight = 0.9f;

// The member's root need not carry its handler yet, so its camera is found by name.
Camera& MemberCamera(const Node& node) {
    // Climbs to the nearest node, this one included, that has a child called "cam". A panel must
    // therefore hang under a root that Member has already set up.
    const Node* root = &node;
    while (!root->FindChild("cam") && root->Parent()) root = root->Parent();
    return root->Child("cam").Get<Camera>();
}

}  // namespace

Panel Panel::Group(std::string name, Place at) const {
    return node.AddChild(std::move(name), static_cast<Vec3>(at));
}

Panel Panel::Anchored(std::string name, Vec2 align, float z) const {
    const Panel group = Group(std::move(name), {0, 0, z});
    auto& anchor = group.node.Add<Kit2dCameraAnchor>();
    anchor.anchorCamera = MemberCamera(node);
    anchor.anchorPoint = align;
    // Places the group now, with the camera and point just set, rather than leaving it at the
    // origin until the anchor next updates.
    anchor.UpdateTransform();
    return group;
}

Sprite& Panel::Image(std::string name, std::string_view picture, Place at, float scale) const {
    auto& sprite = Group(std::move(name), at).node.Add<Sprite>(picture);
    sprite.SetScale(Vec2(scale));
    return sprite;
}

Sprite& Panel::Icon(std::string name, std::string_view picture, Place at, float extent) const {
    Sprite& sprite = Image(std::move(name), picture, at);
    const float longerSide = std::max(sprite.Size().x, sprite.Size().y);
    // For a 2 by 1 picture and an extent of 0.9 the scale is 0.45, which draws it 0.9 by 0.45. The
    // check above avoids a division by zero when the sprite has no size.
    if (longerSide > 0) sprite.SetScale(Vec2(extent / longerSide));
    return sprite;
}

Sprite& Panel::Plate(std::string name, std::string_view picture, Place at, Vec2 size) const {
    auto& sprite = Group(std::move(name), at).node.Add<Sprite>(picture, size);
    if (const Picture* shown = sprite.CurrentPicture(); shown && shown->border != Vec4(0)) {
        // Left plus right, then bottom plus top: the space that the borders need at detail scale
        // 1.
        const Vec2 borders{shown->border.x + shown->border.z, shown->border.y + shown->border.w};
        // A picture that is nearly all border is a capsule, whose ends must stay round at any height.
        const float largest = borders.y > 0.9f * shown->size.y ? size.y / shown->size.y : 1;
        // The smallest limit wins. With borders of 0.5 in all each way, a 4 by 0.4 plate allows 8
        // across and 0.8 up, so the borders are drawn at 0.8. An ordinary picture never goes above
        // 1, while a capsule may, as its limit follows the plate's height. A border sum of zero on
        // one axis divides to infinity and sets no limit.
        sprite.SetDetailScale(std::min({largest, size.x / borders.x, size.y / borders.y}));
    }
    return sprite;
}

Sprite& Panel::Rays(std::string name, Place at, float diameter) const {
    Sprite& rays = Icon(std::move(name), "ui_rays", at, diameter);
    rays.Owner().Add<AnimateShine>().animateSec = 4;
    return rays;
}

Label& Panel::Text(std::string name, std::string_view content, Place at, TextStyle style,
                   const TextOptions& options) const {
    return Group(std::move(name), at).node.Add<Label>(std::string(content), MakeLabelStyle(style, options));
}

Label& Panel::Ribbon(std::string name, std::string_view title, Place at, float width, Tone tone) const {
    // Image scales only the drawing, so the title's size, width and lift have to be scaled by
    // hand. A width of 4.74 gives 0.5, and with it a font size of 4.5.
    const float scale = width / kRibbonSize.x;
    const Panel ribbon = Image(std::move(name), TonePicture("ui_ribbon", tone), at, scale).Owner();
    return ribbon.Text(
        "text", title, {0, kRibbonTitleLift * scale}, TextStyle::Title,
        {.size = kRibbonTitleSize * scale, .width = kRibbonTitleWidth * scale, .outline = ToneOutline(tone)});
}

Label& Panel::Badge(std::string name, std::string_view content, Place at, Vec2 size, Tone tone) const {
    const Panel badge = Plate(std::move(name), TonePicture("ui_badge", tone), at, size).Owner();
    // The default 0.9 by 0.82 badge gets a font size of 4.92 and leaves 0.654 for the text.
    return badge.Text("text", content, {}, TextStyle::Outlined,
                      {.size = 6 * size.y, .width = size.x - 0.3f * size.y, .outline = ToneOutline(tone)});
}

Label& Panel::Counter(std::string name, std::string_view icon, Place at, float width) const {
    const Panel counter = Plate(std::move(name), "ui_pill", at, {width, kCounterHeight}).Owner();
    // The icon's centre lies 0.3 inside the left end, at -1.3 for a width of 3.2. At 1.15 it is
    // larger than the pill is high, so it stands out beyond the edge.
    counter.Icon("icon", icon, {0.3f - width / 2, 0}, 1.15f);
    return counter.Text("text", "", {0.3f, 0}, TextStyle::Outlined, {.size = 5, .width = width - 1.3f});
}

Kit2dProgress& Panel::Bar(std::string name, Place at, Vec2 size, Tone tone) const {
    const Panel track = Plate(std::move(name), "ui_track", at, size).Owner();
    // Takes 0.15 of the height off each side: a 4 by 0.5 track holds a fill of 3.85 by 0.35.
    const Vec2 inside = size - 0.3f * size.y;
    auto& fill = track.Group("fill").node.Add<Kit2dProgress>(TonePicture("ui_fill", tone), inside);
    if (const Picture* shown = fill.CurrentPicture()) fill.SetDetailScale(inside.y / shown->size.y);
    return fill;
}

CoinBar Panel::Coins(std::string name, Place at, bool hasPlus) const {
    const float width = hasPlus ? 3.8f : 3.2f;
    const Vec2 touchSize{width + 0.5f, 1.3f};
    // Without the plus the bar still takes taps, but has no press animation.
    const KitButton bar =
        hasPlus ? BareButton(std::move(name), at, touchSize) : TouchArea(std::move(name), at, touchSize);
    Label& count = bar.Counter("pill", "ui_coin", {}, width);
    // Replaces the style that Counter set, so that the text width is 1.9 with or without the plus.
    // Counter would have allowed 2.5 on the wider bar, where the plus needs the room.
    count.SetStyle(MakeLabelStyle(TextStyle::Outlined, {.width = 1.9f}));
    count.SetText("0");
    if (hasPlus) {
        count.Owner().SetLocalX(0);
        bar.Icon("plus", "ui_plus", {width / 2 - 0.36f, 0}, 0.96f);
    }
    // CoinReadout finds a counter by this label and passes over one whose label is null.
    bar.node.Add<CoinReadout>().count = count;
    // The path relies on the names "pill", given above, and "icon", given by Counter.
    return {bar, bar.node.Child("pill/icon"), count};
}

CoinFlight& Panel::FlyingCoins(std::string name, Place at) const {
    const Panel group = Group(std::move(name), at);
    auto& flight = group.node.Add<CoinFlight>();
    for (int i = 0; i < CoinFlight::kCoinCount; ++i) {
        flight.coins.emplace_back(group.Image("coin" + std::to_string(i), "ui_coin"));
    }
    // Comes after the loop, once the flight's list holds its coins.
    flight.Hide();
    return flight;
}

ScrollList Panel::Scroll(std::string name, Place top, Vec2 size) const {
    // Clear of the background's touch box, which comes forward while it is pressed.
    constexpr float kContentZ = -0.5f;
    const Panel list = Group(std::move(name), top);
    // The list's origin is the middle of its upper edge, so a size of 6 by 8 gives x from -3 to 3
    // and y from -8 to 0.
    const Rect window{{-size.x / 2, -size.y}, {size.x / 2, 0}};

    const KitButton background = list.TouchArea("background", {}, size);
    // TouchArea centres its box on the node, which here is the upper edge; the shift lays it over
    // the window.
    background.Box().center = {window.Center(), 0};
    // The rows lie under the background's node, so a press on a button among them also reaches the
    // background and can start a swipe.
    background.item.registerPressFromChildren = true;
    const Panel view = background.Group("view");
    view.node.Add<ClipArea>(window);
    const Panel content = view.Group("content", {0, 0, kContentZ});

    // Added after the background, whose TouchArea call must not find this area above it and mark
    // the background as nested. Buttons put into the content later do find it, and so give way to
    // a swipe.
    auto& area = list.node.Add<Kit2dUIScrollableArea>();
    area.backgroundUIItem = background.item;
    area.contentContainer = content;
    area.SetVisibleAreaLength(size.y);
    return {area, content};
}
