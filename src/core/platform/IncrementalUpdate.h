#pragma once

#include <string>

namespace Tarnwell {

// Rolls a feature out over several days: new installations get it at once, older ones on a day fixed for the device.
class IncrementalUpdate {
public:
    // The first call stores the activation date under `id`, for good.
    static bool IsActive(const std::string& id, int days);
    // The device's place among `index` days.
    static int GetSeedIdx(int index);
};

}  // namespace Tarnwell
