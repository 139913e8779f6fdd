#include "automation/transport/HttpListener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "automation/transport/IncomingRequest.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/LoggedText.h"
#include "engine/base/Text.h"

namespace Qorx {
namespace {

namespace text = engine::text;
using engine::LoggedText;
using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kTextType = "text/plain; charset=utf-8";
// How long stopping waits for replies that are being made or written; a client that reads slowly is not waited for.
constexpr auto kMostDrainTime = std::chrono::seconds(2);
// How long accepting rests when the process has no descriptor left, so that the loop does not spin.
constexpr auto kAcceptRest = Milliseconds(100);
// The longest that the loop sleeps when nothing happens; only a bound, every event wakes it.
constexpr auto kMostSleep = Milliseconds(1000);
constexpr std::size_t kReadBytes = 64 << 10;
constexpr int kDefaultPort = 80;
// How long a new connection may send nothing before it is the first to give way to another: a client's request may
// come a little after its connect, the more so on a busy machine, and a crowd of idle ones is still let go of quickly.
constexpr auto kIdleGrace = Milliseconds(20);
// The status of the refusal that a request gets when the agent has no room for it.
constexpr std::string_view kBusy = "503 Service Unavailable";
// How long a client that is told so has at least to read it.
constexpr auto kRefusalTime = std::chrono::seconds(1);

std::string SocketAddress(int socket, int (*query)(int, sockaddr*, socklen_t*)) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text.data(), text.size());
    }
    return text.data();
}

int SocketPort(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

std::string Head(std::string_view status, std::string_view type, std::string_view framing) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\n{}\r\nConnection: close\r\n\r\n", status, type, framing);
}

// The whole of a reply on the wire. To HTTP/1.1 its text goes in slices, each a chunk of its own; an HTTP/1.0 client
// knows no chunks, so it gets the text whole, after its length.
std::string ReplyBytes(const HttpListener::Reply& reply, bool isHeadOnly, bool isChunked) {
    const std::string_view type = reply.isJson ? kJsonType : kTextType;
    if (!isChunked) {
        std::string out = Head("200 OK", type, fmt::format("Content-Length: {}", reply.text.size()));
        return isHeadOnly ? out : out + reply.text;
    }
    std::string out = Head("200 OK", type, "Transfer-Encoding: chunked");
    if (isHeadOnly) return out;
    for (std::size_t at = 0; at < reply.text.size(); at += HttpListener::kSliceBytes) {
        const std::size_t size = std::min(HttpListener::kSliceBytes, reply.text.size() - at);
        out += fmt::format("{:x}\r\n", size);
        out.append(reply.text, at, size);
        out += "\r\n";
    }
    return out + "0\r\n\r\n";
}

std::string RefusalBytes(const std::string& text, std::string_view status) {
    return Head(status, kJsonType, fmt::format("Content-Length: {}", text.size())) + text;
}

struct Connection {
    enum class Phase {
        // Its request is coming in.
        Reading,
        // Its request is whole and waits for the handler, or is with it; its own time stands still meanwhile.
        Waiting,
        // Its reply goes out; then it drains, as below.
        Writing,
        // Its refusal goes out, or its reply has gone out, and what it still sends is read and thrown away until it
        // closes, so that it gets to see all of it: a socket closed with bytes unread resets the connection, and the
        // reset throws away what the client had not read yet.
        Draining,
    };

    Connection(int socket, IncomingRequest::Limits limits, std::function<bool(std::string_view)> isOwnHost)
        : socket(socket), request(limits, std::move(isOwnHost)) {}

    bool IsIdle() const { return phase == Phase::Reading && request.Bytes() == 0; }
    // Whether it waits for room for its body, which is the listener's slowness and not the client's.
    bool WaitsForRoom() const { return phase == Phase::Reading && request.IsHeadRead() && !hasRoom; }

