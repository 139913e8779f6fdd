// The cipher shared with the control centre: AES-128 in CBC mode, with the key also serving as the vector, over a text
// that is padded in UTF-16 units and then with zero bytes; the result is Base64. The server fixes all of this.
#pragma once

#include <string>
#include <string_view>

namespace Tarnwell {

class Encryptor {
public:
    // With the key of Settings/CipherKey.txt, or the device's setting "cipherKey" in its place: 16 ASCII characters.
    static std::string Encrypt(std::string_view plain);
    // Throws for a text that this key did not produce.
    static std::string Decrypt(const std::string& base64);

    // The key and the vector are 16 bytes each.
    static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    static std::string Decrypt(const std::string& base64, std::string_view key, std::string_view iv);

    static std::u16string PKCS7_Pad(std::string_view plain);
    // Throws when the last unit cannot be a count of padding.
    static std::string PKCS7_UnPad(std::u16string_view units);

    static std::string EncodeWithKey(const std::string& text, const std::string& key);
};

}  // namespace Tarnwell
