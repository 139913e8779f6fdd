/*
 * Builds a dimming plane, a spinner and a message, and fits them to a camera's view. Show hangs
 * the block under the camera, starts the fade and the spin and sizes the parts; Hide fades the
 * plane out and deactivates the whole node in that fade's callback.
 */
#include "ui/busy/MessageBlock.h"

#include "core/extensions/SceneObjectExt2.h"
#include "services/diagnostics/Debugger.h"
#include "ui/kit/Member.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr int kSpinTurns = 28;
constexpr float kSpinSeconds = 60;
// Shares of the view's width.
constexpr float kMessageScale = 0.02250006f;
constexpr float kMessageDrop = 0.15f;

}  // namespace

void MessageBlock::Build(Node& root) {
    auto& block = root.Add<MessageBlock>();
    // A camera stands at the depth of its screen's widgets, so the parts come forward from there.
    Node& front = root.AddChild("front", {0, 0, Member::kCurtainZ});
    block.plane = front.AddChild("plane", {0, 0, 2}).Add<Shape>(Vec2(1), Palette::kNight).Owner();
    block.circle = front.AddChild("circle").Add<Sprite>("ui_spinner", Vec2(0.16f)).Owner();
    block.message = front.AddChild("message").Add<Label>("", MakeLabelStyle(TextStyle::Outlined, {.size = 24})).Owner();
}

void MessageBlock::Show(Camera& cam) {
    // The parent comes first because the position set below is local to the camera.
    Owner().SetParent(cam.Owner());
    SceneObjectExt2::FadeIn(*plane, kFadeSeconds, fadeTarget);
    SceneObjectExt2::Round(*circle, kSpinTurns, kSpinSeconds, false);
    Owner().SetLocalPosition({cam.Extents().Center(), 1});
    UpdateScale(&cam);
}

void MessageBlock::Hide() {
    SceneObjectExt2::FadeOut(*plane, kFadeSeconds, false, [this] { Owner().SetActive(false); });
}

void MessageBlock::UpdateScale(const Camera* cam) {
    Debugger::Assert(cam != nullptr);
    if (!cam) return;
    const Vec3 view = GetCameraScale(*cam);
    // In a view 10 units wide, the circle of 0.16 becomes 1.6 units across and the message sits
    // 1.5 units below the middle.
    circle->SetLocalScale(Vec3(view.x));
    message->SetLocalScale(Vec3(view.x * kMessageScale));
    message->SetLocalPosition({0, -view.x * kMessageDrop, 1});
    plane->SetLocalScale(view);
}
