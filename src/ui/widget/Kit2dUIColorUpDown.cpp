/*
 * Records graphics with their rest colours, then fades them all on press and release. The list is
 * filled in OnStart and again on each theme change, and the touch item's events only read it.
 */
#include "ui/widget/Kit2dUIColorUpDown.h"

void Kit2dUIColorUpDown::Describe(ClassTable& table) const {
    table.Method("OnChangeTheme", &Kit2dUIColorUpDown::OnChangeTheme);
}

void Kit2dUIColorUpDown::OnEnable() {
    auto& item = Owner().Get<Kit2dUIItem>();
    item.OnDownUIItem.Subscribe(*this, &Kit2dUIColorUpDown::OnDown);
    item.OnUpUIItem.Subscribe(*this, &Kit2dUIColorUpDown::OnUp);
}

void Kit2dUIColorUpDown::OnDisable() {
    if (auto* item = Owner().Find<Kit2dUIItem>()) {
        item->OnDownUIItem.Unsubscribe(*this);
        item->OnUpUIItem.Unsubscribe(*this);
    }
}

void Kit2dUIColorUpDown::SetColor(bool apply) {
    if (!target) target = buttonSprite ? buttonSprite->Owner() : Owner();
    for (Renderer* graphic : target->FindAllBelow<Renderer>(Search::InactiveToo)) {
        const bool isOnTarget = &graphic->Owner() == target;
        if (!isOnTarget && !isChildTween) continue;
        if (isOnTarget && apply) graphic->SetTint(upColor);
        records.push_back({graphic, isOnTarget ? upColor : graphic->Tint()});
    }
}

void Kit2dUIColorUpDown::TweenAll(bool isDown) {
    for (const auto& [graphic, rest] : records) {
        // A graphic may have been destroyed since it was recorded.
        if (!graphic) continue;
        // A child keeps its own hue: a down colour of 0.5 in each channel turns its 0.8 into 0.4.
        const Color pressed = &graphic->Owner() == target ? downColor : downColor * rest;
        // This also drops the tween that an earlier record of the same graphic has just started,
        // which is how the later one wins.
        Tweens::Kill(*graphic);
        graphic->Tween().Tint(isDown ? pressed : rest, tweenDuration).Ease(Ease::Linear);
    }
}
