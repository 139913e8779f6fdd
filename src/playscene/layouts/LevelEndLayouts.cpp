/*
 * Builds the popups for a level that is being lost or left: the offer to go on, the warning before
 * the player turns it down, the question on quitting, and the failure itself. The first two share
 * a frame and a set of continue buttons, and the second and third share the display of what is at
 * stake; the helpers fill these shared parts through the handlers' base types. Parts that replace
 * each other are built at the same place, and the handlers hold references to them to switch
 * between them.
 */
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "playscene/popups/ContinuePopupHandler.h"
#include "playscene/popups/FailPopupHandler.h"
#include "playscene/popups/OutOfBubblesPopupHandler.h"
#include "playscene/popups/QuitLevelPopupHandler.h"

namespace {

constexpr Vec2 kWideButton{6.6f, 1.6f};

// The frame sits 1 above the middle, which leaves room below it for the video button.
PopupOptions ContinueFrame(const char* title, const char* onClose) {
    return {.title = title, .size = {9.4f, 10.2f}, .onClose = onClose, .center = {0, 1}};
}

// The video button hangs below the frame, so that the frame looks whole without it.
void AddContinueButtons(const PopupFrame& frame, ContinueOfferPopup& popup, const char* onBuy) {
    // The purchase message differs between the popups, but both handlers must also take
    // OnClickFree and OnClickWatchAndPlay. Messages go by name, so the compiler doesn't notice a
    // missing one.
    Node& root = popup.Owner();
    const Vec2 place{0, frame.Bottom() + 1.2f};
    const KitButton paid = frame.Button("playOn", "Play On", place, Tone::Green, kWideButton).Sends(root, onBuy);
    popup.playOn = paid;
    popup.continuePrice = PlayParts::AddPrice(paid);
    // Same place and size as the paid button, so one of the two has to be hidden.
    popup.playOnFree =
        frame.Button("playOnFree", "Play On Free", place, Tone::Green, kWideButton).Sends(root, "OnClickFree");
    // With its height of 1.6 and its centre 1.6 below the edge, its top is 0.8 under the frame.
    popup.watchAndPlay = frame.Button("watchAndPlay", "+3 Bubbles", {0, frame.Bottom() - 1.6f}, Tone::Blue, kWideButton)
                             .WithIcon("ui_video")
                             .Sends(root, "OnClickWatchAndPlay");
    PlayParts::AddCoinCounter(frame, popup);
}

void AddStakes(const PopupFrame& frame, StakesWarning& warning) {
    frame.Plate("stakesPlate", "ui_inset", {0, 2.45f}, {7.6f, 2.9f});
    frame.Image("duck", "img_duck_sad", {-2.45f, 2.42f}, 0.68f);
    const Panel stakes = frame.Group("stakes", {-0.15f, 2.68f});
    // Medal and trophy are both at the group's origin and would cover each other if shown
    // together.
    warning.medalIcon = stakes.Image("medalIcon", "medal_gold", {}, 1.25f);
    warning.challengeIcon = stakes.Image("challengeIcon", "btn_trophy", {}, 1.3f);
    // A child of the trophy, so the count appears and disappears with it.
    warning.challengeCount =
        Panel(warning.challengeIcon->Owner())
            .Text("challengeCount", "", {0.3f, -0.75f}, TextStyle::Reward, {.size = 7, .width = 1.9f});
    // The text may fill 0.75 down to -2.35, which keeps it under the plate, whose lower edge is at
    // 2.45 - 1.45 = 1.
    warning.msg = frame.Text("msg", "", {0, -0.8f}, TextStyle::Heading, {.size = 6.6f, .height = 3.1f});
}

// Returns the group, so that one switch shows or hides the picture together with its plus sign.
Node& AddOfferedItem(const Panel& offer, const char* name, const char* picture, Place at) {
    const Panel item = offer.Group(name, at);
    item.Text("plus", "+", {-1.15f, 0}, TextStyle::Number, {.size = 9});
    item.Icon("picture", picture, {}, 1.85f);
    return item;
}

}  // namespace

