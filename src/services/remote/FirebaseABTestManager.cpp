/*
 * Makes one component on demand, whose start launches a routine that waits for the platform's flag
 * and then ends.
 */
#include "services/remote/FirebaseABTestManager.h"

#include "core/platform/Platform.h"
#include "services/ClaimSingleton.h"
#include "services/diagnostics/Debugger.h"

namespace {

Routine CoWaitForRemoteServices() {
    // The lambda reads the flag anew at each check; a value passed in its place would never
    // change.
    co_await Until([] { return Tarnwell::Platform::FinishedCheckFirebase; });
}

}  // namespace

FirebaseABTestManager& FirebaseABTestManager::Instance() {
    if (!_instance) ClaimSingleton(_instance, Node::Create("FirebaseABTestManager").Add<FirebaseABTestManager>());
    return *_instance;
}

void FirebaseABTestManager::OnStart() {
    try {
        Start("UpdateByRemoteConfig", CoWaitForRemoteServices());
    } catch (const std::exception& error) {
        Debugger::LogError(std::string("ABTest Configuration UpdateZoneListByRemoteConfig ") + error.what());
    }
}
