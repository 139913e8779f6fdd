#pragma once

class PuzzleCtrl;

enum class PUMP_STATE { PLAY = 0, IDLE, WAIT, DROP, MATCH, CLOUD, CREATE, END, CLEAR, FAIL };

// One phase of a turn. A turn runs Idle, Match, Cloud, Create and End, and from there to Idle, Clear or Fail. The
// controller owns one of each phase and steps the current one once a frame while the game is in play.
class GamePump {
public:
    virtual ~GamePump() = default;

    virtual PUMP_STATE State() const = 0;
    // One frame's step. Answers the phase for the next frame.
    virtual GamePump& Next() = 0;
    // Called just before the phase takes over.
    virtual void ResetPump() {}
    // Called when the turn loop starts.
    virtual void InitPump() {}

    // A clear comes before a fail, so the last move can still win.
    static GamePump& GetNextPhaseOfEnd();

protected:
    static PuzzleCtrl& PC();
};
