// A seeded player who knows nothing of the game: it taps whatever can be tapped and anywhere else, drags, presses the
// back key, pauses and resumes, moves the clock and switches the network, and checks after every input that the game
// is still sound. Its faults are reported as test failures.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/Game.h"

class Monkey {
public:
    // How many inputs in a row may leave the screen and its popups as they were before the monkey calls it stuck.
    static constexpr int kMostInputsOnOneScreen = 600;

    Monkey(Game& game, std::uint64_t seed);

    // Plays until that many frames have run, or the game has quit.
    void Play(long frames);

    long Frames() const { return frames; }
    long Inputs() const { return inputs; }
    int LevelsEntered() const { return levelsEntered; }
    const std::string& Screen() const { return screen; }
    const std::string& LastInput() const { return lastInput; }

private:
    struct Counts {
        long nodes;
        int tweens;
        int routines;
    };

    void Act();
    void TapSomething();
    void TapAnywhere();
    void DragAnywhere();
    void PauseAndResume();
    void JumpTheClock();
    void SwitchTheNetwork();

    // Checks that do not depend on what was done.
    void CheckWallet() const;
    void WatchTheScreen();
    void CheckCountsOnTheMap();

    bool WouldQuit(Vec2 point) const;
    Vec2 AnyPoint();
    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }

    Game& game;
    std::mt19937_64 random;
    long frames = 0;
    long inputs = 0;
    int inputsOnScreen = 0;
    int levelsEntered = 0;
    std::string screen;
    std::string lastInput;
    bool hasPlayedSinceMap = false;
    std::vector<Counts> mapCounts;
};
