#pragma once

#include "play/phases/GamePump.h"

// The rest between turns, in which the player aims and the shot flies. The controller leaves it when the shot parks.
class IdlePump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::IDLE; }
    GamePump& Next() override { return *this; }
};
