#pragma once

#include "play/phases/GamePump.h"

// Scrolls the board into place, then decides between the clear, the fail and the next turn.
class EndPump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::END; }
    GamePump& Next() override;
    void ResetPump() override { isWait = false; }

private:
    bool isWait = false;
    bool finished = false;
};