void BuildContinuePopup(Node& root) {
    const PopupFrame frame(root, ContinueFrame("Out of Bubbles!", "OnClickNo"));
    auto& popup = frame.Handler<ContinuePopupHandler>();
    frame.Plate("offerPlate", "ui_inset", {0, 1.6f}, {7.8f, 4.5f});
    const Panel offer = frame.Group("offer", {0, 1.65f});
    // The offer has two forms: this one with centred moves alone, and the one below with the moves
    // at the left and the boosters at the right.
    const Panel plain = offer.Group("addMove");
    plain.Rays("rays", {}, 4.6f);
    PlayParts::ExtraMoves(plain, "moves", "+5", {}, 1.15f);
    popup.addMove = plain;
    popup.addMoveItem = PlayParts::ExtraMoves(offer, "addMoveItem", "", {-1.75f, 0}, 1.05f);
    // Looks the label up by name, so it depends on ExtraMoves calling its child "amount".
    popup.addMoveItemCount = popup.addMoveItem->Child("amount").Get<Label>();
    popup.bomb = AddOfferedItem(offer, "bomb", "img_bomb", {2.25f, 0});
    popup.rocket = AddOfferedItem(offer, "rocket", "img_rocket", {2.25f, -1});
    // The bomb makes room when the rocket joins it.
    PlayParts::Loop(offer, 1, [bomb = popup.bomb, rocket = popup.rocket](float) {
        // Follows the rocket's state while the loop runs, so the order in which the handler
        // switches the two doesn't matter. With the rocket at -1 the bomb goes to 1; alone it
        // returns to 0, level with the moves.
        bomb->SetLocalY(rocket->IsActiveSelf() ? 1 : 0);
    });

    frame.Text("message", "Don't give up now!", {0, -1.6f}, TextStyle::Heading, {.size = 6.8f});
    AddContinueButtons(frame, popup, "OnClickOK");
}

void BuildOutOfBubblesPopup(Node& root) {
    const PopupFrame frame(root, ContinueFrame("Are You Sure?", "OnClickClose"));
    auto& popup = frame.Handler<OutOfBubblesPopupHandler>();
    AddStakes(frame, popup);
    AddContinueButtons(frame, popup, "OnClickPlay");
}

void BuildQuitLevelPopup(Node& root) {
    const PopupFrame frame(root, {.title = "Give Up?", .size = {9.4f, 10.2f}, .onClose = "OnClickClose"});
    AddStakes(frame, frame.Handler<QuitLevelPopupHandler>());
    const float y = frame.Bottom() + 1.2f;
    // Each button is 3.8 wide and centred 2 from the middle, which leaves a gap of 0.2 between
    // them.
    frame.Button("btnQuit", "Give Up", {-2, y}, Tone::Blue, {3.8f, 1.6f}).Sends(root, "OnClickQuit");
    frame.Button("btnPlay", "Play On", {2, y}, Tone::Green, {3.8f, 1.6f}).Sends(root, "OnClickPlay");
}

void BuildFailPopup(Node& root) {
    const PopupFrame frame(root,
                           {.title = "Level", .size = {9.4f, 11.2f}, .onClose = "OnClickClose", .ribbon = Tone::Blue});
    auto& popup = frame.Handler<FailPopupHandler>();
    popup.title = frame.title;
    frame.Image("duck", "img_duck_sad", {0, 1.85f}, 1.12f);
    frame.Plate("goal", "ui_inset", {0, -1.5f}, {7.7f, 2.3f});
    frame.Text("failed", "You failed to", {0, -0.98f}, TextStyle::Caption, {.size = 5});
    popup.mission = frame.Text("mission", "", {0, -1.8f}, TextStyle::Heading, {.width = 7.1f});

    const Vec2 place{0, frame.Bottom() + 1.2f};
    popup.btnRetry = frame.Button("btnRetry", "Retry", place).Sends(root, "OnClickRetry");
    // Stands in the place of the plain retry button. The caption reads on into the rocket picture
    // at its right end.
    const KitButton withRocket =
        frame.Button("btnRetry2", "Retry with", place, Tone::Green, {7, 1.6f}).Sends(root, "OnClickRetry2");
    withRocket.Icon("video", "ui_video", {-2.6f, 0.08f}, 1.05f);
    withRocket.Icon("rocket", "img_rocket", {2.6f, 0.14f}, 1.6f);
    popup.btnRetry2 = withRocket;
}
