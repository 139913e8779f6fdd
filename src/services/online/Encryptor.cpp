#include "services/online/Encryptor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "device/Device.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Resources.h"
#include "services/diagnostics/Debugger.h"
#include "services/diagnostics/StelvarHelper.h"
#include "services/online/Base64.h"
#include "services/online/Utf16.h"

namespace Tarnwell {
namespace {

constexpr std::size_t kBlock = 16;

enum class Direction { Decipher, Encipher };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ChooseKey() {
    const std::string ofBuild(engine::text::Trim(engine::Resources::TryRead("CipherKey").value_or("")));
    std::string key = device::Device::Get().config.Setting("cipherKey", ofBuild);
    if (key.size() == kBlock) return key;

    // The game must still start, and must not encipher under a key that can be guessed.
    engine::Log::Error("The cipher key must be 16 ASCII characters; a random one serves for this run");
    key.resize(kBlock);
    if (RAND_bytes(WritableBytes(key), kBlock) != 1) throw engine::Error("No random bytes for a cipher key");
    return key;
}

const std::string& rijnKey() {
    static const std::string key = ChooseKey();
    return key;
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kBlock || iv.size() != kBlock) throw engine::Error("The key and the vector must be 16 bytes");
    if (input.size() % kBlock != 0) throw engine::Error("The cipher text is not whole blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlock, '\0');
    int length = 0;
    const bool isDone =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                          direction == Direction::Encipher) &&
        EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
        EVP_CipherUpdate(cipher.get(), WritableBytes(output), &length, Bytes(input), static_cast<int>(input.size()));
    if (!isDone) throw engine::Error("AES is not available");
    output.resize(static_cast<std::size_t>(length));
    return output;
}

// Whether the text ends in n units of code n, for an n from 1 to 16.
bool IsPadded(std::u16string_view units) {
    if (units.empty() || units.back() == 0 || units.back() > kBlock) return false;
    return units.ends_with(std::u16string(units.back(), units.back()));
}

}  // namespace

std::string Encryptor::Encrypt(std::string_view plain) {
    return Encrypt(plain, rijnKey(), rijnKey());
}

std::string Encryptor::Decrypt(const std::string& base64) {
    return Decrypt(base64, rijnKey(), rijnKey());
}

std::string Encryptor::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::string bytes = Utf16::ToUtf8(PKCS7_Pad(plain));
    bytes.resize((bytes.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return Base64::Encode(RunCipher(Direction::Encipher, bytes, key, iv));
}

std::string Encryptor::Decrypt(const std::string& base64, std::string_view key, std::string_view iv) {
    std::string bytes = RunCipher(Direction::Decipher, Base64::Decode(base64), key, iv);
    bytes.erase(bytes.find_last_not_of('\0') + 1);
    const std::u16string units = Utf16::FromUtf8(bytes);
    if (!IsPadded(units)) throw engine::Error("The deciphered text has no padding");
    return PKCS7_UnPad(units);
}

std::u16string Encryptor::PKCS7_Pad(std::string_view plain) {
    std::u16string units = Utf16::FromUtf8(plain);
    const std::size_t count = kBlock - units.size() % kBlock;
    return units.append(count, static_cast<char16_t>(count));
}

std::string Encryptor::PKCS7_UnPad(std::u16string_view units) {
    Debugger::Assert(units.size() % kBlock == 0);
    if (units.empty() || units.back() == 0 || units.back() > units.size()) throw engine::Error("Impossible padding");
    return Utf16::ToUtf8(units.substr(0, units.size() - units.back()));
}

std::string Encryptor::EncodeWithKey(const std::string& text, const std::string& key) {
    return StelvarHelper::EncodeWithKey(text, key);
}

}  // namespace Tarnwell
