#include "automation/transport/IncomingRequest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/base/Text.h"

namespace Qorx {
namespace {

namespace text = engine::text;

// The methods that the agent answers; any other is refused. It does not tell them apart otherwise.
constexpr std::array<std::string_view, 7> kMethods{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"};

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

IncomingRequest::IncomingRequest(Limits limits, std::function<bool(std::string_view host)> isOwnHost)
    : limits(limits), isOwnHost(std::move(isOwnHost)) {}

IncomingRequest::Progress IncomingRequest::Fail(Progress outcome, std::string why) {
    progress = outcome;
    reason = std::move(why);
    isContinueDue = false;
    stage = Stage::Done;
    line.clear();
    line.shrink_to_fit();
    body.clear();
    body.shrink_to_fit();
    return progress;
}

bool IncomingRequest::TakeContinue() {
    return std::exchange(isContinueDue, false);
}

bool IncomingRequest::Discard(std::size_t count) {
    bytes += count;
    return bytes <= limits.mostBytes;
}

bool IncomingRequest::NextLine(std::string_view in, std::size_t& at, bool isHead, std::string& into) {
    const std::size_t end = in.find('\n', at);
    const std::size_t taken = (end == std::string_view::npos ? in.size() : end + 1) - at;
    if (isHead) headBytes += taken;
    line.append(in.substr(at, end == std::string_view::npos ? taken : taken - 1));
    at += taken;
    if (end == std::string_view::npos) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    into = std::move(line);
    line.clear();
    return true;
}

std::size_t IncomingRequest::PartLength() const {
    // A carriage return at the end may be the line's ending, which does not count.
    return line.size() - (line.ends_with('\r') ? 1 : 0);
}

IncomingRequest::Progress IncomingRequest::Take(std::string_view in, std::size_t& used) {
    used = 0;
    if (progress != Progress::Reading) return progress;
    std::size_t at = 0;
    // What is counted against the connection's limit is what was taken, so the sum is checked as the bytes are used.
    const auto account = [&](std::size_t before) {
        bytes += at - before;
        return bytes <= limits.mostBytes;
    };
    while (at < in.size() && progress == Progress::Reading) {
        const std::size_t before = at;
        std::string text;
        switch (stage) {
            case Stage::RequestLine:
            case Stage::Headers:
            case Stage::Trailers: {
                const bool isWhole = NextLine(in, at, true, text);
                if (headBytes > limits.mostHead) {
                    Fail(Progress::Dropped, "the request's head is over its limit");
                    break;
                }
                if (!isWhole) {
                    if (PartLength() > limits.mostLine) Fail(Progress::Refused, "a line of the head is too long");
                    break;
                }
                if (text.size() > limits.mostLine) {
                    Fail(Progress::Refused, "a line of the head is too long");
                } else if (stage == Stage::RequestLine) {
                    // Empty lines before the request line are passed over.
                    if (!text.empty()) OnRequestLine(text);
                } else if (stage == Stage::Headers) {
                    if (text.empty()) {
                        OnHeadEnd();
                    } else {
                        OnHeader(text);
                    }
                } else if (text.empty()) {
                    Finish();
                }
                break;
            }
            case Stage::ChunkSize:
            case Stage::ChunkEnd: {
                const bool isWhole = NextLine(in, at, false, text);
                if ((isWhole ? text.size() : PartLength()) > limits.mostLine) {
                    Fail(Progress::Refused, "a chunk's size line is too long");
                    break;
                }
                if (!isWhole) break;
                if (stage == Stage::ChunkEnd) {
                    if (!text.empty()) {
                        Fail(Progress::Refused, "a chunk does not end where its size says");
                    } else {
                        stage = Stage::ChunkSize;
                    }
                } else {
                    OnChunkSize(text);
                }
                break;
            }
            case Stage::Length:
            case Stage::ChunkData: {
                const std::size_t count =
                    std::min(in.size() - at, stage == Stage::Length ? length - body.size() : chunkLeft);
                const std::string_view piece = in.substr(at, count);
                at += count;
                if (AddBody(piece) != Progress::Reading) break;
                if (stage == Stage::Length && body.size() == length) {
                    Finish();
                } else if (stage == Stage::ChunkData && (chunkLeft -= count) == 0) {
                    stage = Stage::ChunkEnd;
                }
                break;
            }
            case Stage::Done: break;
        }
        if (!account(before) && progress == Progress::Reading) {
            Fail(Progress::Dropped, "the connection sent more than its limit");
        }
    }
    used = at;
    return progress;
}

IncomingRequest::Progress IncomingRequest::End() {
    if (progress != Progress::Reading) return progress;
    return Fail(Progress::Dropped, "the client left before its request was whole");
}

IncomingRequest::Progress IncomingRequest::OnRequestLine(std::string_view text) {
    const std::vector<std::string> parts = text::Split(text, ' ');
    if (parts.size() != 3 || parts[1].empty()) return Fail(Progress::Refused, "the request line is not HTTP");
    if (parts[2] == "HTTP/1.1") {
        isHttp11 = true;
    } else if (parts[2] != "HTTP/1.0") {
        return Fail(Progress::Refused, "the request is not HTTP/1.0 or 1.1");
    }
    if (std::ranges::find(kMethods, parts[0]) == kMethods.end()) return Fail(Progress::Refused, "an unknown method");
    method = parts[0];
    target = parts[1];
    stage = Stage::Headers;
    return progress;
}

IncomingRequest::Progress IncomingRequest::OnHeader(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsToken(text.substr(0, colon))) {
        return Fail(Progress::Refused, "a header line is malformed");
    }
    const std::string name = text::Lower(text.substr(0, colon));
    const std::string_view value = text::Trim(text.substr(colon + 1));
    if (name == "host") {
        ++hostCount;
        host = value;
    } else if (name == "origin") {
        hasOrigin = true;
        origin = value;
    } else if (name == "content-length") {
        if (!IsDigits(value)) return Fail(Progress::Refused, "the body's length is not a number");
        // A length beyond the limit stands for any larger one, however many digits it has.
        const std::string_view digits = value.substr(std::min(value.find_first_not_of('0'), value.size() - 1));
        const std::size_t named = digits.size() > 9 ? limits.mostBody + 1 : std::stoul(std::string(digits));
        if (hasLength && named != length) return Fail(Progress::Refused, "two lengths for one body");
        length = named;
        hasLength = true;
    } else if (name == "transfer-encoding") {
        if (hasEncoding || text::Lower(value) != "chunked") {
            return Fail(Progress::Refused, "a transfer coding other than chunked");
        }
        hasEncoding = true;
        isChunked = true;
    } else if (name == "expect") {
        expectsContinue = text::Lower(value) == "100-continue";
    }
    return progress;
}

IncomingRequest::Progress IncomingRequest::OnHeadEnd() {
    if (hasOrigin) return Fail(Progress::Forbidden, "Origin " + origin);
    if (hostCount > 1) return Fail(Progress::Forbidden, "two Host headers");
    if (hostCount == 1 && !isOwnHost(host)) return Fail(Progress::Forbidden, "Host " + host);
    if (hasLength && isChunked) return Fail(Progress::Refused, "a body with both a length and chunks");
    // HTTP/1.0 knows no transfer codings, so where its body ends cannot be trusted (RFC 9112, 6.1).
    if (isChunked && !isHttp11) return Fail(Progress::Refused, "chunks in an HTTP/1.0 request");
    if (hasLength && length > limits.mostBody) return Fail(Progress::Refused, "the body is over its limit");
    if (isChunked) {
        stage = Stage::ChunkSize;
    } else if (hasLength && length > 0) {
        stage = Stage::Length;
    } else {
        return Finish();
    }
    // Only now is the head whole and taken; an HTTP/1.0 client does not know the interim reply.
    isContinueDue = expectsContinue && isHttp11;
    return progress;
}

IncomingRequest::Progress IncomingRequest::OnChunkSize(std::string_view text) {
    const std::string_view digits = text::Trim(text.substr(0, text.find(';')));
    std::size_t size = 0;
    if (digits.empty()) return Fail(Progress::Refused, "a chunk's size is not a number");
    for (const char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
        if (digit < 0) return Fail(Progress::Refused, "a chunk's size is not a number");
        size = size * 16 + static_cast<std::size_t>(digit);
        if (size > limits.mostBody) return Fail(Progress::Refused, "the body is over its limit");
    }
    if (body.size() + size > limits.mostBody) return Fail(Progress::Refused, "the body is over its limit");
    if (size == 0) {
        stage = Stage::Trailers;
    } else {
        chunkLeft = size;
        stage = Stage::ChunkData;
    }
    return progress;
}

IncomingRequest::Progress IncomingRequest::AddBody(std::string_view piece) {
    if (body.size() + piece.size() > limits.mostBody) return Fail(Progress::Refused, "the body is over its limit");
    body.append(piece);
    return progress;
}

IncomingRequest::Progress IncomingRequest::Finish() {
    stage = Stage::Done;
    progress = Progress::Complete;
    isContinueDue = false;
    line.clear();
    return progress;
}

}  // namespace Qorx
