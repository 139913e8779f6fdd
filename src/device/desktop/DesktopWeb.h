#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "device/Web.h"
#include "engine/base/Object.h"

namespace device {

// Real GETs on worker threads, with TLS, redirects, a time-out and a size limit. Requests beyond a few at a time wait
// their turn. All fail while the device is offline or its failures name "web". Destroying it abandons
// whatever is under way.
class DesktopWeb : public Web, public engine::Object {
public:
    struct Limits {
        std::chrono::milliseconds timeout{20'000};  // For a whole request, redirects included.
        std::size_t maxBytes = 32 << 20;
    };

    explicit DesktopWeb(Limits limits);
    ~DesktopWeb() override;

    std::shared_ptr<const WebRequest> Get(const std::string& url) override;

    // How many requests were made in this run.
    int RequestCount() const { return requestCount; }

private:
    class Transfer;

    // Once a frame while there are transfers: hands over what has finished and starts what waits.
    void Update();

    Limits limits;
    std::vector<std::unique_ptr<Transfer>> transfers;
    int requestCount = 0;
};

}  // namespace device
