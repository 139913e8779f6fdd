#pragma once

#include "data/records/ContextHolder.h"
#include "data/records/UserDataRecord.h"

namespace Data {

// The holder of the one record that belongs to the player rather than to a level.
struct UserData final : ContextHolder<UserDataRecord> {
    static auto JsonFields() { return std::tuple{JsonField("key", &UserData::key)}; }
};

}  // namespace Data
