// Alerts as a sheet named "Alert", with "txtTitle", "txtMessage", "btnPositive" and "btnNegative", in the look that
// the host hands down.
#pragma once

#include <deque>

#include "device/Alerts.h"
#include "device/desktop/Sheet.h"

namespace device {

class DesktopAlerts : public Alerts {
public:
    explicit DesktopAlerts(SheetLook look = {}) : look(std::move(look)) {}

    void Show(Alert alert) override;
    bool IsShowing() const override { return !queue.empty(); }

private:
    void OpenFirst();
    void Answer(AlertAnswer answer);

    SheetLook look;
    // The first is the one on screen.
    std::deque<Alert> queue;
    std::optional<Sheet> sheet;
};

}  // namespace device
