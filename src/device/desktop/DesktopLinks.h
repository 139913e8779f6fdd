// Logs every address, and hands http, https and mailto ones to the desktop's opener. An address that nothing here
// can open (another scheme, an opener that cannot start or that gives up on it) is named in an alert, so a tap
// on a link never does nothing.
#pragma once

#include <memory>
#include <mutex>

#include "device/Alerts.h"
#include "device/Links.h"

namespace device {

class DesktopLinks : public Links {
public:
    // `opener` is a program on the PATH that takes the address as its one argument; empty to only log the addresses
    // that it would be given. `alerts` outlives this.
    DesktopLinks(std::string opener, Alerts& alerts);
    ~DesktopLinks() override;

    void Open(const std::string& url) override;

private:
    // Shared with the threads that wait for the opener, which may finish after the game.
    struct Watch {
        std::mutex mutex;
        bool isOpen = true;
    };

    void ShowUnopened(const std::string& url);

    std::string opener;
    Alerts& alerts;
    std::shared_ptr<Watch> watch = std::make_shared<Watch>();
};

}  // namespace device