    int socket;
    SteadyClock::time_point accepted;
    SteadyClock::time_point deadline;
    // What was left of its time when it began to wait.
    SteadyClock::duration left{};
    IncomingRequest request;
    Phase phase = Phase::Reading;
    // What is to go out, of which `sent` bytes have; let go of once all of it has.
    std::string out;
    std::size_t sent = 0;
    std::size_t held = 0;
    bool isHeadOnly = false;
    bool isShut = false;
    // Whether its body has been given room in what may be held, the whole of what it may come to, so that it can
    // come whole; until then it is not read on past its head, and its own time stands still from when it was found
    // waiting.
    bool hasRoom = false;
    std::size_t room = 0;
    // Whether what it holds is counted in the small part of the room: it was given room there, or its small body
    // came whole with its head.
    bool isSmall = false;
    // Whether its chunked body came to all of its small room, and so waits for room in the other part.
    bool hasOutgrown = false;
    std::optional<SteadyClock::time_point> roomAsked;
};

// What a body that waits for room asks of the small part: all of it when it names a small length, the small room
// when it is chunked and has not come to that yet, and nothing otherwise.
std::size_t SmallNeed(const Connection& connection) {
    const IncomingRequest& request = connection.request;
    if (request.IsChunked()) return connection.hasOutgrown ? 0 : HttpListener::kMostSmallBody;
    return request.MostBody() <= HttpListener::kMostSmallBody ? request.MostBody() : 0;
}

struct Task {
    std::uint64_t id;
    std::string target;
    std::string body;
};

struct Answer {
    std::uint64_t id;
    HttpListener::Reply reply;
};

}  // namespace

struct HttpListener::Impl {
    Handler handler;
    Refusal refusal;
    int listening = -1;
    int wake = -1;
    std::string host;
    int port = 0;
    std::atomic<bool> isStopping = false;

    // The connections by the order of their accept, so the first is the oldest.
    std::map<std::uint64_t, Connection> connections;
    std::uint64_t nextId = 0;
    std::array<char, kReadBytes> buffer{};
    // Until when accepting rests after the process ran out of descriptors.
    SteadyClock::time_point restUntil{};
    std::optional<SteadyClock::time_point> drainUntil;
    std::vector<pollfd> waits;
    std::vector<std::uint64_t> waitIds;

    std::mutex lock;
    std::condition_variable hasTask;
    std::deque<Task> tasks;
    std::deque<Answer> answers;
    bool isWorkerEnding = false;
    bool isWorkerBusy = false;

    void Loop();
    void Work();
    // Closes what need not wait for the last replies; false once stopping is done.
    bool Drain(SteadyClock::time_point now);
    void GiveRoom();
    // Waits until something can be done, or until the first deadline.
    void Wait(SteadyClock::time_point now);
    void Serve();
    void EndLate();

    // How many are being read, or how many are not: those whose requests wait or are answered, and those that drain.
    std::size_t Count(bool isRead) const;
    // Before a connection leaves the ones being read: when those that are not are at their bound, the oldest that
    // drains gives way.
    void MakeRoomForDone(std::uint64_t id);
    // Whether a connection can be taken on: there is room among those being read, or one can be made.
    bool CanAccept(SteadyClock::time_point now) const;
    // Whether it stopped for want of descriptors.
    bool Accept();
    void Add(int socket);
    // Makes room among the connections being read for a new one, from the one that matters least; false when none
    // can give way just now, and the new one waits in the backlog.
    bool MakeRoom(SteadyClock::time_point now);
    void Read(std::uint64_t id, Connection& connection);
    void Write(Connection& connection);
    void TakeAnswers();
    void Close(std::uint64_t id);
    void Hand(std::uint64_t id, Connection& connection);
    void Refuse(Connection& connection, std::string_view status);
    // Tells the client that the agent has no room for its request.
    void RefuseBusy(Connection& connection);
    bool IsOwnHost(std::string_view value, const std::string& local) const;
    void Signal() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }
};

