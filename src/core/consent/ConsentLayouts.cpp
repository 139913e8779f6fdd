/*
 * Builds three consent pages out of canvas nodes and registers one builder for each. A builder
 * puts a modal canvas on its root, adds the page component and the board, then lays texts, links
 * and controls over them and subscribes the page's methods. The helpers return the node, label or
 * click event they have just made, so it can be wired in the same statement. What a page changes
 * later, such as its toggle, sub-pages or frame, is stored in its fields on the way. Link
 * addresses and the company's name come later, through each page's Initialize.
 */
#include "core/consent/ConsentLayouts.h"

#include "core/consent/OptOutAds.h"
#include "core/consent/TOSKor.h"
#include "core/consent/TOSWorld.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"

using engine::CanvasImage;
using engine::CanvasRect;
using engine::CanvasToggle;

namespace {

// Places and sizes are canvas units from the middle of the screen.
constexpr int kCanvasOrder = 500;
// Leaves a margin of 37 units on either side of the 564 unit wide card.
constexpr float kTextWidth = 490;
constexpr float kTitleSize = 42;
constexpr float kBodySize = 26;
constexpr Color kInk = Color::Hex(0x6b3f1d);
constexpr Color kLinkInk = Color::Hex(0x1f6fd0);
constexpr Color kShade = Color::Hex(0x0b1440, 0.7f);

Node& AddBox(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return CanvasRect::AddPinned(parent, std::move(name), Align::Center, at, size);
}

Node& AddPicture(Node& parent, std::string name, std::string_view picture, Vec2 at, Vec2 size) {
    Node& node = AddBox(parent, std::move(name), at, size);
    node.Add<CanvasImage>(picture);
    return node;
}

Label& AddText(Node& parent, std::string words, float y, float height, float size = kBodySize) {
    return AddBox(parent, "text", {0, y}, {kTextWidth, height}).Add<engine::CanvasLabel>(std::move(words), size, kInk);
}

// The caption is a child that fills the node, so the node's own picture, if it has one, stays
// behind the words. The caller must subscribe to the returned event, or the button does nothing.
Event<>& MakeButton(Node& node, std::string caption, float size, Color color) {
    CanvasRect::AddFilling(node, "caption").Add<engine::CanvasLabel>(std::move(caption), size, color);
    return node.Add<engine::CanvasButton>().onClick;
}

Event<>& AddButton(Node& parent, std::string name, std::string caption, float y) {
    return MakeButton(AddPicture(parent, std::move(name), "ui_button_green", {0, y}, {260, 88}), std::move(caption), 36,
                      Color::White());
}

Event<>& AddLink(Node& parent, std::string name, std::string caption, float y) {
    Node& link = AddBox(parent, std::move(name), {0, y}, {kTextWidth, 44});
    // A fully transparent image, so a link shows only its words, unlike AddButton's picture.
    link.Add<CanvasImage>(Color::Clear());
    return MakeButton(link, std::move(caption), kBodySize, kLinkInk);
}

// The row itself is the toggle, and the box and caption are its children. The box spans -240 to
// -180 and the caption -165 to 245, which is the row's right edge, so 15 units lie between them.
template <class Page>
CanvasToggle& AddCheckBox(Page& page, std::string name, std::string caption, float y,
                          void (Page::*onChange)(const CanvasToggle&)) {
    Node& row = AddBox(page.Owner(), std::move(name), {0, y}, {kTextWidth, 64});
    row.Add<CanvasImage>(Color::Clear());
    Node& box = AddPicture(row, "box", "ui_inset", {-210, 0}, {60, 60});
    AddBox(row, "caption", {40, 0}, {410, 60})
        .Add<engine::CanvasLabel>(std::move(caption), kBodySize, kInk, Align::Left);

    auto& toggle = row.Add<CanvasToggle>();
    toggle.mark = AddPicture(box, "mark", "ui_check", {0, 0}, {52, 52});
    // The event passes a bool but the page's methods take the toggle, so the lambda translates. It
    // holds the page and the toggle by reference, and both must outlive the subscription.
    toggle.onChanged.Subscribe(page, [&page, &toggle, onChange](bool) { (page.*onChange)(toggle); });
    return toggle;
}

void AddShade(Node& parent) {
    CanvasRect::AddFilling(parent, "shade").Add<CanvasImage>(kShade);
}

// The shade has to be the root's first child, since what is added later is drawn over it.
void AddModalCanvas(Node& root) {
    root.Add<engine::Canvas>(kCanvasOrder).isModal = true;
    AddShade(root);
}

// The ducklings stand on the frame's upper edge.
void AddFrame(ConsentPage& page, float height) {
    Node& root = page.Owner();
    // For a height of 690 the upper edge is at 345 and the ducklings span 331 to 431. Their lowest
    // 14 units lie behind the outline, because they are added before it.
    page.characters = AddBox(root, "characters", {0, height / 2 + 36}, {300, 100});
    AddPicture(*page.characters, "left", "duck_yellow", {-60, 0}, {100, 100});
    AddPicture(*page.characters, "right", "duck_blue", {60, 0}, {100, 100});
    // The card is 36 units smaller than the outline both ways, so 18 units of wood show on each
    // side. Both rects are kept because ApplyCompanyLayout resizes them.
    page.outline = AddPicture(root, "outline", "ui_wood", {0, 0}, {600, height}).Get<CanvasRect>();
    page.board = AddPicture(root, "board", "ui_card", {0, 0}, {564, height - 36}).Get<CanvasRect>();
}

// Stores the button's rect in the page, since another company's layout moves the button.
Event<>& AddCloseButton(ConsentPage& page, Node& parent, Vec2 at) {
    Node& button = AddPicture(parent, "btnClose", "ui_close", at, {76, 76});
    page.closeButton = button.Get<CanvasRect>();
    return button.Add<engine::CanvasButton>().onClick;
}

void BuildOptOutAds(Node& root) {
    AddModalCanvas(root);
    auto& page = root.Add<OptOutAds>();
    AddFrame(page, 690);
    AddText(root, "Your Ad Choices", 250, 56, kTitleSize);
    AddText(root,
            "With your consent, our advertising partners use your device's advertising id to choose ads that suit you.",
            85, 120);
    AddLink(root, "lnkPartners", "Advertising networks and their partners", -5)
        .Subscribe(page, &OptOutAds::OnClickAdvertisingNetworksAndTheirPartnersLink);
    AddLink(root, "lnkPrivacy", "Read our privacy policy here", -55).Subscribe(page, &OptOutAds::OnClickHereLink);
    page._toggle =
        AddCheckBox(page, "tglTargeting", "Show me targeted ads", -130, &OptOutAds::OnClickTargetingAdsToggle);

    // The two sub-pages use the same space at the bottom, so only one may be on at a time;
    // OptOutAds::Show sees to that.
    Node& firstLaunch = CanvasRect::AddFilling(root, "firstLaunch");
    AddButton(firstLaunch, "btnOk", "OK", -240).Subscribe(page, &OptOutAds::OnClickOkButton);
    Node& inGame = CanvasRect::AddFilling(root, "inGameSetting");
    AddText(inGame, "You can change this at any time.", -240, 44);
    AddCloseButton(page, inGame, {275, 325}).Subscribe(page, &OptOutAds::OnClickCloseOptionButton);
    // The order must match OptOutAds::PAGE: FIRST_LAUNCH is 0 and IN_GAME_SETTING is 1.
    page.pages = {firstLaunch, inGame};
}

void BuildTOSWorld(Node& root) {
    AddModalCanvas(root);
    auto& page = root.Add<TOSWorld>();
    AddFrame(page, 570);
    AddText(root, "Welcome!", 190, 56, kTitleSize);
    AddText(root, "Before you play, please read and accept these two documents.", 100, 90);
    AddLink(root, "lnkTerms", "Terms of Service", 10).Subscribe(page, &TOSWorld::OnClickTermsOfSercvicesLink);
    AddLink(root, "lnkPrivacy", "Privacy Policy", -45).Subscribe(page, &TOSWorld::OnClickPrivacyPolicyLink);
    AddButton(root, "btnAccept", "Accept", -165).Subscribe(page, &TOSWorld::OnClickAcceptButton);
    AddCloseButton(page, root, {275, 265}).Subscribe(page, &TOSWorld::OnClickCloseButton);

    // Comes last so that its shade and card cover the page and its buttons. TOSWorld switches it
    // off in OnEnable and on again when the close button is clicked.
    page.miniPopup = CanvasRect::AddFilling(root, "miniPopup");
    AddShade(*page.miniPopup);
    AddPicture(*page.miniPopup, "card", "ui_card", {0, 0}, {540, 270});
    AddText(*page.miniPopup, "You need to accept the terms to play.", 55, 80);
    AddButton(*page.miniPopup, "btnBack", "OK", -55).Subscribe(page, &TOSWorld::OnClickMiniPopupCloseButton);
}

// TOSKor is not a ConsentPage and has no frame references, so its board is a single fixed picture.
// There is no accept button either: ticking the second box completes the agreement.
void BuildTOSKor(Node& root) {
    AddModalCanvas(root);
    auto& page = root.Add<TOSKor>();
    AddPicture(root, "board", "ui_frame", {0, 0}, {600, 720});
    AddText(root, "이용 약관", 265, 56, kTitleSize);
    // This stays a raw format until Initialize fills it in. A literal brace added to the words
    // would have to be doubled for fmt.
    page.termsOfServicesLabel = AddText(root,
                                        "{0}의 게임을 이용하려면 아래 두 항목에 동의해 주세요.\n\n"
                                        "개인정보 처리방침: {1}\n이용 문의: {2}\n개인정보 문의: {3}",
                                        60, 320);
    AddCheckBox(page, "tglTerms", "서비스 이용 약관에 동의합니다", -165, &TOSKor::OnClickTermsOfServiceButton);
    AddCheckBox(page, "tglPolicy", "개인정보 처리방침에 동의합니다", -245, &TOSKor::OnClickProtectionPolicyButton);
}

}  // namespace

void RegisterConsentTemplates() {
    Templates::Register("OptOutAds", BuildOptOutAds);
    Templates::Register("TOSKor", BuildTOSKor);
    Templates::Register("TOSWorld", BuildTOSWorld);
}
