#pragma once

#include <string>
#include <string_view>

// Base64 in the standard alphabet, padded with "=".
namespace Base64 {

std::string Encode(std::string_view bytes);

// Ignores white space; throws `std::invalid_argument` on anything else that is not Base64.
std::string Decode(std::string text);

}  // namespace Base64
