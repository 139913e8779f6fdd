// The base of everything that a Ref can point at: nodes, components and any plain class that wants its
// subscriptions and tweens to end with it. Ids are positive and never used twice in a run. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int Id() const { return id; }

protected:
    // From here on every Ref to this object reads as null.
    void Expire();

private:
    template <class T>
    friend class Ref;

    // Each live object holds a slot that names its id; a Ref is valid while its slot still names the id it knows.
    static bool IsAlive(std::uint32_t slot, int id) { return id != 0 && slots[slot] == id; }
    static inline int* slots = nullptr;

    std::uint32_t slot;
    int id;
};

}  // namespace engine
