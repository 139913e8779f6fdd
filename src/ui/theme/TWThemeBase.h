// The base of themed components. For each theme it holds whether its node is shown, a colour and an offset; a theme
// that it has no item for leaves it as it is.
#pragma once

#include <memory>
#include <vector>

#include "ui/theme/ThemeItem.h"

class TWThemeBase : public Component {
public:
    // Slots may be empty.
    using Items = std::vector<std::shared_ptr<ThemeItem>>;

    bool useOffset = false;

    const Items& ThemeItems() const { return themeItems; }
    virtual void SetThemeItems(Items items) { themeItems = std::move(items); }
    const ThemeItem* GetThemeItem(std::string_view name) const;

    virtual Color ThemeColor() const { return Color::Clear(); }
    virtual void SetThemeColor(Color /*color*/) {}

    // The theme applied last.
    const std::string& ThemeName() const { return themeName; }
    // True when the node is shown and has been themed.
    virtual bool Change(const std::string& name);
    virtual void ResetTheme();

protected:
    void OnWake() override { orgPos = Owner().LocalPosition(); }
    void OnEnable() override;
    void OnDestroy() override;

    // Empties the slots that hold another kind of item.
    template <class Kind>
    static Items Only(Items items) {
        for (auto& item : items) item = std::dynamic_pointer_cast<Kind>(item);
        return items;
    }

private:
    Items themeItems;
    std::string themeName;
    Vec3 orgPos{0};
};
