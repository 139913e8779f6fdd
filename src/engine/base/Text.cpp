/*
 * Converts numbers to text and back, and cuts, joins, replaces and decodes strings. The To
 * functions share Parse, which trims before it reads. FromFloat and FromDouble go through
 * Shortest, while Grouped puts commas into digits that are already formatted.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine::text {
namespace {

template <class Real>
std::string Shortest(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that -0.0 gives "0" and not "-0". Upper turns the exponent's "e"
    // into "E".
    return value == 0 ? "0" : Upper(fmt::format("{}", value));
}

std::string WithGroups(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Without a point, find gives npos and min turns that into the length. Working leftwards keeps
    // the positions still to be visited valid: "-1234567.50" gets a comma at 5, then at 2, and
    // becomes "-1,234,567.50".
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3) {
        number.insert(end - 3, 1, ',');
    }
    return number;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range sets the error, and "12px" fails because reading stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string WithLettersShifted(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string FromBool(bool value) {
    return value ? "True" : "False";
}
std::string FromFloat(float value) {
    return Shortest(value);
}
std::string FromDouble(double value) {
    return Shortest(value);
}
std::string Grouped(std::int64_t value) {
    return WithGroups(std::to_string(value));
}

std::string Grouped(double value, int decimals) {
    return std::isfinite(value) ? WithGroups(fmt::format("{:.{}f}", value, decimals)) : Shortest(value);
}

std::optional<int> ToInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<std::int64_t> ToInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::optional<float> ToFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ToDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Lower(std::string_view text) {
    return WithLettersShifted(text, 'A', 'a');
}
std::string Upper(std::string_view text) {
    return WithLettersShifted(text, 'a', 'A');
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" yields "a" and "" here; the rest, "b", is added after the loop, even when it is
    // empty.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 for ever, so the text is then returned as it is.
    // Inserted text is not searched again: replacing "aa" with "a" in "aaaa" gives "aa".
    for (std::size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::u32string Decode(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string codes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading one bits of the first byte give the sequence length. None means ASCII, and a
        // single one marks a continuation byte, which cannot start a character.
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            codes += length == 0 ? lead : kReplacement;
            continue;
        }
        // Keeps the lead's payload bits: 0xC3 has length 2 and leaves 3, and a following 0xA9
        // makes it 3 << 6 | 0x29, which is U+00E9.
        char32_t code = lead & (0x7f >> length);
        int missing = length - 1;
        // A byte that is no continuation is not consumed, so after a cut-short sequence it is read
        // as the next lead.
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xc0) == 0x80; --missing) {
            code = code << 6 | (utf8[i++] & 0x3f);
        }
        codes += missing == 0 ? code : kReplacement;
    }
    return codes;
}

}  // namespace engine::text