HttpListener::HttpListener(Handler handler, Refusal refusal) : impl(std::make_unique<Impl>()) {
    impl->handler = std::move(handler);
    impl->refusal = std::move(refusal);
    impl->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (impl->wake < 0)
        throw engine::Error(fmt::format("Cannot make the listener's wake-up: {}", std::strerror(errno)));
}

HttpListener::~HttpListener() {
    Stop();
    for (const auto& [id, connection] : impl->connections) ::close(connection.socket);
    if (impl->listening >= 0) ::close(impl->listening);
    ::close(impl->wake);
}

std::string HttpListener::Address(const std::string& host, int port) {
    return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

void HttpListener::Bind(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int failed = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); failed != 0) {
        throw engine::Error(fmt::format("Cannot listen on {}: {}", Address(host, port), gai_strerror(failed)));
    }
    const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    const bool isBound = socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                         ::bind(socket, found->ai_addr, found->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0;
    const int error = errno;
    freeaddrinfo(found);
    if (!isBound) {
        if (socket >= 0) ::close(socket);
        throw engine::Error(fmt::format("Cannot listen on {}: {}", Address(host, port), std::strerror(error)));
    }
    impl->listening = socket;
    impl->host = text::Lower(host);
    impl->port = SocketPort(socket);
}

void HttpListener::Run() {
    std::thread worker([this] { impl->Work(); });
    impl->Loop();
    {
        const std::lock_guard lock(impl->lock);
        impl->isWorkerEnding = true;
        impl->tasks.clear();
    }
    impl->hasTask.notify_all();
    worker.join();
    for (const auto& [id, connection] : impl->connections) ::close(connection.socket);
    impl->connections.clear();
}

void HttpListener::Stop() {
    impl->isStopping = true;
    impl->Signal();
}

void HttpListener::Impl::Work() {
    for (;;) {
        Task task;
        {
            std::unique_lock guard(lock);
            hasTask.wait(guard, [&] { return isWorkerEnding || !tasks.empty(); });
            if (tasks.empty()) return;
            task = std::move(tasks.front());
            tasks.pop_front();
            isWorkerBusy = true;
        }
        Reply reply;
        try {
            reply = handler(task.target, task.body);
        } catch (const std::exception& failure) {
            engine::Log::Error(LoggedText(engine::MessageOf(failure)));
            reply = {refusal(), true};
        }
        {
            const std::lock_guard guard(lock);
            answers.push_back({task.id, std::move(reply)});
            isWorkerBusy = false;
        }
        Signal();
    }
}

void HttpListener::Impl::Loop() {
    for (;;) {
        if (!Drain(SteadyClock::now())) return;
        GiveRoom();
        Wait(SteadyClock::now());
        Serve();
        TakeAnswers();
        EndLate();
    }
}

bool HttpListener::Impl::Drain(SteadyClock::time_point now) {
    if (isStopping && !drainUntil) {
        // No new connection, and none whose request is not whole yet; those that wait for a reply get it.
        drainUntil = now + kMostDrainTime;
        if (listening >= 0) ::close(listening);
        listening = -1;
        std::vector<std::uint64_t> unfinished;
        for (const auto& [id, connection] : connections) {
            if (connection.phase == Connection::Phase::Reading) unfinished.push_back(id);
        }
        for (const std::uint64_t id : unfinished) Close(id);
    }
    if (!drainUntil) return true;
    bool isBusy = false;
    {
        const std::lock_guard guard(lock);
        isBusy = isWorkerBusy || !tasks.empty() || !answers.empty();
    }
    const bool isWriting = std::ranges::any_of(connections, [](const auto& entry) {
        return entry.second.phase == Connection::Phase::Waiting || entry.second.phase == Connection::Phase::Writing;
    });
    return (isBusy || isWriting) && now < *drainUntil;
}

