/*
 * Runs the fill line, the full state and the combo text of a charge gauge. InitGauge stops running
 * tweens and empties the gauge. SetGauge moves the line to the new share, sets isFullGauge once
 * the charge is complete, and hands charges above one to ShowCombo, which raises and sinks the
 * text.
 */
#include "board/gauge/ComboProgress.h"

#include <fmt/format.h>

#include "core/sound/TWSoundHelper.h"

namespace {

Vec3 LinePosition(float fill) {
    // With the radius of 0.8, fill 0 gives y -0.8, 0.5 gives 0 and 1 gives 0.8.
    return {0, fill * 2 * ComboProgress::kRadius - ComboProgress::kRadius, -1.5f};
}

}  // namespace

void ComboProgress::InitGauge() {
    Tweens::Kill(*gaugeLine);
    if (comboText) {
        Tweens::Kill(comboText->Owner());
        comboText->Owner().SetActive(false);
    }
    gaugeFull->SetActive(false);
    gaugeLine->SetLocalPosition(LinePosition(0));
    isFullGauge = false;
    SetArrow(false);
}

void ComboProgress::SetGauge(int comboCount, int popCombo) {
    constexpr float kFillTime = 0.3f;
    if (popCombo == 0 || isFullGauge) return;

    Tweens::Kill(*gaugeLine);
    isFullGauge = popCombo >= comboCount;
    TWSoundHelper::Play(isFullGauge ? "16_charging Booster max" : "54_common fill");
    if (isFullGauge) gaugeFull->SetActive(true);

    // The casts avoid integer division: 3 of 4 gives 0.75, while 5 of 4 is held at 1.
    const float fill = isFullGauge ? 1 : static_cast<float>(popCombo) / static_cast<float>(comboCount);
    gaugeLine->Tween().LocalPosition(LinePosition(fill), kFillTime);
    if (popCombo > 1 && comboText) ShowCombo(popCombo);
}

void ComboProgress::ShowCombo(int popCombo) {
    constexpr Vec3 kHidden{0, 0, 3};
    constexpr Vec3 kRaised{0, 2.2f, 3};
    constexpr float kMoveTime = 0.5f;
    constexpr float kSinkAt = 1;

    Node& node = comboText->Owner();
    // An earlier sequence may still be moving the node, so it is stopped before the text starts
    // over from kHidden.
    Tweens::Kill(node);
    comboText->SetText(fmt::format("Combo\n x{0}", popCombo));
    node.SetLocalPosition(kHidden);
    node.SetActive(true);
    Sequence(node)
        .Insert(0, node.Tween().LocalPosition(kRaised, kMoveTime))
        .Insert(kSinkAt, node.Tween().LocalPosition(kHidden, kMoveTime))
        .OnComplete([&node] { node.SetActive(false); });
}

void ComboProgress::Describe(ClassTable& table) const {
    table.Property("isFullGauge", &ComboProgress::isFullGauge);
}
