// The kinds of themed component.
#pragma once

#include "ui/theme/TWThemeBase.h"

// Only shows, hides and moves its node.
class TWThemeDefault : public TWThemeBase {};

// Colours its node's label.
class TWThemeText : public TWThemeBase {
public:
    Color ThemeColor() const override { return Owner().Get<Label>().Tint(); }
    void SetThemeColor(Color color) override { Owner().Get<Label>().SetTint(color); }
};

// The same for the touch layer's texts, which are labels too.
class TWThemeKit2dText : public TWThemeText {};

// Colours its node's sprite and swaps its picture.
class TWThemeSprite : public TWThemeBase {
public:
    bool dontChangeSprite = false;

    void SetThemeItems(Items items) override { TWThemeBase::SetThemeItems(Only<ThemeItemSprite>(std::move(items))); }
    Color ThemeColor() const override { return Owner().Get<Sprite>().Tint(); }
    void SetThemeColor(Color color) override { Owner().Get<Sprite>().SetTint(color); }
    bool Change(const std::string& name) override;

private:
    std::string ShownSpriteName() const;
};

// Sets the two colours of its node's Kit2dUIColorUpDown.
class TWThemeColorUpDown : public TWThemeBase {
public:
    void SetThemeItems(Items items) override {
        TWThemeBase::SetThemeItems(Only<ThemeItemColorUpDown>(std::move(items)));
    }
    bool Change(const std::string& name) override;
};
