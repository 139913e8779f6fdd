// The agent's reader of HTTP requests, fed the same bytes at once and in pieces of the sizes that the first byte picks:
// it holds no more than its limits allow, takes no byte after the end of a request, asks for a body only once a whole
// HTTP/1.1 head has been taken, and a request that it reads whole at once it reads the same in pieces.
#include "Fuzzing.h"
#include "automation/transport/IncomingRequest.h"

namespace {

using Qorx::IncomingRequest;

constexpr IncomingRequest::Limits kLimits{.mostHead = 512, .mostLine = 128, .mostBody = 1024, .mostBytes = 4096};

struct Read {
    IncomingRequest request{kLimits, [](std::string_view host) { return host == "127.0.0.1:14813"; }};
    std::size_t used = 0;
};

void Feed(Read& read, std::string_view bytes, std::size_t step) {
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        const std::string_view piece = bytes.substr(at, step);
        const bool wasReading = read.request.State() == IncomingRequest::Progress::Reading;
        std::size_t taken = 0;
        read.request.Take(piece, taken);
        Require(taken <= piece.size(), "took more than it was given");
        Require(wasReading || taken == 0, "took bytes after the end");
        read.used += taken;
        Require(read.request.Held() <= kLimits.mostHead + kLimits.mostBody, "held more than its limits");
        Require(read.request.Body().size() <= kLimits.mostBody, "a body over its limit");
        if (read.request.TakeContinue()) {
            Require(read.request.IsHeadRead() && read.request.IsHttp11(),
                    "asked for its body before its head was whole");
        }
    }
    read.request.End();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t step = data[0] % 16 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Read whole;
    Feed(whole, bytes, bytes.size() + 1);
    Read pieces;
    Feed(pieces, bytes, step);
    if (whole.request.State() == IncomingRequest::Progress::Complete) {
        Require(pieces.request.State() == IncomingRequest::Progress::Complete, "read whole at once, not in pieces");
        Require(pieces.used == whole.used, "a request of another length in pieces");
        Require(pieces.request.Body() == whole.request.Body(), "another body in pieces");
        Require(pieces.request.Target() == whole.request.Target(), "another target in pieces");
    }
    return 0;
}
