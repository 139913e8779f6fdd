#pragma once

#include <stdexcept>
#include <string>

// A text that is not JSON, or whose values do not fit the type being read.
class JsonDeserializationException : public std::runtime_error {
public:
    explicit JsonDeserializationException(const std::string& message, int line = 1, int column = 1)
        : std::runtime_error(message), line(line), column(column) {}

    // Where a syntax error stopped the reader, counted from 1.
    int line;
    int column;
};
