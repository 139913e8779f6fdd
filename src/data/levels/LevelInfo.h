#pragma once

#include "data/levels/Package.h"

// Steps through the levels of one package. Null beyond either end.
class LevelInfo {
public:
    static Data::LevelPtr NextLevel(const Data::Package& package, const Data::Level& level);
    static Data::LevelPtr PrevLevel(const Data::Package& package, const Data::Level& level);
};
