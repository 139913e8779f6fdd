/*
 * Builds the two popups that announce a level's goal: a framed one with stars, medal and a Play
 * button, and a band that crosses the screen and leaves by itself. Texts and pictures are defaults
 * or empty, and the handlers get references to those that depend on the level. The band's motion
 * is a single animation whose length comes from its handler, so both work with the same time.
 */
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "playscene/popups/ReadyPopupHandler.h"
#include "playscene/popups/ReadyRibbonPopupHandler.h"

void BuildReadyPopup(Node& root) {
    const PopupFrame frame(root,
                           {.title = "Level", .size = {9.4f, 11.2f}, .onClose = "OnClickClose", .center = {0, 0.9f}});
    auto& popup = frame.Handler<ReadyPopupHandler>();
    popup.levelNumber = frame.title;
    // The stars are appended in the order of the arc, so an index in the list is also a place in
    // it.
    for (const Panel& holder : PlayParts::StarArc(frame, {0, 3.05f}, 0.8f)) {
        popup.stars.emplace_back(holder.Image("star", "ui_star").Owner());
    }

    frame.Plate("goal", "ui_inset", {0, -0.55f}, {7.7f, 4.5f});
    popup.goalPicture = frame.Image("goalPicture", "icon_bubbles", {0, 0.1f});
    popup.mission = frame.Text("mission", "", {0, -1.95f}, TextStyle::Heading, {.width = 7.1f});
    popup.medal = frame.Image("medal", "medal_bronze_hanging", {2.75f, 0.55f});
    frame.Button("btnPlay", "Play", {0, frame.Bottom() + 1.2f}).Sends(root, "OnClickPlay");

    // Hangs below the frame: the frame reaches 5.6 down from its centre, and the notice begins at
    // -6.85 + 0.95 = -5.9. The frame's raised centre makes room for it.
    const Panel notice = frame.Group("cantChallengeNoti", {0, -6.85f});
    notice.Plate("plate", "ui_speech", {}, {8.6f, 1.9f});
    notice.Icon("icon", "ui_alert", {-3.45f, 0}, 0.9f);
    notice.Text("text", "Cleared levels don't count\nfor the Daily Challenge.", {0.5f, 0}, TextStyle::Body,
                {.size = 5.2f, .width = 6.6f});
    // Storing the group lets the handler show or hide plate, icon and text in one step.
    popup.cantChallengeNoti = notice;
    // Lies behind the popup's other parts, so that it doesn't take the taps meant for their
    // buttons.
    frame.screen.TouchArea("btnBG", {0, 0, 1}, PlayParts::kEverywhere).Sends(root, "OnClickBG");
}

void BuildReadyRibbonPopup(Node& root) {
    const Member screen(root);
    auto& popup = screen.Handler<ReadyRibbonPopupHandler>();
    Node& shade = screen.Backdrop(Palette::kNight.WithAlpha(0.4f)).Owner();

    const Panel band = screen.Group("band", {0, 1});
    // One unit wider than the view, so the band's ends stay off the screen at any width.
    band.Plate("plate", "hud_band", {}, {screen.cam.ViewSize().x + 1, 4.7f});
    const Panel goal = band.Group("goal");
    // The hub turns with the arrows, in front of the band and behind the goal's picture.
    constexpr float kHubZ = -0.01f;
    constexpr float kIconZ = -0.02f;
    popup.spinner = goal.Image("spinner", "img_spinner_ring", {-3.55f, 0}, 0.98f).Owner();
    Panel(*popup.spinner).Image("hub", "img_spinner_hub", {0, 0, kHubZ});
    // The hub is a child of the ring and turns with it, while the icon hangs from the goal group
    // and stays upright. A full turn ends where it began, so the loop has no visible jump.
    PlayParts::Loop(*popup.spinner, 3, [&ring = *popup.spinner](float t) { ring.SetLocalRotation(-360 * t); });
    popup.icon = goal.Image("icon", "icon_bubbles", {-3.55f, 0.05f, kIconZ}, 0.92f);
    popup.mission = goal.Text("mission", "", {1.65f, 0.75f}, TextStyle::Heading, {.size = 8.4f, .width = 6.8f});
    popup.count = goal.Text("count", "", {1.65f, -0.55f}, TextStyle::Reward, {.size = 14});

    // Its own motion, which also plays for those who are shown no popup animations.
    root.Add<Animator>().AddState("play", {.length = ReadyRibbonPopupHandler::kShowTime},
                                  [&band = band.node, &goal = goal.node, &shade](float t) {
                                      // Rises to 1 by t = 0.12, holds until 0.9 and falls back to
                                      // 0 at the end. Band and shade share the value, so they come
                                      // and go together.
                                      const float presence = Keyed(
                                          t, {{0, 0}, {0.12f, 1, Ease::OutQuad}, {0.9f, 1}, {1, 0, Ease::InQuad}});
                                      // Only the height is scaled, so the band opens like a slit
                                      // at its full width. The goal is its child and is squeezed
                                      // with it.
                                      band.SetLocalScale({1, presence, 1});
                                      shade.SetOpacity(presence);
                                      // Slides in from 6 to the right and settles at 0.2, shortly
                                      // after the band is fully open.
                                      goal.SetLocalX(Keyed(t, {{0, 6}, {0.2f, 0, Ease::OutBack}}));
                                  });
}
