/*
 * Speaks HTTP by hand to a server on the loopback interface and cuts each reply into status line,
 * body and chunk sizes. Start opens a connection and writes the request; Finish reads until the
 * other side closes, then has Parse take the bytes apart. Send joins the two, and Post, IsAlive
 * and Action build on it. Flood and Drip leave replies unparsed and measure how long the other
 * side puts up with a sender that goes on. The calls share nothing but the port, as each opens its
 * own connection.
 */
#include "support/AgentClient.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace {

// Port and address go in network byte order. Port 0 asks the system to choose, which FreePort
// relies on.
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Closes the socket itself when the connect fails, so a caller owns a descriptor only when the
// result is not negative. A receiveBuffer of 0 keeps the system's default.
int Connect(int port, int receiveBuffer = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Before the connect, so that the window that the connection offers follows it.
    if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in address = Loopback(port);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// Fills in the fields from reply.bytes. A reply cut off before the blank line that ends the
// headers leaves them empty.
void Parse(RawReply& reply) {
    const std::size_t headersEnd = reply.bytes.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return;
    reply.statusLine = reply.bytes.substr(0, reply.bytes.find("\r\n"));
    const std::string headers = reply.bytes.substr(0, headersEnd);
    std::size_t at = headersEnd + 4;
    if (headers.find("Transfer-Encoding: chunked") == std::string::npos) {
        // Finish has read to the end of the connection, so the body is simply the rest;
        // Content-Length is not consulted.
        reply.body = reply.bytes.substr(at);
        return;
    }
    while (at < reply.bytes.size()) {
        const std::size_t lineEnd = reply.bytes.find("\r\n", at);
        if (lineEnd == std::string::npos) return;
        // Chunk sizes are hexadecimal: "1a" means 26 bytes. stoul stops at the first character
        // that is no digit, so an extension after the size does no harm.
        const std::size_t size = std::stoul(reply.bytes.substr(at, lineEnd - at), nullptr, 16);
        if (size == 0) return;
        reply.chunks.push_back(size);
        // When the reply ends inside a chunk, substr gives the part that came, while chunks holds
        // the size that was announced.
        reply.body += reply.bytes.substr(lineEnd + 2, size);
        // Skips the size line's ending, the data and the data's own line ending. For
        // "5\r\nhello\r\n" at 0, lineEnd is 1 and the next size line starts at 1 + 2 + 5 + 2 = 10.
        at = lineEnd + 2 + size + 2;
    }
}

}  // namespace

// Binds port 0, so that the system picks a number, and asks getsockname which one it was. The
// socket is closed before the return so that a server can bind the port itself.
int AgentClient::FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        throw std::runtime_error("No free port");
    }
    close(socket);
    return ntohs(address.sin_port);
}

RawReply AgentClient::Send(const std::string& request, double timeoutSeconds) const {
    return Finish(Start(request), timeoutSeconds);
}

// send may take only part of the request, so the loop goes on from where it stopped. A failure
// midway still returns the socket, and Finish can read whatever was answered before the close.
// MSG_NOSIGNAL makes writing to a closed connection an error instead of a signal that would end
// the test process.
int AgentClient::Start(const std::string& request, int receiveBuffer) const {
    const int socket = Connect(port, receiveBuffer);
    if (socket < 0) return socket;
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t count = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    return socket;
}

// Takes over the socket and closes it; the -1 of a failed Start gives an empty reply. The deadline
// covers the whole reply, not each read, so a slow trickle cannot extend it. What came by then is
// still parsed.
RawReply AgentClient::Finish(int socket, double timeoutSeconds) {
    RawReply reply;
    if (socket < 0) return reply;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wanted{socket, POLLIN, 0};
        // The time left must be tested first, since poll takes a negative timeout as waiting
        // forever. With 30 seconds given and 12 gone, poll gets 18000.
        if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        reply.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    close(socket);
    Parse(reply);
    return reply;
}

// "Connection: close" matters: Finish reads until the other side closes, so on a connection kept
// open it would sit out its timeout.
RawReply AgentClient::Post(const std::string& path, const std::string& body, double timeoutSeconds) const {
    return Send(fmt::format("POST {} HTTP/1.1\r\n{}Content-Type: application/json\r\n"
                            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                            path, HostLine(), body.size(), body),
                timeoutSeconds);
}

std::string AgentClient::HostLine() const {
    return fmt::format("Host: 127.0.0.1:{}\r\n", port);
}

// The body must match exactly. A failed connection or a timeout before the headers leaves it empty
// and so gives false.
bool AgentClient::IsAlive(double timeoutSeconds) const {
    return Send("GET /alive HTTP/1.1\r\n" + HostLine() + "Connection: close\r\n\r\n", timeoutSeconds).body ==
           "Appium-Qorx Socket Server Ready";
}

nlohmann::ordered_json AgentClient::Action(const std::string& action, const nlohmann::ordered_json& params) const {
    const nlohmann::ordered_json command{{"cmd", "action"},
                                         {"action", action},
                                         {"params", params.is_null() ? nlohmann::ordered_json::object() : params}};
    const RawReply reply = Post("/action", command.dump());
    // With exceptions off, a body that is no JSON gives a discarded value instead of throwing;
    // is_discarded() tells.
    return nlohmann::ordered_json::parse(reply.body, nullptr, false);
}

bool AgentClient::Accepts() const {
    const int socket = Connect(port);
    if (socket >= 0) close(socket);
    return socket >= 0;
}

int AgentClient::Open() const {
    return Connect(port);
}

AgentClient::Flooded AgentClient::Flood(const std::string& start, const std::string& line, std::size_t most) const {
    Flooded flooded;
    const int socket = Connect(port);
    if (socket < 0) return flooded;
    // send blocks once the other side stops reading and the buffers are full. The timeout turns
    // that wait into an EAGAIN failure, which is told apart from a close below.
    const timeval guard{.tv_sec = kFloodHangGuardSeconds, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
    for (bool isStart = true; flooded.taken < most; isStart = false) {
        const std::string& part = isStart ? start : line;
        const ssize_t count = ::send(socket, part.data(), part.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            // A send that timed out is the hang guard's; any other failure is the agent's close.
            flooded.isCutOff = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        flooded.taken += static_cast<std::size_t>(count);
    }
    close(socket);
    return flooded;
}

double AgentClient::Drip(const std::string& start, const std::string& line, double interval, double most) const {
    const auto begun = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    };
    const int socket = Connect(port);
    if (socket < 0) return 0;
    bool isOpen = ::send(socket, start.data(), start.size(), MSG_NOSIGNAL) > 0;
    while (isOpen && seconds() < most) {
        // Anything that comes back, or the end of the connection, ends the drip.
        pollfd wanted{socket, POLLIN, 0};
        // The poll is also the pause between lines: 0 means that the interval passed in silence,
        // and an interval of 0.5 waits 500 ms.
        if (poll(&wanted, 1, static_cast<int>(interval * 1000)) != 0) break;
        isOpen = ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) > 0;
    }
    close(socket);
    return seconds();
}

std::string AgentClient::NestedCommand(int depth) {
    // The body and its "params" are two levels; arrays make up the rest.
    const std::size_t arrays = static_cast<std::size_t>(std::max(depth - 2, 0));
    // A depth of 5 gives three arrays, "[[[]]]"; a depth of 2 or less gives the plain 0.
    const std::string value = arrays ? std::string(arrays, '[') + std::string(arrays, ']') : "0";
    return fmt::format(R"({{"cmd": "action", "action": "ClosePopup", "params": {{"a": {}}}}})", value);
}
