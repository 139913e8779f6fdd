// The HTTP side of the agent, and the only place that knows the HTTP library. It answers one request at a time with
// the text that the handler gives, always with status 200, in chunks of 1000 bytes.
//
// A request has kTimeoutSeconds from its accept to its last byte, however slowly it drips in, and kMostHeadBytes for
// its request line and headers; a client that misses either is dropped without a reply, so that it holds up nobody
// for longer. One whose body is too large, or that sends something other than HTTP, gets an error reply.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Qorx {

class HttpListener {
public:
    struct Reply {
        std::string text;
        bool isJson = true;
    };
    // Given the raw path with its query, and the body. Runs on a thread of the listener, one call at a time.
    using Handler = std::function<Reply(const std::string& target, const std::string& body)>;
    // Given the reply to a request that the listener refused by itself (malformed, too large).
    using Refusal = std::function<std::string()>;

    static constexpr std::size_t kSliceBytes = 1000;
    static constexpr std::size_t kMostBodyBytes = 1 << 20;
    static constexpr std::size_t kMostHeadBytes = 64 << 10;
    static constexpr int kTimeoutSeconds = 5;

    HttpListener(Handler handler, Refusal refusal);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // "0.0.0.0" is every interface. Throws engine::Error with the reason when the port cannot be had.
    void Bind(const std::string& host, int port);
    // Serves until Stop(); blocks, so it runs on a thread of its own.
    void Run();
    // Ends Run() once the requests in progress have been answered.
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Qorx
