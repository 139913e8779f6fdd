/*
 * Counts a label's number up or down to a goal over time, with one rewrite a frame, starting from
 * the number its text shows.
 */
#include "ui/text/TextMeshEx.h"

void TextMeshEx::IncreaseNumberWithAnimation(Label& label, int goal, float duration,
                                             std::function<void(Label&)> onStep) {
    if (!instance) {
        label.SetText(text::Grouped(goal));
        if (onStep) onStep(label);
        return;
    }
    instance->routine = instance->Start(CoIncreaseNumberWithAnimation(label, goal, duration, std::move(onStep)));
}

int TextMeshEx::TrimToNumber(const Label& label) {
    std::string digits = label.Text();
    std::erase_if(digits, [](char letter) { return NUMBERS.find(letter) == std::string_view::npos; });
    const std::optional<int> number = text::ToInt(digits);
    if (!number) Log::Error("Error : TrimToNumber");
    return number.value_or(0);
}

Routine TextMeshEx::CoIncreaseNumberWithAnimation(Ref<Label> label, int goal, float duration,
                                                  std::function<void(Label&)> onStep) {
    // Held in 64 bits, since the distance between two ints can exceed an int.
    const std::int64_t start = TrimToNumber(*label);
    const std::int64_t steps = std::abs(goal - start);
    if (steps == 0) co_return;
    // Ends early once the label is gone. The time is added after the wait, so it is the new
    // frame's.
    for (float elapsed = 0; label; elapsed += Time::Delta()) {
        // The first step is due at once, and a slow frame takes several.
        const double due = duration > 0 ? elapsed / duration * static_cast<double>(steps) + 1 : steps;
        // For 100 steps over 1 second, 0.25 elapsed makes 26 due; the cap stops the count at the
        // goal.
        const auto taken = std::min(steps, static_cast<std::int64_t>(due));
        label->SetText(text::Grouped(goal > start ? start + taken : start - taken));
        if (onStep) onStep(*label);
        if (taken == steps) break;
        co_await NextFrame();
    }
}
