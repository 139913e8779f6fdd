// What CallStatic and the driver may call: an explicit table of the game's own queries, by class and method name.
// Nothing in it touches files, processes or the environment. Arguments are the texts of "p1", "p2", ...
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Qorx {

class StaticCalls {
public:
    using Arguments = std::vector<std::optional<std::string>>;
    // The text of the result; none when the method returns nothing.
    using Call = std::function<std::optional<std::string>(const Arguments&)>;
    struct Method {
        int parameterCount = 0;
        Call call;
    };

    // By full class name, "Tarnwell.Wallet", then method name.
    static const std::map<std::string, std::map<std::string, Method>, std::less<>>& Table();
};

}  // namespace Qorx
