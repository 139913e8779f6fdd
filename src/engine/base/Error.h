// What the engine throws on misuse (a null Ref, a Value of another type). It remembers where it was thrown.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    const std::string& Trace() const { return trace; }

private:
    std::string trace;
};

// The calling functions, innermost first, one to a line.
std::string StackTrace();

// The readable form of a typeid name, such as "engine::Sprite".
std::string Demangle(const char* name);

}  // namespace engine
