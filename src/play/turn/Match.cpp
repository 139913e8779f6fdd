/*
 * Resolves a landed shot: what it matches, what it merely touches, and the chain of blasts that
 * follows. Match queues those bubbles by effectTime and starts CoMatch, which takes the earliest,
 * lets its cover and creator react, and then detonates, pops, splits or keeps the bubble. Detonate
 * adds the bubbles it reaches to that queue, so the chain runs until the queue is empty. All of
 * this happens before CoMatch first waits, and only then does Match look for loose bubbles.
 * Animations run on afterwards and report points through callbacks.
 */
#include "board/score/BubbleScoreHandler.h"
#include "core/pool/TWPool.h"
#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"
#include "play/rules/ColorFlood.h"
#include "play/rules/Lists.h"
#include "playscene/hud/Mission.h"

namespace {

// A water bomb bursts this long before its splash lands.
constexpr float kSplashDelay = 0.1f;
// Leaves come off this long before the pop beside them.
constexpr float kLeavesLead = 0.1f;
// Paint and water balloons use the colours of the lowest rows.
constexpr int kRecolorRows = 10;

int MovesGivenBy(BubbleType type) {
    switch (type) {
        case BubbleType::Plus: return 2;
        case BubbleType::Minus: return -2;
        case BubbleType::PlusTurn: return 1;
        case BubbleType::MinusTurn: return -1;
        default: return 0;
    }
}

// Null is accepted because SplashColor passes whatever a cell holds. The state test leaves out
// bubbles that a blast has already claimed.
bool CanBeRecolored(const BubbleHandler* bubble) {
    return bubble && bubble->Type() == BubbleType::Normal && bubble->state == BubbleState::Stay;
}

// A two-colour bubble only pops whole in a blast, or when a rainbow has reached both of its colours.
bool LosesOneColor(const BubbleHandler& bubble) {
    const BubbleType hitType = bubble.hitBubble->Type();
    return bubble.Type() == BubbleType::Normal && ColorCode::IsTwoColor(bubble.bubbleInfo->c) &&
           !BubbleTypes::IsSpecial(hitType) && !(hitType == BubbleType::Rainbow && bubble.state == BubbleState::Match);
}

}  // namespace

void PuzzleCtrl::Match() {
    if (!moveShooter) {
        EndLostShot();
        return;
    }
    BubbleHandler& shot = *moveShooter;
    landedShotType = shot.Type();
    // React changes remainCount while the queue is worked off; a Plus and a MinusTurn together
    // show as one move gained.
    const int movesBefore = remainCount;

    BubbleList queue;
    BubbleGroups groups;
    const bool isMatchable = IsMatchable(shot);
    if (isMatchable || IsMatchableWithoutColor(shot.Type())) {
        groups = GetMatchArea(shot, shot.bubbleInfo->c, 0, true, queue);
    }
    for (const BubbleList& group : groups) {
        for (BubbleHandler* bubble : group) CountAsMatched(*bubble);
    }
    TouchNeighbors(shot, isMatchable, queue);
    for (const BubbleList& group : groups) queue.insert(queue.end(), group.begin(), group.end());
    // Pop, SplitColors and MatchCover dereference hitBubble, so it has to be set before CoMatch
    // starts.
    for (BubbleHandler* bubble : queue) bubble->hitBubble = shot;

    // The routine empties the cells before it first waits, so all that follows sees the board after the pops.
    const auto handled = std::make_shared<BubbleList>();
    if (!queue.empty()) Start(CoMatch(SortingByEffectTime(queue), 0, handled));
    // CoWoodBubble reads moveShooter as it starts, so this may only be cleared once TouchNeighbors
    // is done.
    moveShooter = nullptr;
    if (remainCount != movesBefore) Start(CoAnimateRemainCount(remainCount - movesBefore));

    SetRemainGhost();
    // Loose bubbles leave the grid here, so the changes below work on those that still hang.
    SetUnlinkBubbles();
    matchPump.matchCount = static_cast<int>(handled->size());
    ChangeMorphBubble();
    ChangeGhostBubble();
    ChangeFrogBubble();
    ChangePlusMinusBubble();
    ChangeSpikeBubble();
    CheckBooster();
}

void PuzzleCtrl::EndLostShot() {
    landedShotType.reset();
    matchPump.matchCount = 0;
    SetRemainGhost();
    // The wall may have taken the shot out of a ghost's cell, and with it what the ghost hung from.
    if (isSpinner) Drop2();
    ChangeMorphBubble();
    ChangeGhostBubble();
    ChangeFrogBubble();
    ExternalSetShooterState(ShooterState::Stay);
    GenerateShooter(false, true);
}

void PuzzleCtrl::CountAsMatched(BubbleHandler& bubble) {
    // A bubble in two groups, as when two floods of a Rainbow meet, is scored once.
    if (!AddOnce(scoreInfo->matchBubbles, &bubble)) return;
    scoreInfo->popScore += bubble.GetPopScore();
    scoreInfo->popComboPositions.push_back(bubble.Owner().Position());
}

