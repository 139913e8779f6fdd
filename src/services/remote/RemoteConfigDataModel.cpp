/*
 * Gives routines a way to wait for a future without blocking, and offers an MD5 of a file's whole
 * contents and a plain comparison of version texts. Init only logs, with an error if the
 * platform's check did not succeed.
 */
#include "services/remote/RemoteConfigDataModel.h"

#include "core/platform/Platform.h"
#include "engine/storage/Files.h"
#include "services/ClaimSingleton.h"
#include "services/diagnostics/Debugger.h"
#include "services/online/Md5.h"

bool RemoteConfigDataModel::WaitForTaskCompletion::keepWaiting() {
    // A timeout of zero asks without blocking. A task that ended in an exception is ready too, and
    // the exception stays in the future. A deferred task would never become ready this way.
    operationInProgress = task.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return operationInProgress;
}

RemoteConfigDataModel& RemoteConfigDataModel::Instance() {
    if (!s_Instance) ClaimSingleton(s_Instance, Node::Create("RemoteConfigDataModel").Add<RemoteConfigDataModel>());
    return *s_Instance;
}

void RemoteConfigDataModel::Init() {
    Debugger::Log("RemoteConfig Init!");
    if (!Tarnwell::Platform::CheckAndFixedFirebase) Log::Error("Could not resolve all Firebase dependencies: false");
}

std::string RemoteConfigDataModel::CalculateMD5(const std::filesystem::path& filename) {
    const std::optional<std::string> bytes = engine::ReadFile(filename);
    if (!bytes) throw engine::Error("Cannot read " + filename.string());
    return Md5(*bytes);
}

bool RemoteConfigDataModel::VersionCheck(const std::string& newVersion, const std::string& currentVersion) {
    Log::Info("Version Check A : " + newVersion + " , B : " + currentVersion);
    const bool isSame = newVersion == currentVersion;
    Log::Info(isSame ? "Version Check passed" : "Version Check failed");
    return isSame;
}
