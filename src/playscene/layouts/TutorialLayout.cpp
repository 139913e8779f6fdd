/*
 * Builds the tutorial popup and hands its nodes to TutorialPopupHandler, with title and messages
 * left empty. A dimmer with holes lies behind two forms of message: a speech box that a touch
 * anywhere closes, and a card with its own OK button. The arrow and finger are separate groups
 * beside them.
 */
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "playscene/tutorial/TutorialPopupHandler.h"

namespace {

constexpr int kMostHoles = 3;

void AddMessageBox(const Member& screen, TutorialPopupHandler& popup) {
    const Panel small = screen.Group("small");
    popup.small = small;
    popup.smallBtnBoxCollider = small.Group("smallBtn").node.Add<HitBox>();
    const Panel box = small.Group("smallBg");
    popup.smallBg = box;
    // A wide view has larger cells, so the lowest row hangs further down.
    const float drop = screen.cam.ViewSize().x > 12 ? -1.2f : -0.25f;
    popup.smallMessage = PlayParts::SpeechBox(box, {0, drop});

    // Reacts as soon as the finger goes down, while smallBtnClick below covers the same area and
    // sends Close as an ordinary button. The handler holds both.
    const KitButton onPress = box.TouchArea("smallBtnDown", {0, 0, -1}, PlayParts::kEverywhere).Sends(screen.root, "");
    onPress.item.SendMessageOnDownMethodName = "Close";
    popup.smallBtnDown = onPress;

    const KitButton onClick =
        box.TouchArea("smallBtnClick", {0, 0, -1}, PlayParts::kEverywhere).Sends(screen.root, "Close");
    // The hint hangs under the click area, so it is hidden along with it. It follows the speech
    // box: a drop of -0.25 puts it at -1.7, one of -1.2 at -2.65.
    const Panel hint = onClick.Group("hint", {2.4f, drop - 1.45f});
    hint.Badge("badge", "Tap to continue", {}, {4.1f, 0.82f}, Tone::Blue);
    // Captures the node itself, as the local panel is gone by the time the pose runs.
    PlayParts::Loop(hint, 1.4f, [&node = hint.node](float t) { node.SetLocalScale(1 + 0.03f * Wave(t)); });
    popup.smallBtnClick = onClick;
}

void AddCard(const Member& screen, TutorialPopupHandler& popup) {
    const Panel card = screen.Group("full", {0, 0.6f, -1});
    popup.full = card;
    card.Plate("frame", "ui_frame", {0, -0.35f}, {10.2f, 10.9f});
    popup.fullTitle = card.Ribbon("fullTitle", "", {0, 4.95f}, 10.8f);
    popup.fullSprite = card.Group("fullSprite", {0, 1.6f}).node.Add<Sprite>();
    popup.fullSprite->SetScale(Vec2(1.04f));
    popup.fullMessage = card.Text("fullMessage", "", {}, TextStyle::Heading, {.width = 8.9f});
    // Sends Close2, where the speech box sends Close.
    card.Button("btnOK", "OK", {0, -4.25f}).Sends(screen.root, "Close2");
}

}  // namespace

void BuildTutorialPopup(Node& root) {
    const Member screen(root);
    auto& popup = screen.Handler<TutorialPopupHandler>();
    // At z 2 the dimmer lies behind the holes at 0 and the card at -1.
    popup.curtainBg = PlayParts::Dimmer(screen, "curtainBg", 2);
    popup.maskRoot = screen.Group("maskRoot");
    // Names count from 1 but the list from 0, so masks[0] is "mask1". The root must be set first,
    // as the holes hang from it.
    for (int i = 1; i <= kMostHoles; ++i)
        popup.masks.emplace_back(PlayParts::Hole(*popup.maskRoot, "mask" + std::to_string(i)));
    AddMessageBox(screen, popup);
    AddCard(screen, popup);

    popup.arrow = screen.Group("arrow");
    popup.arrowImg = Panel(*popup.arrow).Image("arrowImg", "tuto_arrow").Owner();
    popup.finger = screen.Group("finger");
    popup.fingerImg = Panel(*popup.finger).Image("fingerImg", "tuto_finger").Owner();
}
