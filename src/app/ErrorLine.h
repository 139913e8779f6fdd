// A line for whoever started the game, on standard error, where the log is not open or no longer serves: a refused
// option, a start-up that failed.
#pragma once

#include <string_view>

// Prints "lumora: " and the text as one line. Never throws: on a full or closed standard error the line is lost, and
// the caller still ends with its own exit status.
void PrintErrorLine(std::string_view text) noexcept;
