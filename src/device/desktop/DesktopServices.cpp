/*
 * Fills the device's service slots with their desktop versions, of which the purchases,
 * notifications and social service get a file each in the data directory.
 */
#include "device/desktop/DesktopServices.h"

#include "device/desktop/DesktopAdNetwork.h"
#include "device/desktop/DesktopAlerts.h"
#include "device/desktop/DesktopFallbackAds.h"
#include "device/desktop/DesktopLinks.h"
#include "device/desktop/DesktopNotifications.h"
#include "device/desktop/DesktopPurchases.h"
#include "device/desktop/DesktopSocial.h"
#include "device/desktop/DesktopVideo.h"
#include "device/desktop/DesktopWeb.h"
#include "device/desktop/RecordingJavaBridge.h"

namespace device {

// device.launch must be filled in beforehand, since the opener and the data directory are read
// from it here.
void AddDesktopServices(Device& device, SheetLook alertLook) {
    // Comes first because DesktopLinks keeps a reference to these alerts, and the constructor of
    // DesktopPurchases shows one if its record cannot be read. Replacing device.alerts later would
    // leave the links with a dangling reference.
    device.alerts = std::make_unique<DesktopAlerts>(std::move(alertLook));
    device.links = std::make_unique<DesktopLinks>(device.launch.linkOpener, *device.alerts);
    device.java = std::make_unique<RecordingJavaBridge>();
    device.adNetwork = std::make_unique<DesktopAdNetwork>();
    device.fallbackAds = std::make_unique<DesktopFallbackAds>();
    device.purchases = std::make_unique<DesktopPurchases>(device.launch.dataDir / "purchases.json");
    device.notifications = std::make_unique<DesktopNotifications>(device.launch.dataDir / "notifications.json");
    device.web = std::make_unique<DesktopWeb>(DesktopWeb::Limits());
    device.social = std::make_unique<DesktopSocial>(device.launch.dataDir / "social.json");
    device.video = std::make_unique<DesktopVideo>();
}

}  // namespace device
