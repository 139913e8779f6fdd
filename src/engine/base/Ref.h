// A non-owning pointer that reads as null once its target is destroyed. It converts to a plain pointer, and using a
// null one throws. T may be only declared where a Ref is stored and read, and may be an interface of an Object.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

[[noreturn]] void ThrowNullRef();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : target(object) {
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
        }
        if (base) {
            slot = base->slot;
            id = base->id;
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return Object::IsAlive(slot, id) ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Object::IsAlive(slot, id)) ThrowNullRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

    // True when it once had a target, and that is gone.
    bool IsExpired() const { return id != 0 && !Get(); }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    int id = 0;
};

}  // namespace engine
