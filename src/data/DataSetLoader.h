#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/levels/Root.h"
#include "engine/base/Event.h"

// Chooses the device's data set, an alternative level tree for A/B tests, and loads it merged over MASTER.
class DataSetLoader {
public:
    static constexpr const char* kMasterName = "MASTER";
    static constexpr std::array<const char*, 1> dataSetNames{"tamskA"};
    // Cumulative upper bounds, out of 10, of the device buckets that get each set.
    static constexpr std::array<int, dataSetNames.size()> dataSetRatios{10};

    // Raised with the chosen tree and MASTER's, when both could be read.
    static inline engine::Event<const Data::Root&, Data::Root&> OnMergeLevels;

    static void Load();
    // An unreadable set leaves plain MASTER; an unreadable MASTER leaves no tree.
    static void LoadInternal(const std::string& name);
    // Moves on to the next data set for this run only.
    static void Toggle(const std::function<void()>& onCompleteReload = {});
};
