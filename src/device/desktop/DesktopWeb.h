#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "device/Web.h"

namespace device {

// Real GETs on worker threads, with TLS, redirects, a time-out and a size limit. Requests beyond a few at a time wait
// their turn. Destroying it abandons whatever is under way.
class DesktopWeb : public Web {
public:
    struct Limits {
        std::chrono::milliseconds timeout{20'000};  // For a whole request, redirects included.
        std::size_t maxBytes = 32 << 20;
    };

    explicit DesktopWeb(Limits limits);
    ~DesktopWeb() override;

    std::shared_ptr<const WebRequest> Get(const std::string& url) override;

    // Once a frame: hands over what has finished and starts what waits.
    void Update();

    // How many requests were made in this run.
    int RequestCount() const { return requestCount; }

private:
    class Transfer;

    Limits limits;
    std::vector<std::unique_ptr<Transfer>> transfers;
    int requestCount = 0;
};

}  // namespace device
