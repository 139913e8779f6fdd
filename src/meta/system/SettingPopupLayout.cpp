/*
 * Builds one popup for two uses. The switches and the privacy button are shared, while the pause
 * and settings buttons sit in two groups at the same heights, of which the handler activates one
 * on entry. The handler is attached early so that its references can be filled as the parts are
 * made.
 */
#include "core/director/Director.h"
#include "meta/Layouts.h"
#include "meta/system/SettingPopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Vec2 kWideButton{6.2f, 1.55f};
// The rows are 1.85 apart and the buttons 1.55 high, which leaves a gap of 0.3.
constexpr float kUpperY = -0.9f;
constexpr float kLowerY = -2.75f;

// Returns the icon, not the button, because the handler swaps its picture with the setting.
Sprite& AddSwitch(const PopupFrame& frame, std::string name, std::string_view caption, float x, std::string message) {
    const KitButton button = frame.BareButton(std::move(name), {x, 2.2f}, Vec2(2.1f));
    button.Sends(frame.screen.root, std::move(message));
    button.Text("caption", caption, {0, -1.25f}, TextStyle::Body, {.size = 4.9f, .width = 2.4f});
    // A placeholder for every switch until SetBtn picks the real picture.
    return button.Image("icon", "icon_bgm_on", {}, 1.25f);
}

}  // namespace

void BuildSettingPopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Settings", .size = {9.4f, 9.8f}, .onClose = "OnClickClose", .ribbon = Tone::Blue});
    auto& popup = frame.Handler<SettingPopupHandler>();
    popup.title = frame.title;

    frame.Plate("switches", "ui_inset", {0, 1.9f}, {7.9f, 3.05f});
    popup.bgmIcon = AddSwitch(frame, "btnBgm", "Music", -2.55f, "OnClickSettingBgm");
    popup.sfxIcon = AddSwitch(frame, "btnSfx", "Sound", 0, "OnClickSettingSfx");
    popup.noticeIcon = AddSwitch(frame, "btnNotice", "Reminders", 2.55f, "OnClickSettingNotice");

    // The group may overlap the next one, as the two are never active together after OnEnterPopup.
    const Panel pause = frame.Group("pauseContents");
    pause.Button("btnRetry", "Retry", {0, kUpperY}, Tone::Green, kWideButton)
        .WithIcon("ui_glyph_retry")
        .Sends(root, "OnClickRetry");
    pause.Button("btnQuit", "Quit", {0, kLowerY}, Tone::Blue, kWideButton)
        .WithIcon("ui_glyph_home")
        .Sends(root, "OnClickBack");
    popup.pauseContents = pause;

    const Panel settings = frame.Group("settingContents");
    settings.Button("btnRate", "Rate us", {0, kUpperY}, Tone::Green, kWideButton)
        .WithIcon("ui_star")
        .Sends(root, "OnClickRate");
    settings.Button("btnFeedBack", "Feedback", {0, kLowerY}, Tone::Blue, kWideButton)
        .WithIcon("ui_glyph_mail")
        .Sends(root, "OnClickFeedBack");
    popup.settingContents = settings;

    const KitButton privacy =
        frame.Button("btnPrivacyPolicy", "Privacy Policy", {0, frame.Bottom() - 0.15f}, Tone::Purple, {4, 1});
    // Subscribes directly, as the handler registers no method for this button.
    privacy.item.OnClick.Subscribe(popup, [] {
        PlayButtonSound();
        Director::ShowPrivacyPolicyNotice();
    });
    // Outside both groups, so its visibility depends on the region alone and not on the pause
    // mode.
    popup.privacypolicy = privacy.node;
}
