// For the formats that count or escape UTF-16 units.
#pragma once

#include <string>
#include <string_view>

// Whatever is malformed becomes U+FFFD.
namespace Utf16 {

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view units);

}  // namespace Utf16
