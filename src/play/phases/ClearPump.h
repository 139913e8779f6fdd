#pragma once

#include "play/phases/GamePump.h"

// Waits for the goal's last animation, then starts the clear bonus.
class ClearPump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::CLEAR; }
    GamePump& Next() override;
    void ResetPump() override { SetWaitTime(false, 0); }

    void SetWaitTime(bool shouldWait, float seconds);

private:
    bool isWait = false;
    float waitTime = 0;
};
