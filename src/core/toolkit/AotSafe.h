#pragma once

#include <functional>
#include <stdexcept>

#include "engine/base/Value.h"

// Walks a sequence whose type is only known at run time.
class AotSafe {
public:
    // Does nothing for an empty Value. Throws when it is no array, and at an element that is no T.
    template <class T>
    static void ForEach(const engine::Value& enumerable, const std::function<void(T)>& action) {
        if (enumerable.IsNothing()) return;
        const auto elements = enumerable.Try<engine::Value::Array>();
        if (!elements) {
            throw std::invalid_argument("Object does not implement IEnumerable interface\nParameter name: enumerable");
        }
        for (const engine::Value& element : *elements) action(element.As<T>());
    }
};