// What the mere touch of the shot sets off, match or not.
void PuzzleCtrl::TouchNeighbors(BubbleHandler& shot, bool isMatchable, BubbleList& queue) {
    for (BubbleHandler* neighbor : grid->GetNeighborBubbles(&shot)) {
        if (IsShielded(*grid, neighbor->Cell())) continue;
        BreakLeaves(neighbor->Cell(), 0);

        const BubbleType type = neighbor->Type();
        if (IsMatchableWithoutColor(type)) {
            // Detonate adds kSplashDelay again, so a bomb that starts at -0.1 has its splash at 0,
            // together with the first ring.
            if (type == BubbleType::WaterBomb) neighbor->effectTime = -kSplashDelay;
            queue.push_back(neighbor);
            AddOnce(scoreInfo->matchBubbles, neighbor);
        }
        if (!isMatchable && IsAroundMatchBubble(type) && shot.state == BubbleState::Stay) {
            // The new state also stops a second such neighbour from breaking the shot twice.
            shot.state = BubbleState::Spike;
            Start(CoWoodBubble());
        }
    }
}

Routine PuzzleCtrl::CoWoodBubble() {
    // The reference is taken before the wait, because Match clears moveShooter while the animation
    // runs.
    BubbleHandler& shot = *moveShooter;
    grid->Destroy(shot.Cell().x, shot.Cell().y, false);
    co_await shot.CoAnimationMatch(shot.Type(), 0, 1, false, shot.bubbleInfo->c,
                                   OnlyGiveBack(shot, "CoWoodBubble handler == null"));
}

Routine PuzzleCtrl::CoMatch(BubbleList nextMatchBubbles, int soundIndex, std::shared_ptr<BubbleList> matchBubbles) {
    ++soundIndex;
    while (!nextMatchBubbles.empty()) {
        BubbleHandler& bubble = *nextMatchBubbles.front();
        nextMatchBubbles.erase(nextMatchBubbles.begin());
        // A bubble can be queued twice, as a touched neighbour and as part of a group; the second
        // entry is dropped here.
        if (!AddOnce(*matchBubbles, &bubble)) continue;

        const Point cell = bubble.Cell();
        const bool isExposed = MatchCover(bubble, cell.x, cell.y);
        // The creator goes even when the cover has taken the hit, so this comes before the
        // isExposed test.
        MatchCreator(bubble, cell.x, cell.y);
        // A bubble kept by its cover stays in the handled list, so no later hit of this match
        // reaches it.
        if (!isExposed) continue;

        for (const BubbleHandler* neighbor : grid->GetNeighborBubbles(&bubble)) {
            BreakLeaves(neighbor->Cell(), bubble.effectTime - kLeavesLead);
        }
        if (IsSpecialBubble(bubble.Type())) {
            Detonate(bubble, nextMatchBubbles, *matchBubbles);
        } else if (!React(bubble, soundIndex)) {
            // The bubble stays on the board. Off the handled list, it can be hit again by a later
            // blast, as can a Copy that has just become Normal.
            std::erase(scoreInfo->matchBubbles, &bubble);
            std::erase(*matchBubbles, &bubble);
        }
    }
    co_await NextFrame();
    ShowDailyChallengeBubble();
}

void PuzzleCtrl::Detonate(BubbleHandler& bubble, BubbleList& queue, const BubbleList& handled) {
    const Point cell = bubble.Cell();
    if (cell != kOffBoard) grid->Destroy(cell.x, cell.y, false);
    // This must read effectTime before GetMatchArea below overwrites it with the delay of the
    // blast.
    Start(bubble.CoAnimationSpecialMatch(bubble.effectTime, cell, true, ScoreAndGiveBack(bubble)));

    const float delay = bubble.effectTime + (bubble.Type() == BubbleType::WaterBomb ? kSplashDelay : 0);
    for (const BubbleList& group : GetMatchArea(bubble, -1, delay, true, queue)) {
        for (BubbleHandler* member : group) {
            // The blast's own bubble heads the first group and is skipped as already handled. One
            // that is waiting in the queue keeps its first hitter.
            if (Holds(handled, member) || !AddOnce(queue, member)) continue;
            member->hitBubble = bubble;
            CountAsMatched(*member);
        }
    }
    // A new member may be due before bubbles that were already waiting.
    queue = SortingByEffectTime(queue);
}

