// Logs every address, and hands http, https and mailto ones to the desktop's opener.
#pragma once

#include "device/Links.h"

namespace device {

class DesktopLinks : public Links {
public:
    // A program on the PATH that takes the address as its one argument; empty to only log.
    explicit DesktopLinks(std::string opener) : opener(std::move(opener)) {}

    void Open(const std::string& url) override;

private:
    std::string opener;
};

}  // namespace device
