#include "device/desktop/DesktopServices.h"

#include "device/desktop/DesktopAlerts.h"
#include "device/desktop/DesktopLinks.h"
#include "device/desktop/RecordingJavaBridge.h"

namespace device {

void AddDesktopServices(Device& device) {
    device.alerts = std::make_unique<DesktopAlerts>();
    device.links = std::make_unique<DesktopLinks>(device.launch.linkOpener);
    device.java = std::make_unique<RecordingJavaBridge>();
}

}  // namespace device
