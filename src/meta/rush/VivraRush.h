#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/toolkit/Singleton.h"
#include "engine/base/DateTime.h"

// The stored state of the streak event: until it ends, each first clear earns the next of three medals, and a failure
// loses them. Whoever changes a field calls SaveData().
class VivraRush : public Singleton<VivraRush> {
public:
    enum class MEDAL_NAME { BRONZE, SILVER, GOLD, MAX };

    static constexpr const char* VIVRA_RUSH = "VIVRARUSH";
    static constexpr int kMedals = static_cast<int>(MEDAL_NAME::MAX);
    // The medals on their ribbons, by rung.
    static constexpr std::array<const char*, kMedals> kHangingSprites{"medal_bronze_hanging", "medal_silver_hanging",
                                                                      "medal_gold_hanging"};

    VivraRush();

    // An empty or malformed text gives the state before any rush.
    void LoadData(const std::string& stored);
    void SaveData() const;

    // Starts a rush that ends the day after tomorrow.
    void Initialize();
    // The shown flags stay, so a medal that is earned again is not celebrated again.
    void ResetMedal();

    bool IsVivraRushToday() const;
    bool IsCountingVivraRush() const { return showToday; }
    // Running and announced: only then are medals earned and shown.
    bool IsUnderWay() const { return IsVivraRushToday() && IsCountingVivraRush(); }
    engine::DateTime EndTime() const;

    std::string vivraRushDay;  // The end, as local time.
    int medalCount = 0;
    bool showToday = false;       // The popup has been entered since the rush started.
    std::vector<bool> showMedal;  // By rung: its award has been played. Holds every rung while there are medals.
};
