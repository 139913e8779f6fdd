#pragma once

#include <string>
#include <string_view>

// Form-style URL escaping: a blank is "+", and a reserved or non-ASCII byte is "%" and two lower-case hex digits.
namespace Url {

std::string Escape(std::string_view text);
// A "%" that two hex digits do not follow stands for itself.
std::string Unescape(std::string_view text);

}  // namespace Url
