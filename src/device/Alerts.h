// The system's alert dialogs. Several queue up; each is answered once, in a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace device {

enum class AlertAnswer { Positive, Negative, Canceled };

struct Alert {
    std::string title;
    std::string message;
    std::string positive = "OK";
    // Absent in a one-button alert.
    std::optional<std::string> negative;
    // The back key cancels.
    std::function<void(AlertAnswer)> onAnswer;
};

class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void Show(Alert alert) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace device
