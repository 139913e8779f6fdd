#pragma once

#include "play/phases/GamePump.h"

// Ends the attempt when the moves have run out.
class FailPump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::FAIL; }
    GamePump& Next() override;
};
