/*
 * Turns game events into numbered query strings and local log lines, and keeps the state of the
 * open stage and of the running session in file-level variables. Waking fills the common fields
 * and starts the queue pump; start, pause and quit open and close sessions. A session that ends
 * during a stage stores the stage's elapsed time in the settings, and the next startStageEvent
 * reports it as an unfinished attempt unless endStageEvent removes it first. The queue is one
 * settings string, handled by SendLog, PopLogQueue and DeleteLogQueue.
 */
#include "services/diagnostics/StelvarHelper.h"

#include <fmt/format.h>

#include "core/native/DeviceInfo.h"
#include "core/native/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/toolkit/TaskManager.h"
#include "core/toolkit/Url.h"
#include "data/profile/Profile.h"
#include "services/diagnostics/Debugger.h"
#include "services/online/Base64.h"
#include "services/online/Utf16.h"

using Tarnwell::Platform;
using Tarnwell::Profile;

namespace {

// The seconds that the open stage had run when the game was last paused or closed.
constexpr const char* kCutOffStageKey = "Stelvar.cielp";
constexpr const char* kQueueKey = "StelvarLogQueue";
// Ends each entry, the last one included, so counting separators counts entries. An entry must not
// contain it.
constexpr char kQueueSeparator = '|';
constexpr int kMostQueueEntries = 99;
constexpr float kPumpPeriod = 1.5f;
// Sent as the star count of an attempt that was not cleared, to keep it apart from a clear with 0
// stars.
constexpr int kNoStars = -1;

// What every request to the log service would carry.
struct CommonFields {
    std::string appID;
    std::string version;
    std::string OS;
    std::string deviceModel;
    std::string formatVersion;
    std::string storeType;
    std::string prefix;
    std::string adRevision;
};

CommonFields common;
std::string stageName;
bool loggingStageEvent = false;
float startTime = 0;
float sessionStartTime = 0;

float GameTime() {
    return static_cast<float>(Time::Now());
}

std::string Endpoint(bool isImpression) {
    return DeviceInfo::Setting(isImpression ? "analytics2LogURL" : "analyticsLogURL");
}

// The order of the values fixes their numbers in the query: v1 item, v2 count, v3 total, v4 the
// last stage, v5 where.
void LogItem(const char* eventName, const std::string& item, int count, int total, const std::string& where) {
    StelvarHelper::logEvent(eventName, item, count, total, Profile::LastStageName(), where);
}

void StartSession() {
    Debugger::Log("StelvarHelper.onStartSession");
    sessionStartTime = GameTime();
}

void EndSession() {
    // The stage stays open here, as the player may come back from a pause and finish it. A later
    // pause overwrites the stored time with a longer one.
    if (loggingStageEvent) Settings().SetFloat(kCutOffStageKey, GameTime() - startTime);
    Debugger::Log("StelvarHelper.onEndSession");
    Profile::DailySessionTime();  // Reading it brings the stored value up to date.
    Profile::SetAccumSessionTime(Profile::AccumSessionTime());
    Profile::SetAccumSessionCount(Profile::AccumSessionCount() + 1);
    Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
    // Saved at once, because a paused app can be killed by the system without another callback.
    Settings().Save();
}

}  // namespace

void StelvarHelper::OnWake() {
    const Ref<Tarnwell::PlatformContext> platform = Platform::Info();
    common.formatVersion = "2";
    common.appID = platform->appID;
    common.version = Tarnwell::NativeInterface::GetBundleVersion();
    common.OS = Url::Escape(DeviceInfo::OperatingSystem());
    common.deviceModel = Url::Escape(DeviceInfo::Model());
    common.storeType = Tarnwell::PlatformContext::ToString(platform->storeType);
    Start(SendLogQueue());
}

void StelvarHelper::OnStart() {
    Debugger::Log("StelvarHelper.Start");
    StartSession();
}

void StelvarHelper::OnPause(bool isPaused) {
    isPaused ? EndSession() : StartSession();
}

