#pragma once

#include <string_view>

// The state of one attempt at a level. Turn phases only advance in PLAY.
enum class GAMESTATE {
    PENDING = 0,  // Set-up, opening scroll, ready ribbon and opening tutorial.
    PLAY = 1,
    PAUSE = 2,
    FINAL = 3,  // The clear bonus or the fail is being played out.
    OVER = 4,   // Failed; only a continue leaves it.
};

// One shot runs Stay, Move, None (in flight), Park, None (turn phases), Stay.
enum class ShooterState {
    Wait = 0,  // Held by a bonus sequence, which hands it back itself.
    Stay = 1,
    Move = 2,
    Park = 3,
    None = 4,
};

// Change while bubbles move between the slots of the shooter queue.
enum class BallChangeState { None = 0, Change = 1 };

// The items as the booster store knows them.
enum class BubbleItems { None = 0, Rainbow = 1, Bomb = 2, Lightning = 3, Rocket = 5 };

constexpr std::string_view ToString(GAMESTATE state) {
    constexpr std::string_view kNames[] = {"PENDING", "PLAY", "PAUSE", "FINAL", "OVER"};
    return kNames[static_cast<int>(state)];
}

constexpr std::string_view ToString(ShooterState state) {
    constexpr std::string_view kNames[] = {"Wait", "Stay", "Move", "Park", "None"};
    return kNames[static_cast<int>(state)];
}
