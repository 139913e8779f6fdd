/*
 * Both overrides let the base show, tint and move the node first, and go on only when it reports
 * the node as shown and themed.
 */
#include "ui/theme/ThemedComponents.h"

#include "ui/widget/Kit2dUIColorUpDown.h"

bool TWThemeSprite::Change(const std::string& name) {
    if (!TWThemeBase::Change(name)) return false;
    // The base has found an item, and SetThemeItems kept only this kind, so the cast holds.
    const auto& item = dynamic_cast<const ThemeItemSprite&>(*GetThemeItem(name));
    if (dontChangeSprite) return true;
    Owner().Get<Sprite>().SetPicture((item.spriteName.empty() ? ShownSpriteName() : item.spriteName) + item.collection);
    return true;
}

// The picture's name without its collection.
std::string TWThemeSprite::ShownSpriteName() const {
    std::string picture = Owner().Get<Sprite>().PictureName();
    for (const auto& slot : ThemeItems()) {
        const auto* item = dynamic_cast<const ThemeItemSprite*>(slot.get());
        // The first matching slot decides: "bg_play_2" with "_2" gives "bg_play". An empty
        // collection would match every name, so it is passed over.
        if (item && !item->collection.empty() && picture.ends_with(item->collection)) {
            return picture.substr(0, picture.size() - item->collection.size());
        }
    }
    return picture;
}

bool TWThemeColorUpDown::Change(const std::string& name) {
    if (!TWThemeBase::Change(name)) return false;
    const auto& item = dynamic_cast<const ThemeItemColorUpDown&>(*GetThemeItem(name));
    auto& colorUpDown = Owner().Get<Kit2dUIColorUpDown>();
    colorUpDown.SetUpColor(item.color);
    colorUpDown.downColor = item.downColor;
    Owner().Send("OnChangeTheme", {}, Delivery::Optional);
    return true;
}