void StelvarHelper::OnQuit() {
    EndSession();
}

std::string StelvarHelper::BuildQuery(const std::string& eventName, const Values& values) {
    std::string query = "&e=" + Url::Escape(eventName);
    // The numbers start at 1 and follow the position. An empty value still gets its "&v2=", so the
    // ones after it keep their numbers.
    for (std::size_t i = 0; i < values.size(); ++i) query += fmt::format("&v{}={}", i + 1, Url::Escape(values[i].text));
    return query;
}

void StelvarHelper::logEvent(const std::string& eventName, const Values& values) {
    // Tested before anything is formatted, so for these players neither the query nor the table is
    // built.
    if (Platform::IsEU()) return Debugger::Log("StelvarHelper.logEvent - Can't send log to EU users");

    TaskManager::StartRoutine(SendLog(Endpoint(eventName == "impression"), BuildQuery(eventName, values), false));
    LogEventToFirebase(eventName, values);

    std::string line = "StelvarHelper.logEvent:" + eventName;
    for (std::size_t i = 0; i < values.size(); ++i) line += fmt::format(" v{}:{}", i + 1, values[i].text);
    Debugger::Log(line);
}

std::map<std::string, std::string> StelvarHelper::LogEventToFirebase(const std::string&, const Values& values) {
    std::map<std::string, std::string> table;
    // The keys sort as text, so with ten or more values "v10" comes before "v2" when the table is
    // walked.
    for (std::size_t i = 0; i < values.size(); ++i) table[fmt::format("v{}", i + 1)] = values[i].text;
    return table;
}

void StelvarHelper::startStageEvent(const std::string& stage) {
    if (Settings().Has(kCutOffStageKey)) {
        // Must run before SetLastStageName below: the name still has to be that of the interrupted
        // attempt. `stageName` would not do, as it is empty after a restart. The "-1" stands where
        // endStageEvent puts "1" or "0".
        logEvent("clearinfo", "-1", Settings().GetFloat(kCutOffStageKey), Profile::LastStageName(), kNoStars);
        Settings().Remove(kCutOffStageKey);
    }
    Debugger::Log("StelvarHelper.startStageEvent: " + stage + " T:" + text::FromFloat(GameTime()));
    // The assertion only reports. The new stage then replaces the open one, for which no
    // "clearinfo" with a result is logged.
    Debugger::Assert(!loggingStageEvent, "stageEvent can only one at a time! : " + stageName + ":" + stage);
    loggingStageEvent = true;
    stageName = stage;
    Profile::SetLastStageName(stage);
    startTime = GameTime();
}

void StelvarHelper::endStageEvent(bool state, int starCount) {
    const float elapsed = GameTime() - startTime;
    Debugger::Log(fmt::format("StelvarHelper.endStageEvent : {} T:{}({})", stageName, text::FromFloat(GameTime()),
                              text::FromFloat(elapsed)));
    Debugger::Assert(loggingStageEvent, "First, call startStageEvent ");
    // Without an open stage `startTime` belongs to an earlier attempt or is 0, so `elapsed` would
    // mean nothing.
    if (!loggingStageEvent) return;

    loggingStageEvent = false;
    // Clearing a stage in 42 s with 3 stars logs 1, 42, the stage and 3; failing it logs 0, 42,
    // the stage and -1. The name is cleared only after this call has used it.
    logEvent("clearinfo", state ? "1" : "0", elapsed, stageName, state ? starCount : kNoStars);
    stageName.clear();
    // A pause during this attempt may have stored its time; left there, it would be reported again
    // as cut off when the next stage starts.
    Settings().Remove(kCutOffStageKey);
}

void StelvarHelper::logItemUse(const std::string& item, int count, int total, const std::string& where) {
    LogItem("Coffrel.Use", item, count, total, where);
}

void StelvarHelper::logItemBuy(const std::string& item, int count, int total, const std::string& where) {
    LogItem("Coffrel.Buy", item, count, total, where);
}

