#pragma once

#include "core/pool/TWRecycler.h"

// A Ref to one use of a pooled object: it also reads as null once the pool has handed the object to somebody else.
// Hold one across a wait, so that a late step cannot move or give back what is no longer yours.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(T& item) : Lease(&item) {}
    Lease(T* item) : item(item), handOut(item ? item->HandOutCount() : 0) {}
    Lease(const Ref<T>& item) : Lease(item.Get()) {}

    T* Get() const { return item && item->HandOutCount() == handOut ? item.Get() : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Get()) engine::ThrowNullRef();
        return item;
    }
    T& operator*() const { return *operator->(); }

private:
    Ref<T> item;
    int handOut = 0;
};
