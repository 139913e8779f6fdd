/*
 * Picks one of five languages from the device's setting and keeps a shared map from key to text in
 * that language. The language is found once; Table builds the map on first use, and both lookups
 * and later loads go through it. Loading asks for the language, as its code selects the row to
 * copy.
 */
#include "ui/text/Locale.h"

#include <array>
#include <map>

#include "device/Device.h"
#include "engine/Vocabulary.h"
#include "ui/text/StringTableReader.h"

namespace {

using StringTable = std::map<std::string, std::string, std::less<>>;

struct Language {
    std::string_view code;
    std::string_view systemName;
};

// In the order of LocaleType.
constexpr std::array<Language, 5> kLanguages{
    {{"EN", "English"}, {"SE", "Swedish"}, {"DK", "Danish"}, {"NO", "Norwegian"}, {"DE", "German"}}};

LocaleType DeviceLocale() {
    const auto found = std::ranges::find(kLanguages, device::Device::Get().config.language, &Language::systemName);
    // The place in the list doubles as the enum value: "Danish" is at index 2, which is DK. A
    // language not listed reads as EN.
    return found == kLanguages.end() ? LocaleType::EN : static_cast<LocaleType>(found - kLanguages.begin());
}

bool LoadInto(StringTable& table, std::string_view resourceName) {
    const std::optional<std::string> csv = Resources::TryRead(resourceName);
    if (!csv) {
        Log::Warning("stringTable [" + std::string(resourceName) + "] not found");
        return false;
    }
    StringTableReader reader(*csv);
    const StringTableReader::Row header = reader.ReadRow().value_or(StringTableReader::Row());
    // The last row stands in for a language that has none.
    StringTableReader::Row texts = header;
    while (auto row = reader.ReadRow()) {
        texts = *std::move(row);
        if (texts.front() == Locale::name()) break;
    }
    // The header holds the keys from its second cell on, and a row starts with its language code.
    // With the header "id,ok,back" and the row "DK,Ja", ok is set and back is logged as the first
    // key without a text.
    for (size_t i = 1; i < std::min(header.size(), texts.size()); ++i) table[header[i]] = texts[i];
    if (texts.size() < header.size()) Log::Error("Miss match Locale String Table : " + header[texts.size()]);
    return true;
}

StringTable& Table() {
    static StringTable stringTable = [] {
        StringTable table;
        LoadInto(table, "platformCommonText");
        // Loaded second, so its texts win where both tables have a key.
        LoadInto(table, "StringTable");
        return table;
    }();
    return stringTable;
}

}  // namespace

LocaleType Locale::current() {
    static const LocaleType locale = DeviceLocale();
    return locale;
}

std::string_view Locale::name() {
    return kLanguages[static_cast<size_t>(current())].code;
}

bool Locale::LoadStringTable(std::string_view resourceName) {
    return LoadInto(Table(), resourceName);
}

std::string Locale::GetString(std::string_view key) {
    const auto found = Table().find(key);
    return found != Table().end() ? found->second : std::string(key);
}
