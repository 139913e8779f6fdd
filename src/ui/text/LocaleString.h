// One text in each of the five languages. It reads as the one of the device's language.
#pragma once

#include <string>
#include <string_view>

struct LocaleString {
    std::string EN, SE, DK, NO, DE;

    const std::string& ToString() const;
    operator const std::string&() const { return ToString(); }
    // An unknown language name sets nothing.
    void Set(std::string_view language, std::string text);
    void SetAll(const std::string& text) { EN = SE = DK = NO = DE = text; }
};
