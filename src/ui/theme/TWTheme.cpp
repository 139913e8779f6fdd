/*
 * Reads the theme list once and passes each change of name on to the registered components.
 * Components add themselves when enabled and leave only when destroyed, so one hidden by a theme
 * stays listed and a later theme can show it again. Sprite collections are matched between themes
 * by position alone.
 */
#include "ui/theme/TWTheme.h"

#include <nlohmann/json.hpp>

#include "ui/theme/TWThemeBase.h"

namespace {

std::vector<ThemeInfo> LoadThemeInfos() {
    const std::optional<std::string> source = Resources::TryRead(TWTheme::themeSettingsAssetName);
    if (!source) return {};
    std::vector<ThemeInfo> infos;
    try {
        const auto settings = nlohmann::ordered_json::parse(*source);
        for (const auto& theme : settings.at("themeInfos")) {
            infos.push_back({theme.at("themeName"), theme.at("collections")});
        }
    } catch (const nlohmann::ordered_json::exception& error) {
        Log::Warning(std::string(TWTheme::themeSettingsAssetName) + " is unreadable: " + error.what());
        // Themes read before the bad entry are dropped too, so the list is whole or empty.
        return {};
    }
    return infos;
}

}  // namespace

TWTheme& TWTheme::Instance() {
    static TWTheme instance = [] {
        TWTheme theme;
        theme.themeInfos = LoadThemeInfos();
        if (!theme.themeInfos.empty()) theme.currentThemeName = theme.themeInfos.front().themeName;
        return theme;
    }();
    return instance;
}

void TWTheme::SetThemeName(const std::string& name) {
    // The new name is stored before the components hear of it, because nodes shown along the way
    // register and take the current name.
    if (std::exchange(currentThemeName, name) != name) Change(name);
}

void TWTheme::Change(const std::string& name) const {
    // A copy, because a node that the theme shows registers its themed descendants.
    for (TWThemeBase* item : std::vector(themeItems)) {
        if (item) item->Change(name);
    }
}

void TWTheme::Register(TWThemeBase& item) {
    // Listed before it is themed: showing its node can lead back here, where the count prevents a
    // second entry.
    if (std::ranges::count(themeItems, &item, &Ref<TWThemeBase>::Get) == 0) themeItems.emplace_back(item);
    if (!currentThemeName.empty()) item.Change(currentThemeName);
}

void TWTheme::Unregister(const TWThemeBase& item) {
    std::erase_if(themeItems, [&](const TWThemeBase* listed) { return listed == &item; });
}

SpriteCollection TWTheme::GetCollection(std::string_view name, const SpriteCollection& current) const {
    for (const ThemeInfo& info : themeInfos) {
        // With {"_1", "_2"} here and {"_3", "_4"} in the wanted theme, "_2" is at position 1 and
        // gives "_4".
        const auto position = std::ranges::find(info.collections, current) - info.collections.begin();
        if (position == std::ssize(info.collections)) continue;
        const ThemeInfo* wanted = FindTheme(name);
        return wanted && position < std::ssize(wanted->collections) ? wanted->collections[position] : current;
    }
    Log::Warning(themeInfos.empty() ? "Can't find theme item." : "Can't find pair theme collection.");
    return current;
}

const ThemeInfo* TWTheme::FindTheme(std::string_view name) const {
    const auto found = std::ranges::find(themeInfos, name, &ThemeInfo::themeName);
    return found != themeInfos.end() ? &*found : nullptr;
}
