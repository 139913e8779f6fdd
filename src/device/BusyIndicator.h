#pragma once

namespace device {

// The system's activity spinner, drawn above everything. It takes no touches.
class BusyIndicator {
public:
    static void Start();
    static void Stop();
    static bool IsShowing();
};

}  // namespace device
