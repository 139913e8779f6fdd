#pragma once

#include <optional>

#include "data/records/ContextHolderBase.h"

// A data object that owns a progress record, stored as compact JSON under its key. Change the fields of `record()`,
// then call `SaveContext()`.
template <class T>
class ContextHolder : public ContextHolderBase {
public:
    using Record = T;

    // Read from the store on first use; a missing or corrupt text gives a new record, and a corrupt one is kept under
    // the key with ".unreadable" appended.
    T& record() {
        if (!loadedRecord) LoadContext();
        return *loadedRecord;
    }
    // Reading on demand changes nothing that a caller can see.
    const T& record() const { return const_cast<ContextHolder*>(this)->record(); }

    bool LoadContext() final;
    void SaveContext() final;

private:
    void KeepAside(const std::string& stored) const;

    mutable std::optional<T> loadedRecord;
};
