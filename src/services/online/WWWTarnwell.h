// The form in which parameters travel to the studio's servers.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tarnwell {

class WWWTarnwell {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // "key=value&key=value", enciphered, then URL-escaped.
    static std::string GetParametar(const Parameters& table);
};

}  // namespace Tarnwell
