// Reads the body of a request into JSON, in one pass that a hostile body cannot turn against the agent: nesting
// deeper than kMostNesting is refused as soon as it is met, before anything has been built that a recursive copy or
// walk could overflow on, and an object with a hundred thousand members is built in linear time. Otherwise the result
// is what the JSON library's own reader gives, member order and "the last of two equal keys wins" included.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace Qorx {

class RequestReader {
public:
    enum class Outcome { Read, NotJson, TooDeep };
    static constexpr int kMostNesting = 64;

    // `into` holds the value only when the outcome is Read.
    static Outcome Read(std::string_view body, nlohmann::ordered_json& into);
};

}  // namespace Qorx