void HttpListener::Impl::GiveRoom() {
    // A head always has room. A body is given room in the order of the accepts within its part of the room, all that
    // it may come to at once, so that the room is never shared out among bodies of which none can come whole.
    std::size_t small = 0;
    std::size_t large = 0;
    for (const auto& [id, connection] : connections) {
        std::size_t bytes = connection.request.Held();
        if (connection.phase != Connection::Phase::Reading) {
            bytes = connection.held;
        } else if (connection.hasRoom) {
            bytes = std::max(bytes, connection.room);
        }
        (connection.isSmall ? small : large) += bytes;
    }
    const auto now = SteadyClock::now();
    // Each part in turn: the small bodies first, then the others, from the room that the small ones never take.
    for (const bool isSmallPart : {true, false}) {
        std::size_t& held = isSmallPart ? small : large;
        const std::size_t most = isSmallPart ? kSmallRoomBytes : kMostHeldBytes - kSmallRoomBytes;
        bool isFull = false;
        for (auto& [id, connection] : connections) {
            if (!connection.WaitsForRoom() || (SmallNeed(connection) > 0) != isSmallPart) continue;
            const std::size_t room = isSmallPart ? SmallNeed(connection) : connection.request.MostBody();
            // What it already holds is counted in one part or the other, and moves with it into this one.
            const std::size_t bytes = connection.request.Held();
            const std::size_t after = held - (connection.isSmall == isSmallPart ? bytes : 0) + std::max(room, bytes);
            isFull = isFull || after > most;
            if (isFull) {
                if (!connection.roomAsked) connection.roomAsked = now;
                continue;
            }
            if (connection.isSmall != isSmallPart) {
                std::size_t& other = connection.isSmall ? small : large;
                other -= std::min(other, bytes);
            }
            held = after;
            connection.hasRoom = true;
            connection.room = room;
            connection.isSmall = isSmallPart;
            if (connection.roomAsked) connection.deadline += now - *connection.roomAsked;
            connection.roomAsked.reset();
            // Held at once, so that what it holds is what was counted, with no doubling as it grows.
            connection.request.Body().reserve(room);
        }
    }
}

void HttpListener::Impl::Wait(SteadyClock::time_point now) {
    waits.clear();
    waitIds.clear();
    waits.push_back({wake, POLLIN, 0});
    waitIds.push_back(0);
    auto wakeAt = now + kMostSleep;
    if (listening >= 0 && now < restUntil) wakeAt = std::min(wakeAt, restUntil);
    if (listening >= 0 && now >= restUntil && CanAccept(now)) {
        waits.push_back({listening, POLLIN, 0});
        waitIds.push_back(0);
    }
    if (drainUntil) wakeAt = std::min(wakeAt, *drainUntil);
    for (const auto& [id, connection] : connections) {
        short events = 0;
        switch (connection.phase) {
            case Connection::Phase::Reading:
                if (!connection.request.IsHeadRead() || connection.hasRoom) events |= POLLIN;
                // An idle one may be given way once its grace is over.
                if (connection.IsIdle() && now < connection.accepted + kIdleGrace) {
                    wakeAt = std::min(wakeAt, connection.accepted + kIdleGrace);
                }
                [[fallthrough]];
            case Connection::Phase::Writing:
            case Connection::Phase::Draining:
                if (connection.sent < connection.out.size()) events |= POLLOUT;
                if (connection.phase == Connection::Phase::Draining) events |= POLLIN;
                if (!connection.WaitsForRoom()) wakeAt = std::min(wakeAt, connection.deadline);
                break;
            case Connection::Phase::Waiting: break;
        }
        if (events == 0) continue;
        waits.push_back({connection.socket, events, 0});
        waitIds.push_back(id);
    }
    const auto sleep = std::max(std::chrono::ceil<Milliseconds>(wakeAt - now), Milliseconds(0));
    if (::poll(waits.data(), waits.size(), static_cast<int>(sleep.count())) < 0) {
        if (errno != EINTR) {
            engine::Log::Error(fmt::format("Server: Waiting for requests failed: {}", std::strerror(errno)));
            std::this_thread::sleep_for(kAcceptRest);
        }
        for (pollfd& wait : waits) wait.revents = 0;
    }
}

