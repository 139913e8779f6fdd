/*
 * Maps a language code to the matching member, so that reading and setting share one list.
 */
#include "ui/text/LocaleString.h"

#include "ui/text/Locale.h"

namespace {

std::string LocaleString::* FieldOf(std::string_view language) {
    if (language == "EN") return &LocaleString::EN;
    if (language == "SE") return &LocaleString::SE;
    if (language == "DK") return &LocaleString::DK;
    if (language == "NO") return &LocaleString::NO;
    if (language == "DE") return &LocaleString::DE;
    return nullptr;
}

}  // namespace

const std::string& LocaleString::ToString() const {
    // FieldOf can't give null here, as Locale::name() returns one of the five codes it knows.
    return this->*FieldOf(Locale::name());
}

void LocaleString::Set(std::string_view language, std::string text) {
    if (const auto field = FieldOf(language)) this->*field = std::move(text);
}
