// The list of themes, from the resource "TWThemeSettings", and the current one, which it applies to every themed
// component that has ever been shown.
#pragma once

#include <string>
#include <vector>

#include "ui/theme/ThemeItem.h"

class TWThemeBase;

struct ThemeInfo {
    std::string themeName;
    // The n-th collection of each theme stands in for the n-th of every other.
    std::vector<SpriteCollection> collections;
};

class TWTheme {
public:
    static constexpr std::string_view themeSettingsAssetName = "TWThemeSettings";
    static constexpr std::string_view themeSettingsPath = "Resources";
    static constexpr std::string_view themeSettingsAssetExtension = ".asset";

    // Loaded on first use, with the first theme current; empty without the resource.
    static TWTheme& Instance();

    std::vector<ThemeInfo> themeInfos;

    const std::string& ThemeName() const { return currentThemeName; }
    void SetThemeName(const std::string& name);
    void Change(const std::string& name) const;
    // Also applies the current theme to it.
    void Register(TWThemeBase& item);
    void Unregister(const TWThemeBase& item);
    bool ContainsTheme(std::string_view name) const { return FindTheme(name) != nullptr; }
    // The counterpart of `current` in that theme, or `current` when there is none.
    SpriteCollection GetCollection(std::string_view name, const SpriteCollection& current) const;

private:
    const ThemeInfo* FindTheme(std::string_view name) const;

    std::string currentThemeName;
    std::vector<Ref<TWThemeBase>> themeItems;
};

class TWThemeHelper {
public:
    static const std::string& ThemeName() { return TWTheme::Instance().ThemeName(); }
    static void SetThemeName(const std::string& name) { TWTheme::Instance().SetThemeName(name); }
    static bool ContainsTheme(std::string_view name) { return TWTheme::Instance().ContainsTheme(name); }
};
