#include "device/desktop/DesktopAlerts.h"

#include "engine/base/Log.h"

namespace device {
namespace {

// Above every other sheet.
constexpr int kRank = 100;
constexpr float kWidth = 560;
constexpr float kMessageTop = 104;
constexpr float kMessageSize = 28;
constexpr float kMaxMessageHeight = 620;
constexpr float kButtonBand = 140;

}  // namespace

void DesktopAlerts::Show(Alert alert) {
    engine::Log::Info("Alert: " + alert.title + ": " + alert.message);
    queue.push_back(std::move(alert));
    if (!sheet) OpenFirst();
}

void DesktopAlerts::OpenFirst() {
    const Alert& alert = queue.front();
    engine::Label measure(alert.message, {.fontSize = kMessageSize * 10, .wrapWidth = kWidth - 2 * Sheet::kMargin});
    const float messageHeight = std::min(measure.LocalBounds().Height() + kMessageSize, kMaxMessageHeight);

    sheet.emplace("Alert", engine::Vec2(kWidth, kMessageTop + messageHeight + kButtonBand), kRank);
    sheet->AddText("txtTitle", alert.title, 36, 56, 38);
    sheet->AddText("txtMessage", alert.message, kMessageTop, messageHeight, kMessageSize, Sheet::kSoftInk);
    const int buttons = alert.negative ? 2 : 1;
    if (alert.negative) {
        sheet->AddButton("btnNegative", *alert.negative, Sheet::Emphasis::Secondary, 0, buttons,
                         [this] { Answer(AlertAnswer::Negative); });
    }
    sheet->AddButton("btnPositive", alert.positive, Sheet::Emphasis::Primary, buttons - 1, buttons,
                     [this] { Answer(AlertAnswer::Positive); });
    sheet->OnBack([this] { Answer(AlertAnswer::Canceled); });
}

void DesktopAlerts::Answer(AlertAnswer answer) {
    const Alert alert = std::move(queue.front());
    queue.pop_front();
    std::exchange(sheet, std::nullopt)->Close();
    if (alert.onAnswer) engine::Guarded([&] { alert.onAnswer(answer); });
    if (!sheet && !queue.empty()) OpenFirst();
}

}  // namespace device
