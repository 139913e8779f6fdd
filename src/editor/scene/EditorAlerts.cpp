#include "editor/scene/EditorAlerts.h"

#include "core/platform/Platform.h"

namespace EditorAlerts {

// Without a callback the alert does not hold the platform's one pending answer, so the next alert queues behind it.
void Error(const std::string& title, const std::string& message) {
    Tarnwell::Platform::SystemAlert(title, message, "확인");
}

void Confirm(const std::string& title, const std::string& message, const std::string& yes, const std::string& no,
             std::function<void()> onYes) {
    Tarnwell::Platform::SystemAlert(title, message, yes, no, [onYes = std::move(onYes)](bool isYes) {
        if (isYes) onYes();
    });
}

void Show(const EditorAlert& alert, std::function<void()> onYes) {
    if (alert.negative.empty()) return Tarnwell::Platform::SystemAlert(alert.title, alert.message, alert.positive);
    Confirm(alert.title, alert.message, alert.positive, alert.negative, std::move(onYes));
}

}  // namespace EditorAlerts