void HttpListener::Impl::Serve() {
    for (std::size_t at = 0; at < waits.size(); ++at) {
        if (waits[at].revents == 0) continue;
        const std::uint64_t id = waitIds[at];
        if (waits[at].fd == wake) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
        } else if (waits[at].fd == listening) {
            if (Accept()) restUntil = SteadyClock::now() + kAcceptRest;
        } else if (const auto found = connections.find(id); found != connections.end()) {
            Connection& connection = found->second;
            if (waits[at].revents & (POLLIN | POLLHUP | POLLERR)) Read(id, connection);
            if (connections.contains(id) && (waits[at].revents & POLLOUT)) Write(connection);
            if (connections.contains(id) && connection.phase == Connection::Phase::Writing &&
                connection.sent == connection.out.size()) {
                Close(id);
            }
        }
    }
}

void HttpListener::Impl::EndLate() {
    const auto now = SteadyClock::now();
    std::vector<std::uint64_t> late;
    for (const auto& [id, connection] : connections) {
        if (connection.phase != Connection::Phase::Waiting && !connection.WaitsForRoom() && now >= connection.deadline)
            late.push_back(id);
    }
    for (const std::uint64_t id : late) Close(id);
}

std::size_t HttpListener::Impl::Count(bool isRead) const {
    return static_cast<std::size_t>(std::ranges::count_if(connections, [isRead](const auto& entry) {
        return (entry.second.phase == Connection::Phase::Reading) == isRead;
    }));
}

bool HttpListener::Impl::CanAccept(SteadyClock::time_point now) const {
    if (Count(true) < kMostConnections) return true;
    return std::ranges::any_of(connections, [now](const auto& entry) {
        const Connection& connection = entry.second;
        return connection.phase == Connection::Phase::Reading &&
               (!connection.IsIdle() || now >= connection.accepted + kIdleGrace);
    });
}

void HttpListener::Impl::MakeRoomForDone(std::uint64_t id) {
    if (Count(false) < kMostWhole) return;
    // The oldest that has had its reply or refusal has had the longest to read it.
    const auto oldest = std::ranges::find_if(connections, [id](const auto& entry) {
        return entry.first != id && entry.second.phase == Connection::Phase::Draining;
    });
    if (oldest != connections.end()) Close(oldest->first);
}

bool HttpListener::Impl::Accept() {
    for (;;) {
        const auto now = SteadyClock::now();
        if (!CanAccept(now)) return false;
        const int socket = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
        }
        MakeRoom(now);
        Add(socket);
    }
}

void HttpListener::Impl::Add(int socket) {
    const IncomingRequest::Limits limits{kMostHeadBytes, kMostLineBytes, kMostBodyBytes, kMostConnectionBytes};
    const std::string local = SocketAddress(socket, getsockname);
    auto [entry, isNew] = connections.try_emplace(
        ++nextId, socket, limits, [this, local](std::string_view value) { return IsOwnHost(value, local); });
    entry->second.accepted = SteadyClock::now();
    entry->second.deadline = entry->second.accepted + std::chrono::seconds(kTimeoutSeconds);
}

