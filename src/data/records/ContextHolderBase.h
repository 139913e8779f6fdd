#pragma once

#include <cstdint>
#include <string>

#include "data/json/JsonField.h"

// What every owner of a progress record has, whatever the record's type: its store key and its place in ContextPool.
class ContextHolderBase : public JsonContextHolder {
public:
    ContextHolderBase();
    ContextHolderBase(const ContextHolderBase& other);
    ContextHolderBase& operator=(const ContextHolderBase& other);
    virtual ~ContextHolderBase();

    // Reads the record again. False only when nothing is stored under the key.
    virtual bool LoadContext() = 0;
    // Writes the record, if it was ever read, without flushing the store.
    virtual void SaveContext() = 0;

    std::string key;

private:
    std::uint64_t poolTicket;
};
