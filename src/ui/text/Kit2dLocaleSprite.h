// A sprite whose type marks it as depending on the language. It draws like any other.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dLocaleSprite : public Sprite {
public:
    using Sprite::Sprite;
};
