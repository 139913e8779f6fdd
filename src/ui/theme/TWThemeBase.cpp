#include "ui/theme/TWThemeBase.h"

#include "ui/theme/TWTheme.h"

const ThemeItem* TWThemeBase::GetThemeItem(std::string_view name) const {
    for (const auto& item : themeItems) {
        if (item && item->themeName == name) return item.get();
    }
    return nullptr;
}

bool TWThemeBase::Change(const std::string& name) {
    const ThemeItem* item = GetThemeItem(name);
    // Showing the node applies the current theme, which need not be this one, so the name is stored after it.
    if (item) Owner().SetActive(item->enabled);
    themeName = name;
    if (!item || !item->enabled) return false;
    SetThemeColor(item->color);
    if (useOffset) Owner().SetLocalPosition(orgPos + Vec3(item->offset, 0));
    return true;
}

void TWThemeBase::ResetTheme() {
    if (themeName.empty()) return Log::Info("ThemeName is null.");
    Change(std::string(themeName));
}

void TWThemeBase::OnEnable() {
    TWTheme::Instance().Register(*this);
}

void TWThemeBase::OnDestroy() {
    TWTheme::Instance().Unregister(*this);
}