void StelvarHelper::logItemEarn(const std::string& item, int count, int total, const std::string& where) {
    LogItem("Coffrel.Earn", item, count, total, where);
}

const std::string& StelvarHelper::StageName() {
    return stageName;
}

// Resuming from a pause begins a new session, so this restarts from 0 then.
float StelvarHelper::ElapseTime() {
    return GameTime() - sessionStartTime;
}

const std::string& StelvarHelper::Version() {
    return common.version;
}

// OnWake writes the bundle version to the same field, so a value set before it is lost.
void StelvarHelper::SetVersion(std::string value) {
    common.version = std::move(value);
}

void StelvarHelper::SetAdRevision(std::string value) {
    common.adRevision = std::move(value);
}

void StelvarHelper::SetPrefix(std::string value) {
    common.prefix = std::move(value);
}

// The strings are taken by value because a coroutine keeps its parameters in its own frame, while
// references to a caller's temporaries could dangle once it runs later.
Routine StelvarHelper::SendLog(std::string /*url*/, std::string param, bool writeQueue) {
    if (DeviceInfo::IsOnline()) co_return;
    Debugger::Log("StelvarHelper.SendLog NetworkReachability.NotReachable");
    if (!writeQueue) co_return;

    std::string queue = Settings().GetString(kQueueKey);
    // With a leading separator PopLogQueue would give an empty entry, which the pump passes over
    // without deleting it.
    if (queue.starts_with(kQueueSeparator)) queue.erase(0, 1);
    // A full queue drops the new entry and keeps the old ones: with 98 separators one more is
    // appended, with 99 nothing is.
    if (std::ranges::count(queue, kQueueSeparator) >= kMostQueueEntries) co_return;
    Settings().SetString(kQueueKey, queue + param + kQueueSeparator);
    Settings().Save();
}

Routine StelvarHelper::SendLogQueue() {
    while (true) {
        const std::string entry = DeviceInfo::IsOnline() ? PopLogQueue().value_or("") : "";
        if (!entry.empty()) {
            // Deleted before the send starts, because SendLog may append the same entry again when
            // the network has gone; deleting afterwards would take that copy out too.
            DeleteLogQueue(entry);
            TaskManager::StartRoutine(SendLog(Endpoint(false), entry, true));
        }
        // Outside the condition, so the loop also yields when offline or when the queue is empty;
        // otherwise it would spin without end.
        co_await Seconds(kPumpPeriod);
    }
}

std::optional<std::string> StelvarHelper::PopLogQueue() {
    const std::string queue = Settings().GetString(kQueueKey);
    if (queue.empty()) return std::nullopt;
    Debugger::Log("StelvarLogQueue:" + queue);
    // "a|b|" gives "a". Without a separator `find` returns npos and the whole text is the entry.
    return queue.substr(0, queue.find(kQueueSeparator));
}

void StelvarHelper::DeleteLogQueue(const std::string& log) {
    const std::string queue = Settings().GetString(kQueueKey);
    // The separator goes with the entry, so no empty entry is left behind: "a|b|" without "a" is
    // "b|".
    if (!queue.empty()) Settings().SetString(kQueueKey, text::Replace(queue, log + kQueueSeparator, ""));
}

std::string StelvarHelper::EncodeWithKey(const std::string& text, const std::string& key) {
    const std::u16string keyUnits = Utf16::FromUtf8(key);
    std::string bytes;
    for (const char16_t unit : Utf16::FromUtf8(text)) {
        // Each unit adds exactly one byte, so the size of `bytes` is also the index of the current
        // unit. An empty key is tested first, as the remainder by 0 is undefined. "AB" with the
        // key "1" gives 0x41^0x31 = 0x70 and 0x42^0x31 = 0x73, which is "cHM=" in Base64.
        bytes += static_cast<char>(keyUnits.empty() ? unit : unit ^ keyUnits[bytes.size() % keyUnits.size()]);
    }
    return Base64::Encode(bytes);
}
