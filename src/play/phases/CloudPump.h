#pragma once

#include "play/phases/GamePump.h"

// Pops the clouds and ropes that no longer hold anything, and waits for them.
class CloudPump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::CLOUD; }
    GamePump& Next() override;
    void ResetPump() override { *this = {}; }

private:
    bool isWait = false;
    float waitTime = 0;
};
