#pragma once

#include "core/pool/TWRecycler.h"

// Marks a cell that the item being aimed will hit (pool template "GuideArea").
class GuideArea : public TWRecycler {
public:
    Ref<Node> guideArea;       // For a cell with a bubble.
    Ref<Node> guideAreaEmpty;  // For an empty one.

    void ShowGuideArea() { Show(true, false); }
    void ShowGuideAreaEmpty() { Show(false, true); }
    void TurnOff() { Show(false, false); }
    void DoDataExchange() {}

private:
    void Show(bool filled, bool empty) {
        guideArea->SetActive(filled);
        guideAreaEmpty->SetActive(empty);
    }
};
