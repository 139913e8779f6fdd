// The device's language, one of five, and the texts that code asks for by key. The tables load on first use.
#pragma once

#include <string>
#include <string_view>

enum class LocaleType { EN, SE, DK, NO, DE, MAX_LOCALE };

class Locale {
public:
    static LocaleType current();
    // "EN", "SE", "DK", "NO" or "DE".
    static std::string_view name();
    // Adds a table; its keys replace earlier ones.
    static bool LoadStringTable(std::string_view resourceName);
    // The key itself when it has no text.
    static std::string GetString(std::string_view key);
    // The language is fixed for the run, so there is nothing to reload.
    static void ReloadLocale() {}
};
