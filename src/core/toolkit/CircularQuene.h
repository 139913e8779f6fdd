#pragma once

#include <deque>
#include <stdexcept>
#include <utility>

// A list that forgets its oldest element when it outgrows `MaxCount`. Index 0 is the oldest.
template <class T>
class CircularQuene {
public:
    explicit CircularQuene(int maxCount) : count(maxCount) {}

    int MaxCount() const { return count; }
    // Removes nothing by itself, and each later `Add` drops at most one element.
    void SetMaxCount(int maxCount) { count = maxCount; }

    void Add(T variable) {
        items.push_back(std::move(variable));
        if (Count() > count) items.pop_front();
    }

    // Takes the newest element. Throws when there is none.
    T Pop() {
        if (items.empty()) throw std::out_of_range("CircularQuene.Pop on an empty list");
        T newest = std::move(items.back());
        items.pop_back();
        return newest;
    }

    int Count() const { return static_cast<int>(items.size()); }
    void Clear() { items.clear(); }
    T& operator[](int index) { return items.at(index); }
    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::deque<T> items;
    int count;
};
