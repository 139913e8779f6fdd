#include "automation/transport/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cerrno>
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
// How often a wait for a client looks whether the listener is stopping.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

using SteadyClock = std::chrono::steady_clock;

// When the connection that this reader thread is about to serve was accepted.
thread_local SteadyClock::time_point acceptedAt;

// The library's pool of reader threads, which also tells each task when its connection was accepted: the library
// hands over a connection as soon as it has accepted it.
class ReaderPool final : public httplib::ThreadPool {
public:
    using ThreadPool::ThreadPool;
    void enqueue(std::function<void()> task) override {
        ThreadPool::enqueue([task = std::move(task), accepted = SteadyClock::now()] {
            acceptedAt = accepted;
            task();
        });
    }
};

// One connection, as the library reads and writes it, that gives up on the client at the request's deadline or once
// its head has grown too large. A dropped connection neither reads nor writes any more, so no reply goes out.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(int socket, SteadyClock::time_point deadline, const std::atomic<bool>& isStopping)
        : socket_(socket), deadline(deadline), isStopping(isStopping) {}

    bool is_readable() const override { return start < end || Wait(POLLIN, deadline); }
    bool is_writable() const override {
        return !isDropped && Wait(POLLOUT, SteadyClock::now() + std::chrono::seconds(HttpListener::kTimeoutSeconds));
    }

    ssize_t read(char* into, std::size_t size) override {
        if (isDropped) return -1;
        if (start == end) {
            if (!Wait(POLLIN, deadline)) return Drop();
            const ssize_t count = ::recv(socket_, buffer.data(), buffer.size(), 0);
            if (count <= 0) return count;
            start = 0;
            end = static_cast<std::size_t>(count);
        }
        std::size_t count = std::min(size, end - start);
        if (!isHeadRead) {
            count = HeadBytes(count);
            headBytes += count;
            if (!isHeadRead && headBytes > HttpListener::kMostHeadBytes) return Drop();
        }
        std::memcpy(into, buffer.data() + start, count);
        start += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, std::size_t size) override {
        if (!is_writable()) return -1;
        return ::send(socket_, from, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    ssize_t Drop() {
        isDropped = true;
        return -1;
    }

    // Of the next `count` buffered bytes, those up to and including the blank line that ends the head.
    std::size_t HeadBytes(std::size_t count) {
        for (std::size_t at = 0; at < count; ++at) {
            const char c = buffer[start + at];
            if (c == '\n') {
                if (lineLength == 0 && hasLine) {
                    isHeadRead = true;
                    return at + 1;
                }
                hasLine = hasLine || lineLength > 0;
                lineLength = 0;
            } else if (c != '\r') {
                ++lineLength;
            }
        }
        return count;
    }

    // Whether the socket is ready before `until`; false too once the listener is stopping. What has come in already
    // counts even past `until`: a request that was sent in time may have waited for a reader behind a long job.
    bool Wait(short events, SteadyClock::time_point until) const {
        for (;;) {
            if (isStopping) return false;
            const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now()),
                                       std::chrono::milliseconds(0));
            pollfd wanted{socket_, events, 0};
            const int ready = ::poll(&wanted, 1, static_cast<int>(std::min(left, kStopCheck).count()));
            if (ready > 0) return true;
            if ((ready < 0 && errno != EINTR) || left.count() == 0) return false;
        }
    }

    template <class Query>
    void Address(Query query, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip.clear();
        port = 0;
        if (query(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
            port = ntohs(v6.sin6_port);
        }
        ip = text.data();
    }

    int socket_;
    SteadyClock::time_point deadline;
    const std::atomic<bool>& isStopping;
    std::array<char, 4096> buffer{};
    std::size_t start = 0;
    std::size_t end = 0;
    // What has been read of the head, and of its current line.
    std::size_t headBytes = 0;
    std::size_t lineLength = 0;
    bool hasLine = false;
    bool isHeadRead = false;
    bool isDropped = false;
};

// The library's server, reading each connection through a GuardedStream, for one request.
class GuardedServer final : public httplib::Server {
public:
    std::atomic<bool> isStopping = false;

private:
    bool process_and_close_socket(socket_t socket) override {
        bool isAnswered = false;
        if (svr_sock_ != INVALID_SOCKET) {
            GuardedStream stream(socket, acceptedAt + std::chrono::seconds(HttpListener::kTimeoutSeconds), isStopping);
            bool isClosed = false;
            isAnswered = process_request(stream, true, isClosed, nullptr);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isAnswered;
    }
};

}  // namespace

struct HttpListener::Impl {
    GuardedServer server;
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
    server.new_task_queue = [] { return new ReaderPool(kReaders); };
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
    impl->server.isStopping = true;
    if (impl->hasRunBegun) {
        while (!impl->server.is_running() && !impl->hasRunEnded) std::this_thread::yield();
    }
    impl->server.stop();
}

}  // namespace Qorx
