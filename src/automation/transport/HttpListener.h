// The HTTP side of the agent: a small server of its own for the little HTTP that drivers speak, one request to a
// connection. It answers each request with the text that the handler gives, with status 200, chunked in slices of
// 1000 bytes, and then ends its side of the connection; what the client still sends is thrown away until it closes
// its own side, so that no bytes left unread reset the connection and cut the reply short.
//
// One thread waits on every connection at once and reads what each has sent so far (IncomingRequest holds the limits
// on heads and bodies); a request that has come whole goes to the one handler thread, which answers requests one at
// a time in the order in which they came whole. So a client that sends nothing, or drips, holds no thread.
// - A connection has kTimeoutSeconds in all for sending its request and taking its reply, counted from its accept,
//   however its bytes come; the time that its request waits for the handler, or that its body waits for room (below),
//   is not its own and is not counted. One that is not done in time is dropped, without a reply if its request had
//   not come whole.
// - At most kMostConnections are read at once. Past that, a new one waits in the backlog until one gives way: the
//   oldest that has sent nothing in its first moments, else the oldest whose head has not come whole, else, told
//   that the agent is busy, the newest whose body has not come whole. So a crowd of idle or dripping connections
//   cannot shut out a client that sends its request.
// - A request that has come whole is never dropped: it waits for its turn, however many are read meanwhile. Up to
//   kMostWhole connections are held that wait, are answered or drain; past that the oldest that drains is closed,
//   and when all of them wait or are answered, the request that comes whole is told that the agent is busy.
// - What the connections hold in memory is bounded: a head always has room, but a body is read on only once room
//   has been set aside for all that it may come to, and a body waiting for its turn keeps its room; so the bodies
//   that are read can come whole, and the others wait for theirs. The room, kMostHeldBytes, has two parts. A small
//   body, one that names a length of at most kMostSmallBody, takes its room from kSmallRoomBytes, which is enough for
//   one such body on every connection that is read, so it never waits behind larger bodies, however slowly they
//   come, nor behind small ones that drip. A chunked body, which may come to little, is given kMostSmallBody there
//   first; one that comes to that much waits for the other part, as a larger body does. The other part is given in
//   the order of the accepts, all that a body may come to at once, while what is set aside there stays under the
//   rest of the room. Neither part is lent to the other, so neither kind of body can keep the other waiting. A reply
//   is let go of as soon as the system has taken all of it, however late its client reads it.
// - A request that is not HTTP, or whose body is too large, gets the refusal reply; one from a web page or a foreign
//   host name gets it with status 403, and is logged once; one for which the agent has no room gets it with 503.
// - An HTTP/1.0 client gets its reply whole after its length, as it knows no chunks, and no "100 Continue".
#pragma once

#include <cstddef>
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
    // Given the raw path with its query, and the body. Runs on the handler thread, one call at a time.
    using Handler = std::function<Reply(const std::string& target, const std::string& body)>;
    // Gives the reply to a request that the listener refused by itself (malformed, too large, forbidden).
    using Refusal = std::function<std::string()>;

    static constexpr std::size_t kSliceBytes = 1000;
    static constexpr std::size_t kMostBodyBytes = 1 << 20;
    static constexpr std::size_t kMostHeadBytes = 64 << 10;
    static constexpr std::size_t kMostLineBytes = 8 << 10;
    // Everything that one connection may send: a head and a body at their limits, a chunked body's framing, and what
    // is still read, and thrown away, after a refusal so that the client gets to see it.
    static constexpr std::size_t kMostConnectionBytes = 4 << 20;
    static constexpr std::size_t kMostConnections = 64;
    // Connections whose requests have come whole, waiting for their turn or being answered, and those that drain:
    // each holds a descriptor and its head's few texts, its body being counted in kMostHeldBytes.
    static constexpr std::size_t kMostWhole = 256;
    // Bodies being read at once, and whole ones waiting: six of the largest in all, of which the small part below is
    // kept for small ones, so that five bodies of 1 MB are read at once. Their parsing and the allocator's own keep
    // come on top, and with this the game grows by under 20 MB however many whole bodies of 1 MB arrive together; the
    // handler takes one at a time.
    static constexpr std::size_t kMostHeldBytes = 6 << 20;
    // A driver's command is a few hundred bytes; one of at most this is small. At this size the small part is 1 MB,
    // and the rest still reads five bodies of 1 MB at once, as 4 KB would leave it.
    static constexpr std::size_t kMostSmallBody = 16 << 10;
    // The part of kMostHeldBytes that only small bodies take.
    static constexpr std::size_t kSmallRoomBytes = kMostConnections * kMostSmallBody;
    static constexpr int kTimeoutSeconds = 5;

    HttpListener(Handler handler, Refusal refusal);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // "0.0.0.0" is every interface, "::1" the loopback of IPv6. Throws engine::Error with the address and the reason
    // when it cannot be had.
    void Bind(const std::string& host, int port);
    // "127.0.0.1:14813", or "[::1]:14813", as an address is written with its port.
    static std::string Address(const std::string& host, int port);
    // Serves until Stop(); blocks, so it runs on a thread of its own.
    void Run();
    // Stops taking connections at once and ends Run() once the replies in progress are out, or after a short while.
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Qorx
