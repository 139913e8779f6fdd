// Tints what a button draws while the touch item on this node is held.
#pragma once

#include <vector>

#include "ui/touch/Kit2dUIItem.h"

class Kit2dUIColorUpDown : public Component {
public:
    // When not set: the node of `buttonSprite`, or else this one.
    Ref<Node> target;
    Ref<Sprite> buttonSprite;
    // Descendants are tinted too, by multiplying their own colours.
    bool isChildTween = false;
    float tweenDuration = 0.2f;
    Color downColor;

    Color UpColor() const { return upColor; }
    void SetUpColor(Color value) { upColor = value; }

    // Records the graphics and their rest colours; with `apply`, the target's own take the up colour at once.
    void SetColor(bool apply);
    void OnChangeTheme() { SetColor(true); }
    void OnDown(Kit2dUIItem& /*item*/) { TweenAll(true); }
    void OnUp(Kit2dUIItem& /*item*/) { TweenAll(false); }

protected:
    void Describe(ClassTable& table) const override;
    void OnEnable() override;
    void OnStart() override { SetColor(false); }
    void OnDisable() override;

private:
    struct Record {
        Ref<Renderer> graphic;
        Color upColor;
    };

    void TweenAll(bool isDown);

    Color upColor;
    // Of two records of one graphic, the later wins.
    std::vector<Record> records;
};
