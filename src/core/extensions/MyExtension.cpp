/*
 * Asks Android's package manager for a package's launch intent through the current activity. No
 * intent, or an exception on the way, gives false.
 */
#include "core/extensions/MyExtension.h"

#include "core/native/JavaObject.h"
#include "engine/Vocabulary.h"

bool MyExtension::IsAppInstalled(const std::string& bundleID) {
    Log::Info(" ********LaunchOtherApp ");
    try {
        const auto packageManager = Tarnwell::Native::JavaObject::CurrentActivity().CallForObject("getPackageManager");
        return !packageManager.Call("getLaunchIntentForPackage", {bundleID}).IsNothing();
    } catch (const std::exception& failure) {
        Log::Info(std::string("exception") + failure.what());
        return false;
    }
}
