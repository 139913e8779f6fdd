#pragma once

#include <string_view>

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The duckling caught in a bubble (pool template "BabyLoverDuck").
class BabyLoverDuckHandler : public TWRecycler {
public:
    Ref<Sprite> sprite;

    void SetSprite(std::string_view spriteName, Color color) {
        sprite->SetPicture(spriteName);
        sprite->SetTint(color);
    }
};
