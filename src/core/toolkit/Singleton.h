#pragma once

// Base of a plain class that has one instance, made on first use and kept for the whole run.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};
