#include "app/ErrorLine.h"

#include <fmt/format.h>

#include <cstdio>

void PrintErrorLine(std::string_view text) noexcept {
    try {
        fmt::print(stderr, "lumora: {}\n", text);
    } catch (...) {
        // Standard error was the last way to tell anybody.
    }
}
