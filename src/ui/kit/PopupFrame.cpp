/*
 * Puts a popup together from a Member and a "panel" group that the animation moves. The backdrop
 * and the coin bar hang on the member's root and stay put, while the frame, ribbon and cross go on
 * the panel. Empty options leave their part out, and the positions of the cross and of Top depend
 * on whether a ribbon was made.
 */
#include "ui/kit/PopupFrame.h"

#include "ui/popup/CustomPopupAnimation.h"
#include "ui/popup/PopupAnimation.h"

namespace {

// The picture's shadow reaches this far beyond the wood.
constexpr float kShadowMargin = 0.22f;
// How much of the board the ribbon covers.
constexpr float kRibbonOverlap = 1.15f;

void AddPop(const PopupFrame& frame) {
    auto& animation = frame.screen.root.Add<CustomPopupAnimation>();
    animation.cam = frame.screen.cam;
    animation.target = frame.node;
    animation.bg = frame.backdrop;
}

void AddSlide(const PopupFrame& frame) {
    auto& animation = frame.screen.root.Add<PopupAnimation>();
    animation.cam = frame.screen.cam;
    animation.target = frame.node;
    animation.bg = frame.backdrop.Owner();
    animation.showDirection = DIRECTION::DOWN;
    animation.closeDirection = DIRECTION::UP;
}

}  // namespace

PopupFrame::PopupFrame(const Member& member, const PopupOptions& options)
    : Panel(member.Group("panel", options.center)),
      screen(member),
      backdrop(member.Backdrop(options.backdrop)),
      size(options.size) {
    const Vec2 corner = size / 2.0f;
    // The margin is added on both sides, so the wood itself ends at `size`: 9.4 by 9 is drawn as
    // 9.84 by 9.44 with its shadow.
    if (size != Vec2(0)) Plate("frame", "ui_frame", {0, 0, 1}, size + 2 * kShadowMargin);
    if (!options.title.empty()) {
        // The ribbon stands 0.3 out on each side within its limits: a 9.4 board gets 10, and a
        // popup of size zero gets 8.
        const float width = std::clamp(size.x + 0.6f, 8.0f, 10.4f);
        title = Ribbon("title", options.title, {0, corner.y - 0.1f, -1}, width, options.ribbon);
    }
    if (!options.onClose.empty()) {
        // The title must be made before this, since a ribbon pushes the cross up and outwards: on
        // a 9.4 by 9 board it sits at (4.4, 4.65) instead of (4.35, 4.15).
        const Vec2 at = corner - (title ? Vec2(0.3f, -0.15f) : Vec2(0.35f));
        closeButton = CloseButton({at.x, at.y, -2}).Sends(screen.root, options.onClose).node;
    }
    if (options.motion == PopupMotion::Pop) AddPop(*this);
    if (options.motion == PopupMotion::Slide) AddSlide(*this);
}

float PopupFrame::Top() const {
    // A board 9 high gives 3.35 with a ribbon and 4.08 without.
    return size.y / 2 - (title ? kRibbonOverlap : kRim);
}

CoinBar PopupFrame::TopCoins(bool hasPlus) const {
    // The two offsets match the bar's two widths, 3.8 and 3.2, so the pill starts 0.6 from the
    // left edge either way.
    return screen.Anchored("topLeft", Align::TopLeft, -4).Coins("top", {hasPlus ? 2.5f : 2.2f, -0.85f}, hasPlus);
}