bool HttpListener::Impl::MakeRoom(SteadyClock::time_point now) {
    const auto hasRoom = [this] { return Count(true) < kMostConnections; };
    if (hasRoom()) return true;
    // First the oldest that has sent nothing in its grace, once it has been looked at for what may have come since the
    // last wait; one whose request has come meanwhile leaves the count by itself.
    for (auto entry = connections.begin(); entry != connections.end();) {
        const std::uint64_t id = entry->first;
        Connection& connection = entry->second;
        ++entry;
        if (!connection.IsIdle() || now < connection.accepted + kIdleGrace) continue;
        Read(id, connection);
        const auto found = connections.find(id);
        if (found != connections.end() && found->second.IsIdle()) Close(id);
        if (hasRoom()) return true;
    }
    // Then the oldest whose head has not come whole, which drips or has stalled.
    const auto dripping = std::ranges::find_if(connections, [](const auto& entry) {
        const Connection& connection = entry.second;
        return connection.phase == Connection::Phase::Reading && !connection.IsIdle() &&
               !connection.request.IsHeadRead();
    });
    if (dripping != connections.end()) {
        Close(dripping->first);
        return true;
    }
    // Last, one whose head has come whole and whose body has not: it is told that the agent is busy. The newest that
    // still waits for room goes first, as the older ones are nearer to it. A body that the room can take at once is
    // given it first, so that a driver's command whose body is on its way is not taken for one that waits.
    GiveRoom();
    auto newest = connections.end();
    for (auto entry = connections.begin(); entry != connections.end(); ++entry) {
        if (entry->second.phase != Connection::Phase::Reading || !entry->second.request.IsHeadRead()) continue;
        if (newest == connections.end() || entry->second.WaitsForRoom() || !newest->second.WaitsForRoom())
            newest = entry;
    }
    if (newest == connections.end()) return false;
    MakeRoomForDone(newest->first);
    RefuseBusy(newest->second);
    return true;
}

bool HttpListener::Impl::IsOwnHost(std::string_view value, const std::string& local) const {
    std::string_view name = value;
    std::optional<int> named;
    const std::size_t colon = value.rfind(':');
    const std::size_t bracket = value.rfind(']');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        name = value.substr(0, colon);
        named = text::ToInt(value.substr(colon + 1));
        if (!named) return false;
    }
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    // A port left out is the default one.
    if (named.value_or(kDefaultPort) != port) return false;
    const std::string lower = text::Lower(name);
    return lower == "127.0.0.1" || lower == "localhost" || lower == host || (!local.empty() && lower == local);
}

void HttpListener::Impl::Read(std::uint64_t id, Connection& connection) {
    // A body in the small part is read no further than its room, so that the part holds what was counted; a chunked
    // one that comes to all of it waits for the other part below, before it is read again.
    std::size_t most = buffer.size();
    if (connection.phase == Connection::Phase::Reading && connection.hasRoom && connection.isSmall) {
        most = std::clamp(connection.room - std::min(connection.room, connection.request.Body().size()), std::size_t{1},
                          most);
    }
    const ssize_t count = ::recv(connection.socket, buffer.data(), most, 0);
    if (count < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) Close(id);
        return;
    }
    const auto size = static_cast<std::size_t>(count);
    if (connection.phase == Connection::Phase::Draining) {
        if (count == 0 || !connection.request.Discard(size)) Close(id);
        return;
    }
    if (connection.phase != Connection::Phase::Reading) return;
    std::size_t used = 0;
    const IncomingRequest::Progress progress =
        count == 0 ? connection.request.End() : connection.request.Take(std::string_view(buffer.data(), size), used);
    // What a client sends after its request, or after its refusal, is thrown away, within the one limit on all that
    // it sends.
    if (progress != IncomingRequest::Progress::Reading && !connection.request.Discard(size - used)) {
        Close(id);
        return;
    }
    if (progress != IncomingRequest::Progress::Reading && progress != IncomingRequest::Progress::Dropped) {
        MakeRoomForDone(id);
    }
    switch (progress) {
        case IncomingRequest::Progress::Reading:
            if (connection.request.TakeContinue()) connection.out += "HTTP/1.1 100 Continue\r\n\r\n";
            // A chunked body that has come to all of its small room waits for room for all that it may come to.
            if (connection.hasRoom && connection.isSmall && connection.request.Body().size() >= connection.room) {
                connection.hasRoom = false;
                connection.hasOutgrown = true;
            }
            break;
        case IncomingRequest::Progress::Complete:
            // Only when every one held is a request still to be answered is there no room for one more.
            if (Count(false) < kMostWhole) {
                Hand(id, connection);
            } else {
                RefuseBusy(connection);
            }
            break;
        case IncomingRequest::Progress::Refused: Refuse(connection, "200 OK"); break;
        case IncomingRequest::Progress::Forbidden:
            engine::Log::Warning(LoggedText("Server: Refused a request with " + connection.request.Reason()));
            Refuse(connection, "403 Forbidden");
            break;
        case IncomingRequest::Progress::Dropped: Close(id); break;
    }
}

