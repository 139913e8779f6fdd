// The small popups that are only a picture, a sentence and one or two buttons.
#include "meta/Layouts.h"
#include "meta/spin/DontMissPopupHandler.h"
#include "meta/system/AlertPopupHandler.h"
#include "meta/system/ExitPopupHandler.h"
#include "meta/system/FeedBackPopupHandler.h"
#include "meta/system/HavingFunCompletePopupHandler.h"
#include "meta/system/HavingFunPopupHandler.h"
#include "meta/system/RatePopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

// One button: its node name, its caption and the message it sends to the popup's root.
struct Choice {
    const char* name;
    const char* caption;
    const char* message;
};

// The builders fill this with designated initializers, which C++ accepts only in the order of
// declaration, so moving a field means reordering every call.
struct Notice {
    const char* title;
    Tone ribbon;
    const char* picture;
    const char* words;
    Choice main;
    // Left out, it stays empty and the popup gets a single button.
    std::optional<Choice> other;
    // What the red cross sends.
    const char* onClose = "OnClickClose";
};

// Returns the frame so that the caller can chain Handler to it. The buttons are made before that
// handler exists and therefore name their messages as strings; each string has to match a name
// registered in Describe, by the handler or its base.
PopupFrame AddNotice(Node& root, const Notice& notice) {
    constexpr Vec2 kHalfButton{3.9f, 1.55f};
    const PopupFrame frame(
        root, {.title = notice.title, .size = {9.4f, 9.8f}, .onClose = notice.onClose, .ribbon = notice.ribbon});
    frame.Image("picture", notice.picture, {0, 1.5f}, 1.25f);
    frame.Text("words", notice.words, {0, -1.3f}, TextStyle::Body, {.size = 5.8f, .width = 8});

    const float y = frame.Bottom() + 1.25f;
    const auto add = [&](const Choice& choice, float x, Tone tone, Vec2 size) {
        frame.Button(choice.name, choice.caption, {x, y}, tone, size).Sends(root, choice.message);
    };
    // Two buttons 3.9 wide at x = -2.08 and 2.08 have their inner edges at -0.13 and 0.13, a gap
    // of 0.26. A wider button or a smaller offset would soon make them overlap.
    if (notice.other) {
        add(*notice.other, -2.08f, Tone::Blue, kHalfButton);
        add(notice.main, 2.08f, Tone::Green, kHalfButton);
    } else {
        add(notice.main, 0, Tone::Green, Panel::kButtonSize);
    }
    return frame;
}

}  // namespace

// Only "Leave" sends OnClickOk, which closes with QUIT. "Stay" and the red cross share
// OnClickClose.
void BuildExitPopup(Node& root) {
    AddNotice(root, {.title = "Leaving?",
                     .ribbon = Tone::Red,
                     .picture = "img_duck_sleepy",
                     .words = "Do you want to\nleave the game?",
                     .main = {"btnStay", "Stay", "OnClickClose"},
                     .other = Choice{"btnOk", "Leave", "OnClickOk"}})
        .Handler<ExitPopupHandler>();
}

// The handler passes OnClickOk straight on to OnClickClose, so the button and the cross end alike.
void BuildAlertPopup(Node& root) {
    AddNotice(root, {.title = "No Connection",
                     .ribbon = Tone::Red,
                     .picture = "img_duck_offline",
                     .words = "Please check your network\nconnection and try again.",
                     .main = {"btnOk", "OK", "OnClickOk"}})
        .Handler<AlertPopupHandler>();
}

// "Yes!" goes on to RatePopup and "Not really" to FeedBackPopup; the button of either then leads
// to HavingFunCompletePopup. The cross leaves the chain without marking the review as done.
void BuildHavingFunPopup(Node& root) {
    AddNotice(root, {.title = "Having Fun?",
                     .ribbon = Tone::Green,
                     .picture = "img_duck_cheer",
                     .words = "Are you enjoying\nyour time at the pond?",
                     .main = {"btnReview", "Yes!", "OnClickReview"},
                     .other = Choice{"btnMail", "Not really", "OnClickMail"}})
        .Handler<HavingFunPopupHandler>();
}

void BuildRatePopup(Node& root) {
    AddNotice(root, {.title = "Rate Lumora",
                     .ribbon = Tone::Gold,
                     .picture = "img_duck_stars",
                     .words = "A kind word in the store\nhelps the ducklings a lot!",
                     .main = {"btnOk", "Rate", "OnClickOk"}})
        .Handler<RatePopupHandler>();
}

// The thanks popup follows only from the button; the cross just closes.
void BuildFeedBackPopup(Node& root) {
    AddNotice(root, {.title = "Feedback",
                     .ribbon = Tone::Blue,
                     .picture = "img_duck_letter",
                     .words = "Tell us what\nwe could do better.",
                     .main = {"btnMail", "Write to us", "OnClickMail"}})
        .Handler<FeedBackPopupHandler>();
}

// The button needs no message of its own, because the handler saves the review flag on entry,
// however the popup is closed later.
void BuildHavingFunCompletePopup(Node& root) {
    AddNotice(root, {.title = "Thank You!",
                     .ribbon = Tone::Red,
                     .picture = "img_duck_heart",
                     .words = "You help us make\nLumora better.",
                     .main = {"btnOk", "OK", "OnClickClose"}})
        .Handler<HavingFunCompletePopupHandler>();
}

// Here OnClickClose stands on "Leave", the reverse of the exit popup, and staying has its own
// message, OnClickBack.
void BuildDontMissPopup(Node& root) {
    AddNotice(root, {.title = "Don't Miss It!",
                     .ribbon = Tone::Red,
                     .picture = "img_duck_plead",
                     .words = "Leave now and your\nextra spin is gone.",
                     .main = {"btnBack", "Stay", "OnClickBack"},
                     .other = Choice{"btnLeave", "Leave", "OnClickClose"},
                     .onClose = ""})
        .Handler<DontMissPopupHandler>();
}
