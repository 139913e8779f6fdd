#pragma once

#include <string>
#include <string_view>

// The MD5 digest as 32 lowercase hexadecimal digits. For names and checksums, not for security.
std::string Md5(std::string_view bytes);
