/*
 * Answers whether a level is cleared, and reads and saves the user record in the shared data root.
 */
#include "meta/Progress.h"

#include "data/DataContainer.h"

namespace Progress {

bool IsCleared(Gate gate) {
    const auto root = Root::Data();
    if (!root || gate.package >= std::ssize(root->packages)) return false;
    const auto& levels = root->packages[gate.package]->levels;
    return gate.level < std::ssize(levels) && levels[gate.level]->record().isClear;
}

// Unlike IsCleared, this and SaveUser need the data root to exist.
Data::UserDataRecord& User() {
    return Root::Data()->userdata->record();
}

void SaveUser() {
    Root::Data()->userdata->SaveContext();
}

}  // namespace Progress
