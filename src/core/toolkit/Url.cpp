/*
 * Converts text to and from form-style URL escapes, byte by byte.
 */
#include "core/toolkit/Url.h"

#include <fmt/format.h>

#include <charconv>

namespace Url {

std::string Escape(std::string_view text) {
    constexpr std::string_view kReserved = "\"`@&;:<>=?'/\\!#%+$,{}|^[]";
    std::string escaped;
    for (const char letter : text) {
        // A plain char may be negative, which would print as a signed hex number.
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || kReserved.find(letter) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            unsigned char byte = 0;
            // Both digits must be consumed: in "%4g" parsing stops after the 4, so the "%" is
            // copied as it is. Upper-case digits are accepted too, although Escape writes
            // lower-case ones.
            if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
                plain += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        plain += text[i] == '+' ? ' ' : text[i];
    }
    return plain;
}

}  // namespace Url
