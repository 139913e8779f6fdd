/*
 * Feeds an HTTP request parser with raw bytes and checks the state it ends in, the body it kept
 * and the number of bytes it used. A table of requests is run through a fresh parser in several
 * piece sizes, so a result may not depend on where the bytes were split. The other tests follow
 * one parser across several calls, since it remembers whether a continue is still due and how much
 * the connection has sent. They cover bytes left for a next request, the interim continue answer
 * and the limit on discarded bytes.
 */
#include <gmock/gmock.h>

#include "automation/transport/IncomingRequest.h"

namespace {

using Qorx::IncomingRequest;
using Progress = IncomingRequest::Progress;

// Small enough for short literals to pass them. The limit on all bytes, 400, lies above head and
// body together, 256 + 100 = 356, so it can be tested apart from those two.
constexpr IncomingRequest::Limits kLimits{.mostHead = 256, .mostLine = 64, .mostBody = 100, .mostBytes = 400};

// The host must match with its port, character for character. Requests without a Host line still
// complete, so the predicate decides only about a host that was sent.
IncomingRequest Reader() {
    return IncomingRequest(kLimits, [](std::string_view host) { return host == "127.0.0.1:14813"; });
}

struct Fed {
    Progress progress;
    std::size_t used;
};

// Feeds the bytes in pieces of `step`, as they may come off the wire; then the client's end, when `isEnded`.
Fed Feed(IncomingRequest& request, const std::string& bytes, std::size_t step, bool isEnded) {
    std::size_t used = 0;
    // Stops as soon as the request leaves Reading, so later pieces are never offered. The position
    // moves on by the whole step, not by what was taken, which relies on a request that is still
    // reading having used its whole piece. A step of 0 would never end.
    for (std::size_t at = 0; at < bytes.size() && request.State() == Progress::Reading; at += step) {
        std::size_t taken = 0;
        request.Take(std::string_view(bytes).substr(at, step), taken);
        used += taken;
    }
    // Also called on a request that is already complete, which must then stay complete.
    if (isEnded) request.End();
    return {request.State(), used};
}

struct Case {
    std::string name;
    std::string bytes;
    // Refused is expected for malformed or unsupported requests and for a line or body over its
    // limit. Dropped is expected when the head or the whole connection passes its limit or the
    // client leaves early, and Forbidden for a wrong or repeated Host or for an Origin.
    Progress progress;
    // Compared only when the request completes; the other cases leave it empty.
    std::string body;
    bool isEnded = false;
};

TEST(IncomingRequest, ReadsEachFramingAndRefusesWhatPassesItsLimits) {
    const std::string host = "Host: 127.0.0.1:14813\r\n";
    const std::string get = "GET /alive HTTP/1.1\r\n";
    const std::string post = "POST /action HTTP/1.1\r\n";
    // Several cases sit right at a limit. "X-Long: " is 8 characters, so 56 more make a line of
    // exactly 64, which passes without its line end counted, while 64 more make 72 and fail. Chunk
    // sizes are hexadecimal: 40 means 64 bytes, so the second such chunk would bring the body to
    // 128, over 100, and is refused at its size line.
    const std::vector<Case> cases{
        {"a plain GET", get + host + "\r\n", Progress::Complete, ""},
        {"no Host, as HTTP/1.0 sends", "GET /alive HTTP/1.0\r\n\r\n", Progress::Complete, ""},
        {"bare line feeds", "GET /alive HTTP/1.1\n\n", Progress::Complete, ""},
        {"empty lines before the request line", "\r\n\r\n" + get + "\r\n", Progress::Complete, ""},
        {"a length", post + host + "Content-Length: 5\r\n\r\nhello", Progress::Complete, "hello"},
        {"a length with zeros before it", post + "Content-Length: 005\r\n\r\nhello", Progress::Complete, "hello"},
        {"two equal lengths", post + "Content-Length: 2\r\nContent-Length: 2\r\n\r\nhi", Progress::Complete, "hi"},
        {"chunks with an extension and a trailer",
         post + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n", Progress::Complete,
         "hello"},
        {"chunks ended by bare line feeds", post + "Transfer-Encoding: Chunked\r\n\r\nA\nabcdefghij\n0\n\n",
         Progress::Complete, "abcdefghij"},
        // What follows a head that names neither a length nor chunks is not a body, whatever the method.
        {"a POST that names no length has no body", post + "\r\nhello", Progress::Complete, ""},
        {"nor when the client then ends", post + "\r\n", Progress::Complete, "", true},
        {"a line of the longest length, in any pieces", get + "X-Long: " + std::string(56, 'x') + "\r\n\r\n",
         Progress::Complete, ""},
        {"a GET that names no length has no body", get + "\r\nhello", Progress::Complete, ""},

        {"a length over the limit, refused before its body", post + "Content-Length: 101\r\n\r\n", Progress::Refused,
         ""},
        {"a length of twenty digits", post + "Content-Length: 99999999999999999999\r\n\r\n", Progress::Refused, ""},
        {"a length that is not a number", post + "Content-Length: 5x\r\n\r\nhello", Progress::Refused, ""},
        {"two lengths that differ", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nhi", Progress::Refused, ""},
        {"a length and chunks", post + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", Progress::Refused,
         ""},
        {"another transfer coding", post + "Transfer-Encoding: gzip\r\n\r\n", Progress::Refused, ""},
        {"chunks from HTTP/1.0, which knows none",
         "POST /action HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", Progress::Refused, ""},
        {"chunks over the limit",
         post + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'x') + "\r\n40\r\n", Progress::Refused,
         ""},
        {"a chunk size past any limit", post + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n",
         Progress::Refused, ""},
        {"a chunk's size line over its limit",
         post + "Transfer-Encoding: chunked\r\n\r\n0;" + std::string(70, 'x') + "\r\n\r\n", Progress::Refused, ""},
        {"a chunk size that is not hexadecimal", post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", Progress::Refused,
         ""},
        {"a chunk longer than its size", post + "Transfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", Progress::Refused, ""},
        {"a POST that names no length, followed by more than a body may hold", post + "\r\n" + std::string(101, 'x'),
         Progress::Complete, ""},
        {"a line over its limit", get + "X-Long: " + std::string(64, 'x') + "\r\n\r\n", Progress::Refused, ""},
        {"a line over its limit that never ends", get + "X-Long: " + std::string(100, 'x'), Progress::Refused, ""},
        {"a header line with carriage returns at its end", get + "\r\r\n", Progress::Refused, ""},
        {"a header line without a colon", get + "Nonsense\r\n\r\n", Progress::Refused, ""},
        {"an unknown method", "BREW /alive HTTP/1.1\r\n\r\n", Progress::Refused, ""},
        {"another version", "GET /alive HTTP/2.0\r\n\r\n", Progress::Refused, ""},
        {"not HTTP", "\x01\x02 nonsense\r\n\r\n", Progress::Refused, ""},

        {"a head over its limit",
         get +
             [] {
                 // Each line is 49 bytes, so the loop stops after seven, at 343. With the request
                 // line and the empty line that is 366 bytes: over the 256 of the head but under
                 // the 400 of the connection, so only the limit of the head can drop it.
                 std::string lines;
                 while (lines.size() < 300) lines += "X-Pad: " + std::string(40, 'x') + "\r\n";
                 return lines;
             }() +
             "\r\n",
         Progress::Dropped, ""},
        {"empty lines over the limit of the head", std::string(300, '\n'), Progress::Dropped, ""},
        {"trailers over the limit of the head",
         post + "Transfer-Encoding: chunked\r\n\r\n0\r\n" +
             [] {
                 // Fifty lines of 6 bytes, 300 in all. The whole request is 356 bytes, again under
                 // the connection's 400, and no line comes near 64.
                 std::string lines;
                 while (lines.size() < 300) lines += "T: 1\r\n";
                 return lines;
             }(),
         Progress::Dropped, ""},
        {"the client left halfway", post + "Content-Length: 5\r\n\r\nhel", Progress::Dropped, "", true},
        {"more than the connection may send",
         post + "Transfer-Encoding: chunked\r\n\r\n" +
             [] {
                 // Each chunk carries one byte of body behind a long size line of zeros. The body
                 // stays far below 100 and each line below 64, so what runs out is the count of
                 // all bytes sent.
                 std::string chunks;
                 while (chunks.size() < 500) chunks += "0000000000000000000000000000000000000001\r\nx\r\n";
                 return chunks;
             }(),
         Progress::Dropped, ""},

        {"a foreign Host", get + "Host: attacker.example:14813\r\n\r\n", Progress::Forbidden, ""},
        {"two Hosts", get + host + host + "\r\n", Progress::Forbidden, ""},
        {"an Origin", get + host + "Origin: http://127.0.0.1:14813\r\n\r\n", Progress::Forbidden, ""},
        {"an Origin before its body is read", post + host + "Origin: null\r\nContent-Length: 5\r\n\r\n",
         Progress::Forbidden, ""},
    };
    for (const Case& test : cases) {
        // One byte at a time splits the request at every place, inside line ends and chunk sizes
        // too; seven splits it at shifting places; the last step gives it whole.
        for (const std::size_t step : {std::size_t{1}, std::size_t{7}, test.bytes.size()}) {
            IncomingRequest request = Reader();
            const Fed fed = Feed(request, test.bytes, step, test.isEnded);
            EXPECT_EQ(fed.progress, test.progress) << test.name << ", in pieces of " << step;
            if (test.progress == Progress::Complete) EXPECT_EQ(request.Body(), test.body) << test.name;
            // Holds for every outcome: a request over its limits may not keep more than 256 + 100
            // bytes either.
            EXPECT_LE(request.Held(), kLimits.mostHead + kLimits.mostBody) << test.name;
        }
    }
}

TEST(IncomingRequest, TakesNoByteAfterItsEndAndAsksForContinueOnce) {
    IncomingRequest request = Reader();
    const std::string first = "POST /action HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n";
    std::size_t used = 0;
    // The head is whole, but two bytes of body are still due.
    EXPECT_EQ(request.Take(first, used), Progress::Reading);
    EXPECT_EQ(used, first.size());
    // Asking uses the answer up, so that a caller who asks after every read sends the interim
    // response once.
    EXPECT_TRUE(request.TakeContinue());
    EXPECT_FALSE(request.TakeContinue());
    // Only the two bytes of the body are used; the rest stays with the caller. The count is set
    // anew by each call, not added to.
    EXPECT_EQ(request.Take("hiGET / HTTP/1.1\r\n\r\n", used), Progress::Complete);
    EXPECT_EQ(used, 2u) << "the next request's bytes are left";
    EXPECT_EQ(request.Method(), "POST");
    EXPECT_EQ(request.Target(), "/action");
    EXPECT_EQ(request.Body(), "hi");
    // A finished request keeps its state and sets the count to 0, although it was 2 before.
    EXPECT_EQ(request.Take("more", used), Progress::Complete);
    EXPECT_EQ(used, 0u);
}

TEST(IncomingRequest, AsksForContinueOnlyOnceTheWholeHeadOfAnHttp11RequestWithABodyIsTaken) {
    struct ContinueCase {
        std::string name;
        std::string head;
        // Whether a continue is due once the head is whole. It is not when no body follows, when
        // HTTP/1.0 is spoken or when the request is turned down anyway.
        bool isDue;
    };
    const std::string expect = "Expect: 100-continue\r\n";
    const std::vector<ContinueCase> cases{
        {"HTTP/1.1 with a length", "POST /action HTTP/1.1\r\n" + expect + "Content-Length: 2\r\n\r\n", true},
        {"HTTP/1.1 with chunks", "POST /action HTTP/1.1\r\n" + expect + "Transfer-Encoding: chunked\r\n\r\n", true},
        {"HTTP/1.0", "POST /action HTTP/1.0\r\n" + expect + "Content-Length: 2\r\n\r\n", false},
        {"no body to come", "POST /action HTTP/1.1\r\n" + expect + "\r\n", false},
        {"a length of 0", "POST /action HTTP/1.1\r\n" + expect + "Content-Length: 0\r\n\r\n", false},
        {"a body over its limit", "POST /action HTTP/1.1\r\n" + expect + "Content-Length: 101\r\n\r\n", false},
        {"a foreign host", "POST /action HTTP/1.1\r\n" + expect + "Host: a.example\r\nContent-Length: 2\r\n\r\n",
         false},
    };
    for (const ContinueCase& test : cases) {
        IncomingRequest request = Reader();
        std::size_t used = 0;
        // Up to the end of the header line after the Expect line, the head is not whole yet.
        const std::size_t headEnd = test.head.size() - 2;
        request.Take(std::string_view(test.head).substr(0, headEnd), used);
        EXPECT_FALSE(request.TakeContinue()) << test.name << ", before the head is whole";
        request.Take(std::string_view(test.head).substr(headEnd), used);
        EXPECT_EQ(request.TakeContinue(), test.isDue) << test.name;
        EXPECT_FALSE(request.TakeContinue()) << test.name << ", asked twice";
    }
}

TEST(IncomingRequest, CountsWhatIsThrownAwayAfterTheRequestAgainstTheConnectionsLimit) {
    IncomingRequest request = Reader();
    const std::string whole = "GET /alive HTTP/1.1\r\n\r\n";
    std::size_t used = 0;
    // The sum below counts on all 23 bytes having been taken.
    ASSERT_EQ(request.Take(whole, used), Progress::Complete);
    // The limit itself is still allowed: 23 bytes taken and 377 discarded make exactly 400, and
    // one more fails.
    EXPECT_TRUE(request.Discard(kLimits.mostBytes - whole.size()));
    EXPECT_FALSE(request.Discard(1));
}

}  // namespace
