// One HTTP/1.x request as it comes in over a connection, read piece by piece with its limits at the centre: the bytes
// are counted as they arrive, so that no request is held beyond them, whatever its framing.
//
// - Everything before the body (empty lines before the request line, the request line, the headers, and a chunked
//   body's trailers) takes at most Limits::mostHead bytes, however its lines end. Past that the client is dropped.
// - A line takes at most Limits::mostLine bytes; a longer one is refused, as is anything that is not HTTP/1.0 or 1.1.
// - A body, named by its length or chunked, takes at most Limits::mostBody bytes; a larger one is refused as soon as
//   that shows, before it is held. A request that names neither has no body, whatever its method (RFC 9112, 6.3).
//   Chunks in an HTTP/1.0 request, which knows none, are refused (RFC 9112, 6.1).
// - All the bytes of the connection together, those thrown away after the request included, take at most
//   Limits::mostBytes; past that the client is dropped. This is the one place where they are counted.
// - A request that carries an Origin header, a Host that `isOwnHost` does not take, or two Host headers is forbidden:
//   a web page, or a name rebound to this machine, must not drive the game. One with no Host is a plain client's.
// A line ends at a line feed; one carriage return before it is not part of the line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Qorx {

class IncomingRequest {
public:
    struct Limits {
        std::size_t mostHead;
        std::size_t mostLine;
        std::size_t mostBody;
        std::size_t mostBytes;
    };
    enum class Progress { Reading, Complete, Refused, Forbidden, Dropped };

    IncomingRequest(Limits limits, std::function<bool(std::string_view host)> isOwnHost);

    // Reads what came in. Stops at the end of the request, or at the limit that it passed; `used` is how many of the
    // bytes it took. Once it is no longer Reading, it takes nothing more.
    Progress Take(std::string_view bytes, std::size_t& used);
    // The client has ended its side of the connection.
    Progress End();
    // Counts bytes that came after the request, or after its refusal, and are thrown away; false once the connection
    // has sent more than its limit.
    bool Discard(std::size_t count);

    Progress State() const { return progress; }
    // Why the request was refused, forbidden or dropped, for the log; the client's text in it is not made safe.
    const std::string& Reason() const { return reason; }
    // Whether the client waits for a "100 Continue" before it sends its body: true once, when the whole head has been
    // read and taken, the body is still to come and the client speaks HTTP/1.1.
    bool TakeContinue();
    // How many bytes it holds in memory.
    std::size_t Held() const { return line.size() + body.size(); }
    // How many bytes it has taken.
    std::size_t Bytes() const { return bytes; }
    bool IsHeadRead() const { return stage > Stage::Headers; }
    // The most that its body may come to: the length that it names, else the limit on bodies.
    std::size_t MostBody() const { return hasLength && !isChunked ? length : limits.mostBody; }
    bool IsChunked() const { return isChunked; }

    const std::string& Method() const { return method; }
    const std::string& Target() const { return target; }
    bool IsHttp11() const { return isHttp11; }
    std::string& Body() { return body; }

private:
    enum class Stage { RequestLine, Headers, Length, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

    Progress Fail(Progress outcome, std::string why);
    // The next line, once it has come whole, without its ending; false while it has not.
    bool NextLine(std::string_view bytes, std::size_t& at, bool isHead, std::string& into);
    // How long the line that has come so far is, as far as it is sure to belong to the line.
    std::size_t PartLength() const;
    Progress OnRequestLine(std::string_view text);
    Progress OnHeader(std::string_view text);
    Progress OnHeadEnd();
    Progress OnChunkSize(std::string_view text);
    Progress AddBody(std::string_view bytes);
    Progress Finish();

    Limits limits;
    std::function<bool(std::string_view)> isOwnHost;
    Progress progress = Progress::Reading;
    Stage stage = Stage::RequestLine;
    std::string reason;

    std::size_t bytes = 0;
    std::size_t headBytes = 0;
    std::string line;
    std::string method;
    std::string target;
    bool isHttp11 = false;

    int hostCount = 0;
    std::string host;
    bool hasOrigin = false;
    std::string origin;
    bool hasLength = false;
    std::size_t length = 0;
    bool isChunked = false;
    bool hasEncoding = false;
    bool expectsContinue = false;
    bool isContinueDue = false;

    std::size_t chunkLeft = 0;
    std::string body;
};

}  // namespace Qorx
