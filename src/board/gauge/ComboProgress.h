#pragma once

#include "engine/Vocabulary.h"

// The charge of a booster that is earned in play, shown on its button.
class ComboProgress : public Component {
public:
    // The fill line runs from this far below the centre to as far above it.
    static constexpr float kRadius = 0.8f;

    Ref<Node> gaugeFull;
    Ref<Node> gaugeLine;
    Ref<Node> arrow;
    Ref<Label> comboText;  // Optional.
    // A full gauge ignores charges until it is emptied.
    bool isFullGauge = false;

    void InitGauge();
    // Fills to `popCombo` of `comboCount`.
    void SetGauge(int comboCount, int popCombo);
    void SetArrow(bool isActive) { arrow->SetActive(isActive); }

protected:
    void Describe(ClassTable& table) const override;

private:
    void ShowCombo(int popCombo);
};
