// What the engine throws on misuse (a null Ref, a Value of another type). It remembers where it was thrown.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    const std::string& Trace() const { return trace; }
    // The whole message; what() ends at the first NUL that it holds.
    const std::string& Message() const { return message; }

private:
    std::string message;
    std::string trace;
};

// The message of any exception, whole when it is an Error.
std::string MessageOf(const std::exception& failure);

// The calling functions, innermost first, one to a line.
std::string StackTrace();

// The readable form of a typeid name, such as "engine::Sprite".
std::string Demangle(const char* name);

}  // namespace engine
