#include "device/BusyIndicator.h"
#include "engine/Vocabulary.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasRect.h"

namespace device {
namespace {

// In canvas units. It sits below the middle of the screen, where a busy overlay has its message.
constexpr Vec2 kOffset{0, -90};
constexpr Vec2 kSize{72, 72};
constexpr float kSecondsPerTurn = 1;

Ref<Node> shown;

}  // namespace

void BusyIndicator::Start() {
    if (shown) return;
    shown = engine::Canvas::Create("BusyIndicator", engine::Canvas::kSystemOrder);
    shown->KeepAcrossStages();
    Node& spinner = engine::CanvasRect::AddPinned(*shown, "spinner", Align::Center, kOffset, kSize);
    spinner.Add<engine::CanvasImage>("ui_spinner").catchesPointer = false;
    spinner.Tween().Rotation(-360, kSecondsPerTurn).By().Ease(Ease::Linear).Loops(Tween::kForever).IgnoreTimeScale();
}

void BusyIndicator::Stop() {
    if (shown) shown->Destroy();
    shown = nullptr;
}

bool BusyIndicator::IsShowing() {
    return shown != nullptr;
}

}  // namespace device
