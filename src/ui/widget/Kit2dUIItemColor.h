// Gives each of a list of sprites its own colour while the touch item on this node is held, and another when it is not.
#pragma once

#include <vector>

#include "ui/touch/Kit2dUIItemControl.h"

namespace Alpha {

class Kit2dUIItemColor : public Kit2dUIItemControl {
public:
    struct TweenItem {
        Ref<Node> target;
        Color upColor;
        Color downColor;
    };

    // With 0 or less the colours snap.
    float downDuration = 0;
    float upDuration = 0.2f;
    std::vector<TweenItem> tweenItems;

    // Call after changing `tweenItems`.
    void Initialize();
    int ColorItemCount() const { return static_cast<int>(items.size()); }
    void ResetColor() { TweenTo(&ColorItem::UpColor, 0); }
    void ChangeItemColor(int index, Color up, Color down);
    Color GetTargetColor(const Node& target, bool isUp) const;
    void ButtonDown();
    void ButtonUp();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ColorItem {
        Ref<Sprite> Target;
        Color UpColor;
        Color DownColor;
    };

    void TweenTo(Color ColorItem::* color, float duration);

    std::vector<ColorItem> items;
    Tween seq;
};

}  // namespace Alpha
