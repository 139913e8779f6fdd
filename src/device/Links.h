// Hands web and mail addresses to other programs.
#pragma once

#include <string>

namespace device {

class Links {
public:
    virtual ~Links() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace device
