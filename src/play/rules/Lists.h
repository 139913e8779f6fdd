#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

// What the rules keep doing with their short lists.

template <class T, class Item>
bool Holds(const std::vector<T>& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Answers whether the item was new.
template <class T, class Item>
bool AddOnce(std::vector<T>& list, const Item& item) {
    if (Holds(list, item)) return false;
    list.push_back(item);
    return true;
}

// These two draw with equal chances, from a list that is not empty.
template <class List>
auto RandomEntry(const List& list) {
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T TakeRandomEntry(std::vector<T>& list) {
    const auto drawn = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
    T entry = *drawn;
    list.erase(drawn);
    return entry;
}
