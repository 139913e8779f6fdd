/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, with one set of surrogate
 * bounds for both directions.
 */
#include "services/online/Utf16.h"

#include "engine/base/Text.h"

namespace {

constexpr char32_t kFirstHigh = 0xD800, kFirstLow = 0xDC00, kAfterLow = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& utf8, char32_t code) {
    // The number of bytes after the lead byte, which also picks the lead's marker bits: U+20AC
    // needs two and becomes E2 82 AC.
    const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    utf8 += static_cast<char>(kLeads[continuations] | code >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string units;
    for (const char32_t code : engine::text::Decode(utf8)) {
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give the unit D83D, its lower ten
            // DE00.
            units += static_cast<char16_t>(kFirstHigh + ((code - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kFirstLow + (code & 0x3FF));
        }
    }
    return units;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // Zero stands for the end of the text, so a high surrogate in last place finds no partner
        // and becomes U+FFFD.
        const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
        if (code >= kFirstHigh && code < kFirstLow && next >= kFirstLow && next < kAfterLow) {
            code = kFirstPaired + ((code - kFirstHigh) << 10) + (next - kFirstLow);
            ++i;
        } else if (code >= kFirstHigh && code < kAfterLow) {
            code = kReplacement;
        }
        AppendUtf8(utf8, code);
    }
    return utf8;
}