void HttpListener::Impl::Hand(std::uint64_t id, Connection& connection) {
    connection.phase = Connection::Phase::Waiting;
    connection.left = connection.deadline - SteadyClock::now();
    connection.isHeadOnly = connection.request.Method() == "HEAD";
    connection.held = connection.request.Body().size();
    // A small body that came whole with its head, without asking for room, is counted where small ones are.
    if (!connection.hasRoom) connection.isSmall = connection.held <= kMostSmallBody;
    {
        const std::lock_guard guard(lock);
        tasks.push_back({id, connection.request.Target(), std::move(connection.request.Body())});
    }
    hasTask.notify_one();
}

void HttpListener::Impl::Refuse(Connection& connection, std::string_view status) {
    connection.phase = Connection::Phase::Draining;
    connection.request.Body().clear();
    connection.request.Body().shrink_to_fit();
    connection.out += RefusalBytes(refusal(), status);
}

void HttpListener::Impl::RefuseBusy(Connection& connection) {
    Refuse(connection, kBusy);
    // Its time may have run out while it waited for the listener; it still gets a moment to read the refusal.
    connection.deadline = std::max(connection.deadline, SteadyClock::now() + kRefusalTime);
    Write(connection);
}

void HttpListener::Impl::TakeAnswers() {
    std::deque<Answer> taken;
    {
        const std::lock_guard guard(lock);
        taken.swap(answers);
    }
    const auto now = SteadyClock::now();
    for (Answer& answer : taken) {
        const auto found = connections.find(answer.id);
        if (found == connections.end()) continue;
        Connection& connection = found->second;
        connection.phase = Connection::Phase::Writing;
        connection.held = 0;
        connection.deadline = now + connection.left;
        connection.out += ReplyBytes(answer.reply, connection.isHeadOnly, connection.request.IsHttp11());
        Write(connection);
        if (connection.phase == Connection::Phase::Writing && connection.sent == connection.out.size()) {
            Close(answer.id);
        }
    }
}

void HttpListener::Impl::Write(Connection& connection) {
    while (connection.sent < connection.out.size()) {
        const ssize_t count = ::send(connection.socket, connection.out.data() + connection.sent,
                                     connection.out.size() - connection.sent, MSG_NOSIGNAL);
        if (count <= 0) {
            // A client that has gone is given up on; the deadline closes one whose buffer is merely full.
            if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                connection.sent = connection.out.size();
                connection.phase = Connection::Phase::Writing;
            }
            return;
        }
        connection.sent += static_cast<std::size_t>(count);
    }
    // What the system has taken is no longer ours to hold: a client that reads its reply late, or never, would
    // otherwise keep the whole of it here until it closes or its time runs out.
    std::string().swap(connection.out);
    connection.sent = 0;
    if ((connection.phase == Connection::Phase::Draining || connection.phase == Connection::Phase::Writing) &&
        !connection.isShut) {
        ::shutdown(connection.socket, SHUT_WR);
        connection.isShut = true;
        connection.phase = Connection::Phase::Draining;
    }
}

void HttpListener::Impl::Close(std::uint64_t id) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    ::shutdown(found->second.socket, SHUT_RDWR);
    ::close(found->second.socket);
    connections.erase(found);
}

}  // namespace Qorx
