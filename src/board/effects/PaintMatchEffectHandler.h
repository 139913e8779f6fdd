#pragma once

#include "board/effects/PaintChangeHandler.h"

// A flash for the Paint bubble itself, with the same life as that of its neighbours. No template uses it at present.
class PaintMatchEffectHandler : public PaintChangeHandler {};
