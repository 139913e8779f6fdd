/*
 * Joins the pairs in the order given and enciphers them as one text; escaping comes last, to fit
 * the cipher's output into a URL.
 */
#include "services/online/WWWTarnwell.h"

#include "core/toolkit/Url.h"
#include "engine/base/Text.h"
#include "services/online/Encryptor.h"

std::string Tarnwell::WWWTarnwell::GetParametar(const Parameters& table) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : table) pairs.push_back(key + "=" + value);
    return Url::Escape(Encryptor::Encrypt(engine::text::Join(pairs, "&")));
}
