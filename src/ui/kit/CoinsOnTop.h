// Marks a popup's own coin counter in the top-left corner. While one shows, the screen beneath hides whatever of its
// HUD sits in that corner, so that the player sees a single counter.
#pragma once

#include "engine/Vocabulary.h"

class CoinsOnTop : public Component {
public:
    // Raised with true when the first such counter shows, and with false when the last one goes.
    static engine::Event<bool>& Changed();
    static bool IsShown() { return ShownCount() > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static int& ShownCount();
};
