#pragma once

#include "playscene/popups/LevelPopup.h"

class Kit2dProgress;

// "StarBoxPopup": shows the stars that the star box has not counted yet.
class StarBoxPopupHandler : public LevelPopup {
public:
    void OnEnterPopup(const Value& param) override;

    Ref<Kit2dProgress> starProgress;
    Ref<Label> starText;
};
