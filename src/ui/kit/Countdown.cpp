/*
 * Runs a label or callback from the time left until an end moment. Both CoShow forms build a
 * callback that formats that time, and both CoTick forms end in the one loop that asks for the end
 * anew.
 */
#include "ui/kit/Countdown.h"

#include <fmt/format.h>

std::string Countdown::Format(TimeSpan left, std::string_view longText) {
    if (left.Days() >= 1 && !longText.empty()) return std::string(longText);
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

Routine Countdown::CoTick(DateTime end, std::function<void(TimeSpan)> show) {
    return CoTick([end] { return end; }, std::move(show));
}

Routine Countdown::CoTick(std::function<DateTime()> end, std::function<void(TimeSpan)> show) {
    // The time left is taken from the clock at each pass rather than counted down, so late ticks
    // do not add up to an error.
    for (TimeSpan left = end() - Clock::Now(); left > TimeSpan(); left = end() - Clock::Now()) {
        show(left);
        co_await Seconds(1);
    }
}

Routine Countdown::CoShow(Ref<Label> label, DateTime end, const std::string& longText, const std::string& prefix) {
    // The lambda copies the label, `longText` and `prefix`, because the routine runs on after the
    // caller's strings may be gone.
    return CoTick(end, [=](TimeSpan left) { label->SetText(prefix + Format(left, longText)); });
}

Routine Countdown::CoShow(Ref<Label> label, std::function<DateTime()> end) {
    return CoTick(std::move(end), [=](TimeSpan left) { label->SetText(Format(left)); });
}
