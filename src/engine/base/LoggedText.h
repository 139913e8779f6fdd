// Text from outside the program (a client's request, a stored setting, a file), made safe to write into the log:
// every control character is written as an escape, so that a line break in it cannot start a forged line and a NUL
// never reaches the file, and so is every byte that is not part of well-formed UTF-8. Other characters stay as they
// are. Past kMostLoggedBytes the text is cut, at a whole character, and its full length follows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr std::size_t kMostLoggedBytes = 300;

std::string LoggedText(std::string_view text);

}  // namespace engine
