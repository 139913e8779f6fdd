/*
 * Small builders for pieces shared by the play screen's layouts. Each adds nodes under the parent
 * it is given and, where the caller has something left to fill in or switch, returns that piece.
 * They keep no state of their own; only AddCoinCounter also writes into a popup.
 */
#include "playscene/layouts/PlayParts.h"

#include "board/templates/EffectKit.h"
#include "playscene/popups/CoinPopup.h"

namespace PlayParts {

// The scale sits on the arc, so positions and star sizes shrink together: at 0.5 the middle star,
// 1.3 times the outer ones, ends up at 0.65.
std::array<Panel, 3> StarArc(const Panel& parent, Place at, float scale, Vec2 socket) {
    const Panel arc = parent.Group("stars", at);
    arc.node.SetLocalScale(scale);
    // Size and tilt go on the holder, not on the socket, so whatever a caller adds to the holder
    // takes them too.
    const auto holder = [&](const char* name, Vec2 position, float size, float degrees) {
        const Panel star = arc.Group(name, position);
        star.node.SetLocalScale(size);
        star.node.SetLocalRotation(degrees);
        star.Image("socket", "ui_star_empty", socket);
        return star;
    };
    return {holder("star1", {-2.5f, -0.3f}, 1, 14), holder("star2", {0.05f, 0.2f}, 1.3f, 0),
            holder("star3", {2.6f, -0.3f}, 1, -14)};
}

Panel ExtraMoves(const Panel& parent, std::string name, std::string_view amount, Place at, float scale) {
    const Panel moves = parent.Group(std::move(name), at);
    moves.node.SetLocalScale(scale);
    moves.Image("picture", "img_moves");
    moves.Text("amount", amount, {1.15f, -0.95f}, TextStyle::Reward, {.size = 13});
    return moves;
}

// The caption's style is copied, narrowed and set back first. The later changes to the copy reach
// only the price label, which otherwise looks like the caption.
Label& AddPrice(const KitButton& button) {
    Label& text = button.Caption();
    LabelStyle style = text.Style();
    style.maxWidth = 2.9f;
    text.SetStyle(style);
    const float y = text.Owner().LocalPosition().y;
    text.Owner().SetLocalX(-1.35f);

    button.Icon("coin", "ui_coin", {0.8f, y}, 0.9f);
    style.anchor = Align::Left;
    style.maxWidth = 1.5f;
    return button.Group("price", {1.35f, y}).node.Add<Label>("", style);
}

// Must run before the popup calls FollowCoins, which dereferences the label stored here.
void AddCoinCounter(const PopupFrame& frame, CoinPopup& popup) {
    const CoinBar coins = frame.TopCoins(true);
    coins.button.Sends(popup.Owner(), "OnClickStore");
    popup.coinCount = coins.count;
}

Label& SpeechBox(const Panel& parent, Place at) {
    const Panel box = parent.Group("speech", at);
    box.Plate("plate", "ui_card", {}, {9.8f, 2.8f});
    box.Icon("duck", "img_duck_guide", {-3.6f, 0.05f}, 2.4f);
    return box.Text("message", "", {1.05f, 0.1f}, TextStyle::Heading, {.size = 6.4f, .width = 7, .height = 2.05f});
}

Node& Dimmer(const Panel& parent, std::string name, float z) {
    Node& dimmer = parent.Group(std::move(name), {0, 0, z});
    dimmer.Add<Shape>(kEverywhere, Palette::kBackdrop).SetBlending(Blend::Dim);
    return dimmer;
}

Node& Hole(const Panel& parent, std::string name, Place at) {
    const Panel hole = parent.Group(std::move(name), at);
    hole.Image("opening", "tuto_hole").SetBlending(Blend::Hole);
    // The smaller z puts the rim in front of the opening.
    hole.Image("rim", "tuto_ring", {0, 0, -0.75f});
    return hole;
}

Particles& Sparkle(const Panel& parent, std::string name, Place at, float speed) {
    ParticleStyle style = EffectKit::Sparkles(14, speed, {Palette::kGold, Color::White()});
    // Showing the node must not set off the burst; it waits to be played.
    style.playOnEnable = false;
    return parent.Group(std::move(name), at).node.Add<Particles>(style);
}

// The pose is kept and runs long after this call, so anything it captures by reference must live
// as long as the node.
void Loop(Node& node, float seconds, Animator::Pose pose) {
    node.Add<Animator>().AddState("idle", {.length = seconds, .loop = true}, std::move(pose));
}

}  // namespace PlayParts
