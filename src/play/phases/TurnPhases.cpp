/*
 * Steps a turn from the landed shot to its outcome, one call of Next a frame. A phase answers
 * itself to stay, or the phase that runs in the following frame. Match, cloud, create and end
 * follow one another through HandOverTo, which resets a phase before it takes over. The end then
 * picks clear, fail or idle, and these are answered without a reset.
 */
#include <utility>

#include "play/PuzzleCtrl.h"

namespace {

GamePump& HandOverTo(GamePump& phase) {
    phase.ResetPump();
    return phase;
}

}  // namespace

PuzzleCtrl& GamePump::PC() {
    return *Coordinate::PC;
}

GamePump& GamePump::GetNextPhaseOfEnd() {
    if (PC().IsClear(true)) return PC().clearPump;
    if (PC().IsFailLevel()) return PC().failPump;
    return PC().idlePump;
}

GamePump& MatchPump::Next() {
    // Tested on every visit: Match needs a settled board, and the combos are counted only once the
    // board has settled again.
    if (!PC().IsAllBubbleStable()) return *this;
    if (!isWait) {
        isWait = true;
        PC().Match();
        return *this;
    }
    PC().SetPopCombo();
    // The drops are taken out before Drop runs, so GetUnlinkBubbles is empty from here on, while
    // the wing lists stay until ResetPump.
    PC().Drop(std::exchange(dropBubbles, {}), wingBubbles, wingCovers);
    PC().SetDropCombo();
    return HandOverTo(PC().cloudPump);
}

void MatchPump::ResetPump() {
    isWait = false;
    wingBubbles.clear();
    wingCovers.clear();
}

void MatchPump::InitPump() {
    ResetPump();
    dropBubbles.clear();
}

void MatchPump::SetUnlinkBubbles(DropMap drops, BubbleList wings, BubbleList covers) {
    dropBubbles = std::move(drops);
    wingBubbles = std::move(wings);
    wingCovers = std::move(covers);
}

GamePump& CloudPump::Next() {
    if (!isWait) {
        isWait = true;
        PC().SetRemainCloudState();
        PC().CloudBubble([this](float seconds) {
            if (seconds > 0) waitTime = seconds;
        });
    } else if (waitTime >= 0) {
        waitTime -= Time::Delta();
    } else {
        return HandOverTo(PC().createPump);
    }
    return *this;
}

GamePump& CreatePump::Next() {
    PC().CreateBubble(BubbleType::Bee, BubbleType::Honey);
    PC().CreateBubble(BubbleType::Ladybird, BubbleType::Leaves);
    return HandOverTo(PC().endPump);
}

GamePump& EndPump::Next() {
    if (isWait) return finished ? GetNextPhaseOfEnd() : *this;

    isWait = true;
    finished = PC().IsStart;
    if (!finished) PC().BoardPosition(false, [this](float) { finished = true; });
    return *this;
}

void ClearPump::SetWaitTime(bool shouldWait, float seconds) {
    isWait = shouldWait;
    waitTime = seconds;
}

GamePump& ClearPump::Next() {
    if (isWait && waitTime >= 0) {
        waitTime -= Time::Delta();
        return *this;
    }
    if (PC().State() != GAMESTATE::OVER) {
        PC().SetState(GAMESTATE::FINAL);
        PC().ExecuteBonusTime();
    }
    return PC().idlePump;
}

GamePump& FailPump::Next() {
    if (PC().State() == GAMESTATE::OVER) return PC().idlePump;
    // Setting FINAL first keeps later frames from running ExecuteFail again; the phase then holds
    // until the state is OVER.
    if (PC().State() != GAMESTATE::FINAL) {
        PC().SetState(GAMESTATE::FINAL);
        PC().ExecuteFail();
    }
    return *this;
}
