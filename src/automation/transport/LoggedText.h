// Text that came from a client, made safe to write into the log: every control character is written as an escape, so
// that a line break in a class name cannot start a forged line and a NUL never reaches the file. Printable text, and
// every other character, stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace Qorx {

std::string LoggedText(std::string_view text);

}  // namespace Qorx
