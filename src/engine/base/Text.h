// Numbers to text and back, and everyday text operations. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// "True" or "False".
std::string FromBool(bool value);
// The shortest text that reads back as the same number: "0.1", "3", "1E+20".
std::string FromFloat(float value);
std::string FromDouble(double value);
// "1,234", and with decimals "1,234.50".
std::string Grouped(std::int64_t value);
std::string Grouped(double value, int decimals);

// The whole text must be the number; surrounding white space and a leading '+' are allowed.
std::optional<int> ToInt(std::string_view text);
std::optional<std::int64_t> ToInt64(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

// Malformed UTF-8 reads as U+FFFD.
std::u32string Decode(std::string_view utf8);

}  // namespace engine::text