bool PuzzleCtrl::React(BubbleHandler& bubble, int soundIndex) {
    const BubbleType type = bubble.Type();
    const Point cell = bubble.Cell();
    remainCount += MovesGivenBy(type);
    if (!IsDestroyType(type)) return false;

    switch (type) {
        case BubbleType::Beachball:
            Start(bubble.CoAnimationBeachBall(bubble.effectTime, cell, soundIndex, true,
                                              ScoreAndGiveBack(bubble, "CoAnimationBeachBall handler == null")));
            grid->Destroy(cell.x, cell.y, false);
            return true;
        case BubbleType::Cloud:
            grid->Destroy(cell.x, cell.y, false);
            Start(bubble.CoAnimationCloud(bubble.effectTime, cell, soundIndex, true,
                                          ScoreAndGiveBack(bubble, "CloudBubble handler == null")));
            return true;
        case BubbleType::Pinata:
        case BubbleType::Wood: HitHardBubble(bubble, soundIndex); return true;
        case BubbleType::Copy:
            // In a state such as BombMatch a blast has reached the Copy, and it pops like the
            // rest.
            if (bubble.state == BubbleState::Stay || bubble.state == BubbleState::Match) {
                SetCopyBubble(bubble);
                return false;
            }
            std::erase(scoreInfo->matchBubbles, &bubble);
            break;
        case BubbleType::Rainbow: TWSoundHelper::Play("27_item rainbow paint"); break;
        // Recolouring comes before Pop, while the bubble still holds the cell its neighbours are
        // found from.
        case BubbleType::Paint: SprayPaint(bubble); break;
        case BubbleType::Waterballoon: SplashColor(bubble); break;
        default: break;
    }
    LosesOneColor(bubble) ? SplitColors(bubble, soundIndex) : Pop(bubble, soundIndex);
    return true;
}

void PuzzleCtrl::Pop(BubbleHandler& bubble, int soundIndex) {
    const Point cell = bubble.Cell();
    grid->Destroy(cell.x, cell.y, false);
    // A wing or frog that stayed on, expecting its bubble to survive, cannot hang over an empty cell.
    PopCover(cell, bubble.effectTime);
    if (bubble.Type() == BubbleType::RubberDuck) missionCtrl->SetMission(bubble);

    const BubbleHandler& hitter = *bubble.hitBubble;
    Start(bubble.CoAnimationMatch(hitter.Type(), bubble.effectTime, soundIndex, true, hitter.bubbleInfo->c,
                                  ScoreAndGiveBack(bubble, "CoMatch handler == null")));
}

void PuzzleCtrl::SplitColors(BubbleHandler& bubble, int soundIndex) {
    const BubbleHandler& hitter = *bubble.hitBubble;
    bubble.state = BubbleState::Stay;
    // A rainbow's flood has already set the colour to lose; otherwise it is the hitter's.
    if (bubble.matchedColor == -1) bubble.matchedColor = hitter.bubbleInfo->c;
    CountBubbleChallenge(bubble);
    // The bubble lives on with its other colour, so this report adds points but never gives it
    // back.
    Start(bubble.CoAnimationMatch(hitter.Type(), bubble.effectTime, soundIndex, true, bubble.matchedColor,
                                  [this](BubbleHandler* reported, int points) {
                                      std::erase(scoreInfo->matchBubbles, reported);
                                      AddScore(points);
                                  }));
}

// Wood and pinatas keep the hits that they can still take in their colour code.
void PuzzleCtrl::HitHardBubble(BubbleHandler& bubble, int soundIndex) {
    const bool isWood = bubble.Type() == BubbleType::Wood;
    // With 2 in the code, two hits bring it to 0 and the third shatters the bubble. As a
    // reference, it writes the count back into bubbleInfo.
    int& hitsLeft = bubble.bubbleInfo->c;
    if (hitsLeft <= 0) {
        const auto shatter = isWood ? &BubbleHandler::CoAnimationWood : &BubbleHandler::CoAnimationPinata;
        const Point cell = bubble.Cell();
        Start((bubble.*shatter)(bubble.effectTime, cell, soundIndex, true,
                                ScoreAndGiveBack(bubble, "CoStoneBubble handler == null")));
        grid->Destroy(cell.x, cell.y, false);
        return;
    }

    --hitsLeft;
    std::erase(scoreInfo->matchBubbles, &bubble);
    // No report will pay for a hit that only damages, so the points are added here.
    AddScore(bubble.GetPopScore());
    const Ref points = TWPool::GetItem<BubbleScoreHandler>("BubbleScore", center);
    points->Owner().SetPosition(bubble.Owner().Position() + Vec3(0, 0, -55));
    points->SetData(std::to_string(bubble.GetPopScore()));
    bubble.SetData(bubble.bubbleInfo, isWood ? BubbleState::Wood : BubbleState::Pinata);
}

void PuzzleCtrl::SprayPaint(const BubbleHandler& paint) {
    const std::vector<int> colors = grid->GetRemainColor(kRecolorRows);
    for (BubbleHandler* neighbor : grid->GetNeighborBubbles(&paint)) {
        // Each neighbour gets the whole list of colours, whereas SplashColor picks one colour for
        // the lot.
        if (CanBeRecolored(neighbor)) Start(neighbor->CoChangePaintBubble(paint.effectTime, colors));
    }
}

void PuzzleCtrl::SplashColor(const BubbleHandler& balloon) {
    const std::vector<int> colors = grid->GetRemainColor(kRecolorRows);
    if (colors.empty()) return;
    const int color = RandomEntry(colors);
    for (const Point cell : Coordinate::GetNeighbor2Points(balloon.Cell(), 2)) {
        BubbleHandler* bubble = grid->Get(cell);
        if (CanBeRecolored(bubble)) Start(bubble->CoChangeWaterballoonBubble(balloon.effectTime, color));
    }
}
