#pragma once

#include "engine/Vocabulary.h"

enum class RECYCLE_STATE {
    ABANDONED,  // Given back; free after the next recycle pass.
    PREPARED,   // Free, as long as it is also switched off.
    OCCUPIED,   // Handed out.
};

// The component that every pooled object carries on its root, itself or as a base class.
class TWRecycler : public Component {
public:
    RECYCLE_STATE State() const { return recycleState; }
    void SetState(RECYCLE_STATE value) {
        if (value == RECYCLE_STATE::OCCUPIED) ++handOutCount;
        recycleState = value;
    }
    // How often the object has been handed out, which tells one use of it from the next. See Lease.
    int HandOutCount() const { return handOutCount; }

    virtual bool IsRecycleable() const { return !Owner().IsActiveSelf(); }
    virtual void Release() { Owner().SetActive(false); }
    virtual void Reset() { Owner().SetActive(true); }
    bool IsPrepared() const { return recycleState == RECYCLE_STATE::PREPARED && IsRecycleable(); }

private:
    RECYCLE_STATE recycleState = RECYCLE_STATE::PREPARED;
    int handOutCount = 0;
};
