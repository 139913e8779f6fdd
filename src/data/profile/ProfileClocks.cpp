// The install time, the session clocks and the frame-rate history.
#include <deque>
#include <numeric>
#include <optional>

#include "core/toolkit/Url.h"
#include "data/profile/Profile.h"
#include "engine/Vocabulary.h"
#include "engine/base/LoggedText.h"

namespace Tarnwell {
namespace {

constexpr const char* kInstallTimeKey = "InstallTime";
constexpr const char* kReportTimeKey = "UserStaticsReportTime";
constexpr const char* kDailyTimeKey = "DailySessionTime";
constexpr const char* kDailyTimeDateKey = "DailySessionDate";
constexpr const char* kDailyCountKey = "DailySessionCount";
constexpr const char* kDailyCountDateKey = "DailySessionCountDate";
constexpr const char* kAccumTimeKey = "AccumSessionTime";
constexpr const char* kAccumCountKey = "AccumSessionCount";

constexpr std::string_view kInstallTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr size_t kFpsHistorySize = 120;

// Readings of the engine clock.
double sessionStartTime = 0;
// The moment up to which play time is already in the stored daily total.
double extraDailySessionTime = 0;
// The same mark for the accumulated total, moved separately because the two totals are stored at
// different times.
double accumStoredTime = 0;

std::optional<DateTime> installTime;
std::deque<float> fpsHistory;

// Subtracts as `double` and narrows only the difference, so short spans stay exact even when the
// clock reading is large.
float SecondsSince(double engineTime) {
    return static_cast<float>(Time::Now() - engineTime);
}

std::string GmtText(DateTime utc) {
    return utc.Format(kInstallTimePattern) + " GMT";
}

std::optional<DateTime> StoredInstallTime() {
    // The time is stored escaped for use in a URL, so it has to be unescaped before parsing.
    const std::string stored = Url::Unescape(Settings().GetString(kInstallTimeKey));
    if (stored.empty()) return std::nullopt;
    const std::optional<DateTime> parsed = DateTime::Parse(stored.substr(0, kInstallTimePattern.size()));
    // The first 19 characters are parsed, then the result is written out again and compared with
    // the whole text. This refuses a text with another ending, such as " CET", which the parser
    // never sees.
    if (parsed && GmtText(*parsed) == stored) return parsed;
    Log::Error("Profile.InstallTime parse Error : " + LoggedText(stored));
    return std::nullopt;
}

// Stores today's UTC date under the key, and tells whether it held another.
bool BeginsNewDay(const char* dateKey) {
    const std::string today = Clock::UtcNow().Format("yyyy-MM-dd");
    if (Settings().GetString(dateKey) == today) return false;
    Settings().SetString(dateKey, today);
    return true;
}

}  // namespace

DateTime Profile::InstallTime() {
    if (!installTime) installTime = StoredInstallTime();
    // Also replaces a stored time that could not be read.
    if (!installTime) SetInstallTime(Clock::UtcNow());
    return *installTime;
}

void Profile::SetInstallTime(DateTime utc) {
    // Must come first: `InstallTimeStr` below calls `InstallTime`, which would come back here
    // without end if the value were still empty.
    installTime = utc;
    Log::Info("Profile.InstallTime is set to " + GmtText(utc));
    Settings().SetString(kInstallTimeKey, InstallTimeStr());
    Settings().Save();
}

std::string Profile::InstallTimeStr() {
    return Url::Escape(GmtText(InstallTime()));
}

std::int16_t Profile::DaysAfterInstall() {
    // Counting from the start of the install day gives calendar days: installed at 23:00 and
    // opened at 01:00 the next day, the answer is 1.
    const DateTime installDay = InstallTime().Date();
    return static_cast<std::int16_t>((Clock::UtcNow() - installDay).Days());
}

bool Profile::IsServerReportDate() {
    const std::optional<DateTime> reportTime = DateTime::Parse(Settings().GetString(kReportTimeKey));
    // A missing or unreadable report time counts as due.
    return !reportTime || Clock::Now() > *reportTime;
}

void Profile::UpdateSessionStartTime() {
    // Moves the accumulated total's mark as well, so time played but not yet stored drops out of
    // `AccumSessionTime`.
    sessionStartTime = accumStoredTime = Time::Now();
}

void Profile::UpdateExtraDailySessionTime() {
    extraDailySessionTime = Time::Now();
}

float Profile::ElapseTime() {
    return SecondsSince(sessionStartTime);
}

float Profile::DailySessionTime() {
    // The date check stands first so that it always runs and stores today's date.
    const bool startsAgain = BeginsNewDay(kDailyTimeDateKey) || !Settings().Has(kDailyTimeKey);
    const float seconds =
        startsAgain ? ElapseTime() : Settings().GetFloat(kDailyTimeKey) + SecondsSince(extraDailySessionTime);
    Settings().SetFloat(kDailyTimeKey, seconds);
    Settings().Save();
    // Moves the mark to now, or the next reading would add the same seconds again. With 100 stored
    // and 20 seconds since the mark, this call returns 120 and the next continues from there.
    UpdateExtraDailySessionTime();
    return seconds;
}

int Profile::DailySessionCount() {
    // The reset has to precede the read, or the first caller of a day would get yesterday's count.
    if (BeginsNewDay(kDailyCountDateKey)) SetDailySessionCount(0);
    return Settings().GetInt(kDailyCountKey);
}

void Profile::SetDailySessionCount(int count) {
    Settings().SetInt(kDailyCountKey, count);
    Settings().Save();
}

float Profile::AccumSessionTime() {
    return Settings().GetFloat(kAccumTimeKey) + SecondsSince(accumStoredTime);
}

void Profile::SetAccumSessionTime(float seconds) {
    // The mark moves with the stored total. If 300 is stored and 40 seconds have passed, storing
    // 340 without moving it would make the next reading 380.
    accumStoredTime = Time::Now();
    Settings().SetFloat(kAccumTimeKey, seconds);
    Settings().Save();
}

int Profile::AccumSessionCount() {
    return Settings().GetInt(kAccumCountKey);
}

void Profile::SetAccumSessionCount(int count) {
    Settings().SetInt(kAccumCountKey, count);
    Settings().Save();
}

float Profile::FPS() {
    // Avoids dividing zero by zero, which would give NaN.
    if (fpsHistory.empty()) return 0;
    return std::accumulate(fpsHistory.begin(), fpsHistory.end(), 0.0f) / static_cast<float>(fpsHistory.size());
}

void Profile::UpdateFPSHistory(float fps) {
    fpsHistory.push_back(fps);
    // The 121st rate pushes out the oldest, so the mean covers at most 120.
    if (fpsHistory.size() > kFpsHistorySize) fpsHistory.pop_front();
}

}  // namespace Tarnwell
