#include "engine/base/LoggedText.h"

#include <fmt/format.h>

namespace engine {
namespace {

// How many bytes the UTF-8 character that starts at `at` takes; 0 when the bytes there are not well-formed UTF-8
// (a stray continuation, an overlong form, a surrogate, past U+10FFFF, or cut short).
std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t size = 0;
    unsigned char low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (at + size > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t offset = 2; offset < size; ++offset) {
        if (byte(offset) < 0x80 || byte(offset) > 0xbf) return 0;
    }
    return size;
}

}  // namespace

std::string LoggedText(std::string_view text) {
    constexpr unsigned char kDelete = 0x7f;
    // In UTF-8 the second set of control characters, U+0080 to U+009F, is 0xC2 followed by 0x80 to 0x9F.
    constexpr unsigned char kLatinLead = 0xc2, kLastControl = 0x9f;
    std::string logged;
    std::size_t at = 0;
    while (at < text.size() && at < kMostLoggedBytes) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t size = CharacterBytes(text, at);
        if (size == 0) {
            logged += fmt::format("\\x{:02x}", c);
        } else if (c == '\n') {
            logged += "\\n";
        } else if (c == '\r') {
            logged += "\\r";
        } else if (c == '\t') {
            logged += "\\t";
        } else if (c < ' ' || c == kDelete) {
            logged += fmt::format("\\x{:02x}", c);
        } else if (c == kLatinLead && static_cast<unsigned char>(text[at + 1]) <= kLastControl) {
            logged += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[at + 1]));
        } else {
            logged.append(text.substr(at, size));
        }
        at += size == 0 ? 1 : size;
    }
    if (at < text.size()) logged += fmt::format("... ({} bytes in all)", text.size());
    return logged;
}

}  // namespace engine
