/*
 * Turns a text into a JSON tree and converts its nodes to C++ values. Parse owns the tree and
 * hands a reader of its root to a callback; the templates in the header then walk down through
 * Member and ForEachElement to the scalar reads here. Conversions are lenient between booleans,
 * numbers and texts, and what does not fit ends in JsonDeserializationException.
 */
#include "data/json/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

JsonDeserializationException SyntaxError(std::string_view text, const nlohmann::json::parse_error& error) {
    // The parser counts the offending character too.
    const std::string_view before = text.substr(0, std::max<size_t>(error.byte, 1) - 1);
    const size_t lastBreak = before.rfind('\n');
    const size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;

    // Its message opens with an error code and the position, which callers report in their own words.
    std::string_view message = error.what();
    if (const size_t colon = message.find(": "); colon != std::string_view::npos) message.remove_prefix(colon + 2);
    return JsonDeserializationException(std::string(message), static_cast<int>(std::ranges::count(before, '\n')) + 1,
                                        static_cast<int>(before.size() - lineStart) + 1);
}

nlohmann::json ParseDocument(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The more specific type has to be caught first. Other failures, such as a number too
        // large for a double, carry no offset and keep the default position.
        throw SyntaxError(text, error);
    } catch (const nlohmann::json::exception& error) {
        throw JsonDeserializationException(error.what());
    }
}

}  // namespace

void JsonReader::Parse(std::string_view text, const std::function<void(JsonReader)>& read) {
    // The tree is a temporary that dies when the callback returns, and readers only refer to it,
    // so none may be kept.
    read(JsonReader(ParseDocument(text), "the text"));
}

void JsonReader::Read(bool& value) const {
    // These compare with JSON strings. A real true or false goes through Number, as do 1 and "0".
    if (node == "true" || node == "True") {
        value = true;
    } else if (node == "false" || node == "False") {
        value = false;
    } else {
        value = Number() != 0;
    }
}

void JsonReader::Read(int& value) const {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double number = std::nearbyint(Number());
    // Checked before the cast, which is undefined outside the range. A NaN, which the text "nan"
    // yields, fails both comparisons.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits) FailExpecting("a 32-bit integer");
    value = static_cast<int>(number);
}

void JsonReader::Read(float& value) const {
    value = static_cast<float>(Number());
}

void JsonReader::Read(std::string& value) const {
    if (node.is_structured()) FailExpecting("a string");
    if (node.is_null()) return;
    // Other scalars become their JSON spelling, so 12 is read as "12".
    value = node.is_string() ? node.get<std::string>() : node.dump();
}

double JsonReader::Number() const {
    if (node.is_number()) return node.get<double>();
    if (node.is_boolean()) return node.get<bool>() ? 1 : 0;
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a number: "12px" is refused.
        if (error == std::errc() && end == text.data() + text.size()) return number;
    }
    FailExpecting("a number");
}

void JsonReader::ForEachElement(const std::function<void(JsonReader)>& read) const {
    if (node.is_null()) return;
    if (!node.is_array()) FailExpecting("an array");
    // Elements go by the array's name in error messages.
    for (const nlohmann::json& element : node) read(JsonReader(element, name));
}

std::optional<JsonReader> JsonReader::Member(std::string_view memberName) const {
    const auto found = node.find(memberName);
    // Null counts as missing, which is how a member keeps its constructor's value.
    if (found == node.end() || found->is_null()) return std::nullopt;
    return JsonReader(*found, memberName);
}

bool JsonReader::IsNull() const {
    return node.is_null();
}

void JsonReader::ExpectObject() const {
    if (!node.is_object()) FailExpecting("an object");
}

void JsonReader::FailExpecting(std::string_view what) const {
    throw JsonDeserializationException(fmt::format("Expected {} but found {} in {}", what, node.type_name(), name));
}
