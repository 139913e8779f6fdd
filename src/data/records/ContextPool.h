#pragma once

#include <cstdint>

class ContextHolderBase;

// Every living holder of a progress record made since the last reset, in construction order.
class ContextPool {
public:
    // Returns the ticket with which the holder leaves the pool when it dies.
    static std::uint64_t Add(ContextHolderBase& holder);
    static void Remove(std::uint64_t ticket);
    // Forgets the holders; they keep their records.
    static void Reset();
    static void LoadAllContext();
    static void SaveAllContext();
};

// The pool as the level loaders see it.
class ContextPoolAdapter {
public:
    static void Reset() { ContextPool::Reset(); }
    static void LoadAllContext() { ContextPool::LoadAllContext(); }
    static void SaveAllContext() { ContextPool::SaveAllContext(); }
};
