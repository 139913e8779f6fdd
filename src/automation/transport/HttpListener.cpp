#include "automation/transport/HttpListener.h"

#include <httplib.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/base/Error.h"

namespace Qorx {
namespace {

// Threads that read requests; answering them is one at a time. A few silent clients do not stop the others.
constexpr std::size_t kReaders = 4;
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kTextType = "text/plain; charset=utf-8";
// How long stopping waits for replies that are being written; a client that reads slowly is not waited for.
constexpr auto kMostDrainTime = std::chrono::seconds(2);

}  // namespace

struct HttpListener::Impl {
    httplib::Server server;
    Handler handler;
    Refusal refusal;
    std::mutex oneAtATime;
    // Requests whose replies have not been written out yet. The library drops a chunked reply once it is stopped.
    std::mutex flightLock;
    std::condition_variable landed;
    int inFlight = 0;
    // The library ignores a stop that comes before it has begun to listen, so the two sides tell each other.
    std::atomic<bool> isStopRequested = false;
    std::atomic<bool> hasRunBegun = false;
    std::atomic<bool> hasRunEnded = false;
};

namespace {

// Counts a request from the moment its handler begins until its reply has been written.
class Flight {
public:
    explicit Flight(HttpListener::Impl& impl) : impl(impl) {
        const std::lock_guard lock(impl.flightLock);
        ++impl.inFlight;
    }
    ~Flight() {
        {
            const std::lock_guard lock(impl.flightLock);
            --impl.inFlight;
        }
        impl.landed.notify_all();
    }
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;

private:
    HttpListener::Impl& impl;
};

}  // namespace

HttpListener::HttpListener(Handler handler, Refusal refusal) : impl(std::make_unique<Impl>()) {
    impl->handler = std::move(handler);
    impl->refusal = std::move(refusal);
    httplib::Server& server = impl->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kReaders); };
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(kTimeoutSeconds, 0);
    server.set_write_timeout(kTimeoutSeconds, 0);
    server.set_payload_max_length(kMostBodyBytes);

    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        auto flight = std::make_shared<Flight>(*impl);
        Reply reply;
        {
            const std::lock_guard lock(impl->oneAtATime);
            reply = impl->handler(request.target, request.body);
        }
        auto text = std::make_shared<std::string>(std::move(reply.text));
        response.status = 200;
        response.set_chunked_content_provider(
            reply.isJson ? kJsonType : kTextType, [text, flight](std::size_t offset, httplib::DataSink& sink) {
                if (offset < text->size()) {
                    const std::size_t size = std::min(kSliceBytes, text->size() - offset);
                    return sink.write(text->data() + offset, size);
                }
                sink.done();
                return true;
            });
    };
    const std::string everything = ".*";
    server.Get(everything, answer);
    server.Post(everything, answer);
    server.Put(everything, answer);
    server.Patch(everything, answer);
    server.Delete(everything, answer);
    server.Options(everything, answer);
    server.set_error_handler([this](const httplib::Request&, httplib::Response& response) {
        response.status = 200;
        response.set_content(impl->refusal(), kJsonType);
    });
}

HttpListener::~HttpListener() {
    Stop();
}

void HttpListener::Bind(const std::string& host, int port) {
    if (!impl->server.bind_to_port(host, port)) {
        throw engine::Error(fmt::format("Cannot listen on {}:{}: {}", host, port, std::strerror(errno)));
    }
}

void HttpListener::Run() {
    impl->hasRunBegun = true;
    if (!impl->isStopRequested) impl->server.listen_after_bind();
    impl->hasRunEnded = true;
}

void HttpListener::Stop() {
    {
        std::unique_lock lock(impl->flightLock);
        impl->landed.wait_for(lock, kMostDrainTime, [this] { return impl->inFlight == 0; });
    }
    impl->isStopRequested = true;
    if (impl->hasRunBegun) {
        while (!impl->server.is_running() && !impl->hasRunEnded) std::this_thread::yield();
    }
    impl->server.stop();
}

}  // namespace Qorx
