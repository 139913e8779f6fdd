/*
 * Keeps a stack of enabled markers in which only the newest leaves its node's children switched
 * on. Enabling one hides the children of the previous top, and disabling one brings back those of
 * the new top. Changed is raised only when the stack goes from empty to one marker or back to
 * empty.
 */
#include "ui/kit/CoinsOnTop.h"

#include <algorithm>

engine::Event<bool>& CoinsOnTop::Changed() {
    static engine::Event<bool> changed;
    return changed;
}

std::vector<Ref<CoinsOnTop>>& CoinsOnTop::Shown() {
    static std::vector<Ref<CoinsOnTop>> shown;
    return shown;
}

void CoinsOnTop::SetInSight(bool isInSight) {
    if (isInSight) {
        for (const Ref<Node>& part : hidden) {
            if (part) part->SetActive(true);
        }
        hidden.clear();
        return;
    }
    for (Node* part : Owner().Children()) {
        // Parts that were already off are not recorded, so bringing the counter back does not
        // switch them on.
        if (!part->IsActiveSelf()) continue;
        part->SetActive(false);
        hidden.emplace_back(part);
    }
}

void CoinsOnTop::OnEnable() {
    std::vector<Ref<CoinsOnTop>>& shown = Shown();
    std::erase_if(shown, [](const Ref<CoinsOnTop>& marker) { return !marker; });
    if (!shown.empty()) shown.back()->SetInSight(false);
    shown.emplace_back(this);
    if (shown.size() == 1) Changed().Raise(true);
}

void CoinsOnTop::OnDisable() {
    std::vector<Ref<CoinsOnTop>>& shown = Shown();
    std::erase_if(shown, [this](const Ref<CoinsOnTop>& marker) { return !marker || marker.Get() == this; });
    // A marker that goes while covered gets its own parts back here, so it is whole when enabled
    // again.
    SetInSight(true);
    if (!shown.empty()) shown.back()->SetInSight(true);
    if (shown.empty()) Changed().Raise(false);
}
