// Marks a popup's own coin counter, so that one counter shows at a time: the newest of them
// hides those of the popups beneath it until it goes, and while any shows, the screen beneath hides whatever of its
// HUD sits in that corner.
#pragma once

#include <vector>

#include "engine/Vocabulary.h"

class CoinsOnTop : public Component {
public:
    // Raised with true when the first such counter shows, and with false when the last one goes.
    static engine::Event<bool>& Changed();
    static bool IsShown() { return !Shown().empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the order in which they came; the last one is in sight.
    static std::vector<Ref<CoinsOnTop>>& Shown();
    // The pictures and the count, not this node, which would take the marker with it.
    void SetInSight(bool isInSight);

    std::vector<Ref<Node>> hidden;
};
