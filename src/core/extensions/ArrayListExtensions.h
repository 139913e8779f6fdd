#pragma once

#include <vector>

#include "engine/base/Value.h"

// Turns an untyped list into a typed one.
class ArrayListExtensions {
public:
    // Throws at an element of another type.
    template <class T>
    static std::vector<T> ToList(const engine::Value::Array& arrayList) {
        std::vector<T> list;
        list.reserve(arrayList.size());
        for (const engine::Value& element : arrayList) list.push_back(element.As<T>());
        return list;
    }
};
