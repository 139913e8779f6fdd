/*
 * Holds RequestReader against the JSON library's own parser on well-formed bodies, then checks how
 * it refuses malformed and deeply nested ones. The value comes back through the second argument,
 * so both it and the outcome are examined. The depths are built from kMostNesting, so the boundary
 * cases move with the limit.
 */
#include <gtest/gtest.h>

#include "automation/transport/RequestReader.h"

namespace {

using Json = nlohmann::ordered_json;
using Qorx::RequestReader;

TEST(RequestReader, ReadsWhatTheJsonLibraryReads) {
    const char* bodies[] = {
        R"({"cmd": "action", "action": "FindElement", "params": {"strategy": "name", "selector": "btnStore"}})",
        R"({"b": 1, "a": [1, -2, 3.5, true, null, "x\u0000y", {"c": {}}], "b": 2, "d": {"b": [], "b": [7]}})",
        R"([[], {}, [[{"k": [1e300, 18446744073709551615]}]]])",
        R"("text")",
        "12",
    };
    for (const char* body : bodies) {
        Json read;
        EXPECT_EQ(RequestReader::Read(body, read), RequestReader::Outcome::Read) << body;
        // In the second body b comes twice: it keeps its first place and takes the later value, 2.
        const Json expected = Json::parse(body);
        EXPECT_EQ(read, expected) << body;
        EXPECT_EQ(read.dump(), expected.dump()) << "member order, and the last of equal keys: " << body;
    }
}

TEST(RequestReader, RefusesWhatIsNotJsonOrNestsTooDeep) {
    // Wraps a 0 in the given number of containers: depth 2 with braces gives {"a":{"a":0}}.
    const auto nested = [](int depth, char open, char close) {
        std::string body;
        for (int level = 0; level < depth; ++level) body += open == '{' ? "{\"a\":" : "[";
        body += "0";
        for (int level = 0; level < depth; ++level) body += close;
        return body;
    };
    const int most = RequestReader::kMostNesting;
    struct Case {
        std::string body;
        RequestReader::Outcome outcome;
    };
    // The 100000 brackets are never closed, yet the outcome is TooDeep: the limit has to stop the
    // reading before the missing ends are noticed.
    const Case cases[] = {
        {nested(most, '[', ']'), RequestReader::Outcome::Read},
        {nested(most, '{', '}'), RequestReader::Outcome::Read},
        {nested(most + 1, '[', ']'), RequestReader::Outcome::TooDeep},
        {nested(most + 1, '{', '}'), RequestReader::Outcome::TooDeep},
        {std::string(100000, '['), RequestReader::Outcome::TooDeep},
        {"{\"cmd\": ", RequestReader::Outcome::NotJson},
        {"{} {}", RequestReader::Outcome::NotJson},
        {"", RequestReader::Outcome::NotJson},
        {"[1, 2", RequestReader::Outcome::NotJson},
    };
    for (const Case& test : cases) {
        // The preset text shows whether a refused body left the output alone.
        Json read = "untouched";
        EXPECT_EQ(RequestReader::Read(test.body, read), test.outcome) << test.body.substr(0, 80);
        if (test.outcome != RequestReader::Outcome::Read) EXPECT_EQ(read, "untouched");
    }
}

}  // namespace
