#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tarnwell {

// What is known about the device and the player apart from progress: ids, versions, session clocks (in seconds) and
// the user level, a bit field of test switches. It sets itself up on first use.
class Profile {
public:
    static constexpr int SUPERUSER = 1 << 30;
    static constexpr int LOG_LOCAL = 1 << 29;
    static constexpr int LOG_REMOTE = 1 << 28;
    static constexpr int ENABLE_CHEAT = 1 << 27;
    static constexpr int AD_TEST = 1 << 26;
    static constexpr int DUMMY_IAP = 1 << 25;
    static constexpr int DUMMY_AD = 1 << 24;
    static constexpr int ECHO_INPUT = 1 << 23;
    static constexpr int BIG_MOUTH = 1 << 22;
    static constexpr int IAP_WHALE = 1 << 14;
    static constexpr int AD_FREQ_SHIFT = 8;
    static constexpr int AD_FREQ = 15 << AD_FREQ_SHIFT;

    // Ad frequencies, in quarters.
    static constexpr int F_QUARTER = 1;
    static constexpr int F_HALF = 2;
    static constexpr int F_ONE = 4;
    static constexpr int F_TWO = 8;
    static constexpr int F_THREE = 12;
    static constexpr int DEFAULT_USER_LV = F_ONE << AD_FREQ_SHIFT;

    static void Init();

    static int UserLv();
    static void SetUserLv(int level);
    // Turns switches on until the process ends, without storing them.
    static void AddSwitchesForThisRun(int switches);
    static bool IsSuperUser() { return UserLv() & SUPERUSER; }
    static bool IsLogLocal() { return UserLv() & LOG_LOCAL; }
    static bool IsLogRemote() { return UserLv() & LOG_REMOTE; }
    static bool IsEnableCheat() { return UserLv() & ENABLE_CHEAT; }
    static bool IsAdTest() { return UserLv() & AD_TEST; }
    static bool IsDummyIAP() { return UserLv() & DUMMY_IAP; }
    static bool IsDummyAD() { return UserLv() & DUMMY_AD; }
    static bool IsEchoInput() { return UserLv() & ECHO_INPUT; }
    static bool IsBigMouth() { return UserLv() & BIG_MOUTH; }
    static bool IsIapWhale() { return UserLv() & IAP_WHALE; }
    static float AdFrequency() { return GetFloat4Bit((UserLv() & AD_FREQ) >> AD_FREQ_SHIFT); }
    static float GetFloat4Bit(int value) { return static_cast<float>(value) * 0.25f; }
    static std::string ToString();

    static std::string UUID();
    // The advertising id, or the device id when there is none.
    static std::string ADID();

    static std::string InstallVersion();
    static void SetInstallVersion(const std::string& version);
    // Announces an update with the message "OnAppVersionChanged".
    static void CheckCurrentVersion();
    static bool IsVersionChanged();
    static std::string OldVersion();
    static std::string CurrentVersion();

    // UTC.
    static engine::DateTime InstallTime();
    static void SetInstallTime(engine::DateTime utc);
    static std::string InstallTimeStr();
    static std::int16_t DaysAfterInstall();
    static bool IsServerReportDate();

    static std::string LastStageName();
    static void SetLastStageName(const std::string& name);

    static void UpdateSessionStartTime();
    static void UpdateExtraDailySessionTime();
    static float ElapseTime();
    // Reading these two also brings their stored values up to date; both start again on a new UTC day.
    static float DailySessionTime();
    static int DailySessionCount();
    static void SetDailySessionCount(int count);
    // The stored total plus the time played since it was stored, so `SetAccumSessionTime(AccumSessionTime())` may be
    // repeated at every pause.
    static float AccumSessionTime();
    static void SetAccumSessionTime(float seconds);
    static int AccumSessionCount();
    static void SetAccumSessionCount(int count);

    // The mean of the latest frame rates; 0 before the first.
    static float FPS();
    static void UpdateFPSHistory(float fps);
};

}  // namespace Tarnwell
