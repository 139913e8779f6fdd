#pragma once

#include "play/phases/GamePump.h"

// Lets the bees and then the ladybirds lay their covers and move on. It lasts one frame.
class CreatePump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::CREATE; }
    GamePump& Next() override;
};
