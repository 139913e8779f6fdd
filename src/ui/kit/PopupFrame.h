// The shell of a popup: a member with a backdrop ("bg"), a moving "panel" and its animation, and on the panel a cream
// board in a wooden frame under a ribbon. As a Panel it adds to the moving panel, whose origin is the board's centre.
//
//   PopupFrame frame(root, {.title = "Gift", .size = {9.4f, 8.5f}, .onClose = "OnClickClose"});
//   auto& popup = frame.Handler<GiftPopupHandler>();
//   frame.Button("btnClaim", "Claim", {0, frame.Bottom() + 1.2f}).Sends(root, "OnClickClaim");
#pragma once

#include "ui/kit/Member.h"

enum class PopupMotion { Pop, Slide, None };

struct PopupOptions {
    // No ribbon when empty.
    std::string title;
    // Of the wooden frame's outside; zero for a popup that draws its own.
    Vec2 size{9.4f, 9};
    // The message that the red cross sends to the root; no cross when empty.
    std::string onClose;
    Tone ribbon = Tone::Red;
    Vec2 center{0, 0.3f};
    PopupMotion motion = PopupMotion::Pop;
    Color backdrop = Palette::kBackdrop;
};

class PopupFrame : public Panel {
public:
    // The wood around the cream board.
    static constexpr float kRim = 0.42f;

    PopupFrame(Node& root, const PopupOptions& options) : PopupFrame(Member(root), options) {}

    // Adds to the root: for what stays put while the panel moves.
    Member screen;
    Sprite& backdrop;
    // Null without a title or a cross.
    Ref<Label> title;
    Ref<Node> closeButton;

    template <std::derived_from<MemberHandler> T>
    T& Handler() const {
        return screen.Handler<T>();
    }

    // The free part of the board: below the ribbon, and inside the wood.
    float Top() const;
    float Bottom() const { return -size.y / 2 + kRim; }

    // The player's coins, called "top", in the upper left corner of the screen.
    CoinBar TopCoins(bool hasPlus = false) const;

private:
    PopupFrame(const Member& member, const PopupOptions& options);

    Vec2 size;
};
