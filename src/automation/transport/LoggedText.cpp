#include "automation/transport/LoggedText.h"

#include <fmt/format.h>

namespace Qorx {

std::string LoggedText(std::string_view text) {
    constexpr unsigned char kDelete = 0x7f;
    // In UTF-8 the second set of control characters, U+0080 to U+009F, is 0xC2 followed by 0x80 to 0x9F.
    constexpr unsigned char kLatinLead = 0xc2, kFirstControl = 0x80, kLastControl = 0x9f;
    std::string logged;
    logged.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\n') {
            logged += "\\n";
        } else if (c == '\r') {
            logged += "\\r";
        } else if (c == '\t') {
            logged += "\\t";
        } else if (c < ' ' || c == kDelete) {
            logged += fmt::format("\\x{:02x}", c);
        } else if (c == kLatinLead && at + 1 < text.size() &&
                   static_cast<unsigned char>(text[at + 1]) >= kFirstControl &&
                   static_cast<unsigned char>(text[at + 1]) <= kLastControl) {
            logged += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++at]));
        } else {
            logged += static_cast<char>(c);
        }
    }
    return logged;
}

}  // namespace Qorx
