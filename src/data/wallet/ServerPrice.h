#pragma once

#include <string>

namespace Tarnwell {

// The price to show for a product of the catalogue.
class ServerPrice {
public:
    // The store's own price text once it is known, else the catalogue's; empty for an unknown id.
    static std::string GetItemPrice(const std::string& id);
};

}  // namespace Tarnwell
