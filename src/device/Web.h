#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace device {

// One GET. Its fields change on the main thread only, all at once, in a later frame than the one that sent it.
struct WebRequest {
    std::string url;
    bool isDone = false;
    std::string error;  // Empty on success. An HTTP status of 400 or more is an error too.
    std::string body;   // Whatever was received, also with an error status.
};

// True for the only kind of address that is ever fetched or streamed.
inline bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The web request facility.
class Web {
public:
    virtual ~Web() = default;

    // The request runs to its end whether or not the caller keeps it.
    virtual std::shared_ptr<const WebRequest> Get(const std::string& url) = 0;
};

}  // namespace device
