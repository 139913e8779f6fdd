/*
 * Adds up the packages' own counts on each call.
 */
#include "data/levels/Root.h"

namespace Data {

int Root::StarCount() const {
    int stars = 0;
    for (const PackagePtr& package : packages) {
        // Stops rather than skips: an unlocked package after a locked one adds nothing.
        if (package->record().locked) break;
        stars += package->StarCount();
    }
    return stars;
}

int Root::PerfectStarCount() const {
    int count = 0;
    for (const PackagePtr& package : packages) count += package->PerfectStarCount();
    return count;
}

}  // namespace Data
