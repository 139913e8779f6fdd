// The user level, the ids and the versions.
#include "data/profile/Profile.h"

#include <fmt/format.h>

#include <optional>

#include "core/native/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/toolkit/Guid.h"
#include "engine/Vocabulary.h"
#include "engine/base/LoggedText.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell {
namespace {

constexpr const char* kUserLvKey = "Profile.userLv";
constexpr const char* kUuidKey = "UUID";
constexpr const char* kInstallVersionKey = "InstallVersion";
constexpr const char* kCurrentVersionKey = "CurrentVersion";
constexpr const char* kLastStageKey = "Stelvar.LastStage";
constexpr const char* kLastStageCopyKey = "FirebaseAnalytics.LastStage";
constexpr const char* kTestAgentHost = "AppiumServer";

// Empty until the level is first read or set. Switches that are on for this run alone are kept
// apart in `switchesOfThisRun`.
std::optional<int> userLv;
int switchesOfThisRun = 0;
std::string deviceId;
std::string advertisingId;
std::string installVersion;
// Once raised, it stays up until the process ends.
bool isVersionChanged = false;
std::string oldVersion;
std::string currentVersion;

}  // namespace

void Profile::Init() {
    UserLv();  // Puts the stored switches into effect, if nothing has asked for them yet.
    CheckCurrentVersion();
    UpdateSessionStartTime();
    UpdateExtraDailySessionTime();
}

int Profile::UserLv() {
    if (!userLv) SetUserLv(Settings().GetInt(kUserLvKey, DEFAULT_USER_LV));
    return *userLv | switchesOfThisRun;
}

void Profile::SetUserLv(int level) {
    // A caller that changes one bit of UserLv() hands this run's own switches back, and they must not be stored.
    const int stored = Settings().GetInt(kUserLvKey);
    // Clears this run's switches except those that are stored as well. With AD_TEST on for this
    // run and 1024 stored, a caller passing 1024 | AD_TEST | DUMMY_AD stores 1024 | DUMMY_AD.
    level &= ~switchesOfThisRun | stored;
    // Must be assigned before `IsLogLocal` below: that calls `UserLv`, which would call this
    // method again without end while the value is empty. Zero and negative levels become the
    // default.
    userLv = level > 0 ? level : DEFAULT_USER_LV;
    Settings().SetInt(kUserLvKey, *userLv);
    Debugger::SetEnableLocalLog(IsLogLocal());
    Log::Info(fmt::format("Profile.SetUserLv: {}  {}", *userLv, ToString()));
    // Inactive nodes are searched too, so a host that has been switched off is not made a second
    // time.
    if (IsAdTest() && !World::Get().FindNode(kTestAgentHost, Search::InactiveToo)) {
        // The program registers a template of this name that puts the agent on it.
        Node* host = Templates::Find(kTestAgentHost) ? Templates::Make(kTestAgentHost) : &Node::Create(kTestAgentHost);
        if (host) host->KeepAcrossStages();
    }
}

void Profile::AddSwitchesForThisRun(int switches) {
    switchesOfThisRun |= switches;
    // Sends the stored level through the setter again, so that logging and the test agent follow
    // the new switches.
    SetUserLv(Settings().GetInt(kUserLvKey, DEFAULT_USER_LV));
}

std::string Profile::ToString() {
    using text::FromBool;
    return fmt::format("SU({}) LL({}) LR({}) EC({}) AT({}) DI({}) DA({}) EI({}) IW({}) FQ({})", FromBool(IsSuperUser()),
                       FromBool(IsLogLocal()), FromBool(IsLogRemote()), FromBool(IsEnableCheat()), FromBool(IsAdTest()),
                       FromBool(IsDummyIAP()), FromBool(IsDummyAD()), FromBool(IsEchoInput()), FromBool(IsIapWhale()),
                       text::FromFloat(AdFrequency()));
}

// Looks in memory, then in the store, and only then makes a new id.
std::string Profile::UUID() {
    if (deviceId.empty()) deviceId = Settings().GetString(kUuidKey);
    if (deviceId.empty()) {
        deviceId = NewGuid() + "_GUID";
        Settings().SetString(kUuidKey, deviceId);
        // Saved at once, because losing the new id would give the device another one in the next
        // run.
        Settings().Save();
    }
    return deviceId;
}

std::string Profile::ADID() {
    if (advertisingId.empty()) advertisingId = NativeInterface::StaticAdvertiserIdentifier();
    if (advertisingId.empty()) {
        Log::Warning("Profile.ADID not found using UUID");
        // The substitute is remembered like a real id, so the native side is not asked again in
        // this run.
        advertisingId = UUID();
    }
    return advertisingId;
}

std::string Profile::InstallVersion() {
    if (installVersion.empty()) installVersion = Settings().GetString(kInstallVersionKey);
    // Without a stored version, the running one is taken as the version of the install and kept
    // from then on.
    if (installVersion.empty()) SetInstallVersion(NativeInterface::GetBundleVersion());
    return installVersion;
}

void Profile::SetInstallVersion(const std::string& version) {
    installVersion = version;
    Settings().SetString(kInstallVersionKey, version);
    Settings().Save();
}

void Profile::CheckCurrentVersion() {
    // `InstallVersion()` is evaluated even when a current version is stored, so this call also
    // records the install version if it is missing. On a first run both versions are then the
    // bundle's, and no update is announced.
    oldVersion = Settings().GetString(kCurrentVersionKey, InstallVersion());
    currentVersion = NativeInterface::GetBundleVersion();
    if (oldVersion != currentVersion) {
        Log::Info("Profile.OnAppVersionChanged " + LoggedText(oldVersion) + " => " + currentVersion);
        Platform::BroadcastMessage("OnAppVersionChanged", Value::Array{oldVersion, currentVersion});
        isVersionChanged = true;
    }
    // Written after the comparison; written earlier, it would hide the update. The old version
    // stays available in `oldVersion` for this run.
    Settings().SetString(kCurrentVersionKey, currentVersion);
}

bool Profile::IsVersionChanged() {
    return isVersionChanged;
}

std::string Profile::OldVersion() {
    return oldVersion;
}

std::string Profile::CurrentVersion() {
    return currentVersion;
}

std::string Profile::LastStageName() {
    return Settings().GetString(kLastStageKey, "initial");
}

void Profile::SetLastStageName(const std::string& name) {
    Settings().SetString(kLastStageKey, name);
    // Both keys carry the same name and have to change together.
    Settings().SetString(kLastStageCopyKey, name);
    Settings().Save();
}

}  // namespace Tarnwell
