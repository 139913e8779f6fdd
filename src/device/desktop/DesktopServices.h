#pragma once

#include "device/Device.h"
#include "device/desktop/SheetLook.h"

namespace device {

// Gives the device the desktop's stand-in for each of a phone's services. The alerts take the look that the host hands
// down, from the first one on.
void AddDesktopServices(Device& device, SheetLook alertLook = {});

}  // namespace device
