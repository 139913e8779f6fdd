#pragma once

#include "device/Device.h"

namespace device {

// Gives the device the desktop's stand-in for each of a phone's services.
void AddDesktopServices(Device& device);

}  // namespace device
