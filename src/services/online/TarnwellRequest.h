// GETs from the studio's servers. The callback is called once, with an empty text for any failure.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/Web.h"

namespace Tarnwell {

class TarnwellRequest {
public:
    using Callback = std::function<void(const std::string&)>;

    // Without a callback the request still runs, and the result is null. The first deciphers the reply.
    static std::shared_ptr<const device::WebRequest> GET(const std::string& url, Callback callback);
    static std::shared_ptr<const device::WebRequest> GET_Plain(const std::string& url, Callback callback);
};

}  // namespace Tarnwell
