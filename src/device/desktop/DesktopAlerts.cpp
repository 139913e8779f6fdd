/*
 * Shows queued alerts one at a time on a sheet. The alert on screen stays at the front of the
 * queue until `Answer` removes it, closes its sheet, calls its handler and opens the next.
 */
#include "device/desktop/DesktopAlerts.h"

#include "engine/base/Log.h"

namespace device {
namespace {

// Above every other sheet.
constexpr int kRank = 100;
constexpr float kWidth = 600;
constexpr float kMaxMessageHeight = 620;
// Between the message and the buttons.
constexpr float kGap = 24;

}  // namespace

void DesktopAlerts::Show(Alert alert) {
    engine::Log::Info("Alert: " + alert.title + ": " + alert.message);
    queue.push_back(std::move(alert));
    if (!sheet) OpenFirst();
}

void DesktopAlerts::OpenFirst() {
    const Alert& alert = queue.front();
    const float size = look.message.size;
    engine::Label measure(alert.message, {.fontSize = size * 10, .wrapWidth = kWidth - 2 * look.margin});
    // Adds one text size of slack, then caps the result: with size 30, a measured 200 gives 230,
    // while 610 gives 620.
    const float messageHeight = std::min(measure.LocalBounds().Height() + size, kMaxMessageHeight);
    const float buttonBand = look.margin + look.buttonHeight + kGap;

    // The title's height is known once it is laid; the card grows to hold what follows it.
    sheet.emplace("Alert", engine::Vec2(kWidth, 0), kRank, look);
    const float messageTop = sheet->AddTitle("txtTitle", alert.title);
    sheet->Card().Get<engine::CanvasRect>().SetSize({kWidth, messageTop + messageHeight + buttonBand});
    sheet->AddText("txtMessage", alert.message, messageTop, messageHeight, look.message);
    const int buttons = alert.negative ? 2 : 1;
    if (alert.negative) {
        sheet->AddButton("btnNegative", *alert.negative, Sheet::Emphasis::Secondary, 0, buttons,
                         [this] { Answer(AlertAnswer::Negative); });
    }
    // The positive button takes the last slot: index 1 of 2 beside a negative button, or 0 of 1
    // alone.
    sheet->AddButton("btnPositive", alert.positive, Sheet::Emphasis::Primary, buttons - 1, buttons,
                     [this] { Answer(AlertAnswer::Positive); });
    sheet->OnBack([this] { Answer(AlertAnswer::Canceled); });
}

void DesktopAlerts::Answer(AlertAnswer answer) {
    // The alert leaves the queue and `sheet` is emptied before the handler runs, because the
    // handler may call `Show`, which then opens the front alert itself. Hence the check for a
    // sheet below.
    const Alert alert = std::move(queue.front());
    queue.pop_front();
    std::exchange(sheet, std::nullopt)->Close();
    if (alert.onAnswer) engine::Guarded([&] { alert.onAnswer(answer); });
    if (!sheet && !queue.empty()) OpenFirst();
}

}  // namespace device
