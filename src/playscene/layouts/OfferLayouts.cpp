/*
 * Builds three offers on one common frame: a booster pack, extra bubbles for coins, and extra
 * bubbles for a video. The frame lays out the showcase, the message and the main button; each
 * builder adds its picture and, for the two that cost coins, a price and the coin counter.
 */
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "playscene/popups/ItemStorePopupHandler.h"
#include "playscene/popups/MoreBubblesPopupHandler.h"
#include "playscene/popups/RewardMoreBubblePopupHandler.h"

namespace {

// What the three offers have in common: a showcase, two lines of text and one button.
struct OfferFrame : PopupFrame {
    // The base is built first, which showcase and text need because both are made by its
    // functions. They are then initialised in the order of their declaration.
    OfferFrame(Node& root, const char* heading, const char* message)
        : PopupFrame(root, {.title = heading, .size = {9.4f, 10.4f}, .onClose = "OnClickClose"}),
          showcase(Group("showcase", {0, 1.95f})),
          text(Text("text", message, {0, -1.3f}, TextStyle::Heading, {.size = 6.4f, .width = 8})) {
        showcase.Plate("plate", "ui_inset", {}, {7.6f, 4.1f});
        showcase.Rays("rays", {}, 4.3f);
    }

    // Returns the button so that the caller can add a price or an icon to it.
    KitButton MainButton(const char* name, const char* caption, const char* message) const {
        return Button(name, caption, {0, Bottom() + 1.2f}, Tone::Green, {6.6f, 1.6f}).Sends(screen.root, message);
    }

    Panel showcase;
    Label& text;
};

}  // namespace

void BuildItemStorePopup(Node& root) {
    const OfferFrame frame(root, "Booster", "");
    auto& popup = frame.Handler<ItemStorePopupHandler>();
    popup.itemName = frame.title;
    // Title, message and picture all go to the handler, as they depend on the booster on offer;
    // the texts and the bomb given here are only the starting state.
    popup.text = frame.text;
    popup.icon = frame.showcase.Image("icon", "img_bomb", {}, 1.05f);
    // Reads the number from the handler, so the label follows if the pack size is changed there.
    frame.showcase.Text("amount", "x" + std::to_string(ItemStorePopupHandler::kPackSize), {1.9f, -1.1f},
                        TextStyle::Reward, {.size = 13});
    popup.price = PlayParts::AddPrice(frame.MainButton("btnItem", "Buy", "OnClickItem"));
    PlayParts::AddCoinCounter(frame, popup);
}

void BuildMoreBubblesPopup(Node& root) {
    const OfferFrame frame(root, "More Bubbles", "Get extra bubbles\nand keep on playing!");
    auto& popup = frame.Handler<MoreBubblesPopupHandler>();
    PlayParts::ExtraMoves(frame.showcase, "moves", "+10", {}, 1.1f);
    // The price is written once, while the popup is built. A later change of itemPrice would not
    // show, unlike in the booster store, whose handler keeps the label.
    PlayParts::AddPrice(frame.MainButton("btnItem", "Buy", "OnClickItem")).SetText(std::to_string(popup.itemPrice));
    PlayParts::AddCoinCounter(frame, popup);
}

void BuildRewardMoreBubblePopup(Node& root) {
    const OfferFrame frame(root, "Free Bubbles", "Watch a short video\nto get 3 more bubbles!");
    // No part is handed over, because nothing in this popup depends on the level or the player;
    // the handler is there to take the messages.
    frame.Handler<RewardMoreBubblePopupHandler>();
    PlayParts::ExtraMoves(frame.showcase, "moves", "+3", {}, 1.1f);
    frame.MainButton("btnWatch", "Watch", "OnClickWatch").WithIcon("ui_video");
}
