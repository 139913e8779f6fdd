// Counts the number on a label up or down. The counts run on the instance that woke last, the director's.
#pragma once

#include <functional>

#include "engine/Vocabulary.h"

class TextMeshEx : public Component {
public:
    static constexpr std::string_view NUMBERS = "0123456789";

    static TextMeshEx* Instance() { return instance; }
    // One step at a time from the number that the label shows, with thousands separators. `onStep` runs after each
    // new number, in the same frame.
    static void IncreaseNumberWithAnimation(Label& label, int goal, float duration,
                                            std::function<void(Label&)> onStep = {});
    // The label's digits as one number; signs and separators are dropped.
    static int TrimToNumber(const Label& label);

protected:
    void OnWake() override { instance = this; }

private:
    static Routine CoIncreaseNumberWithAnimation(Ref<Label> label, int goal, float duration,
                                                 std::function<void(Label&)> onStep);

    static inline Ref<TextMeshEx> instance;
    RoutineHandle routine;
};
