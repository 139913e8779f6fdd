#include "services/online/Base64.h"

#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>

std::string Base64::Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string Base64::Decode(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const bool isPaddedInside = text.find('=') < text.size() - padding;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || isPaddedInside ||
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) < 0) {
        throw std::invalid_argument("not a Base64 text");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}
