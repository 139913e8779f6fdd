/*
 * Keeps up to four bubbles in line for shooting: it draws their colours, moves them up, swaps them
 * and shows or hides them. GenerateShooter prepares a turn by moving nextShooter up, refilling its
 * slot from the third, the fourth or a new draw, replacing colours the board no longer has, and
 * setting what is visible. Moves between slots are tweens that run on after the slot members have
 * changed, so the members already describe the final order. While they run, ballChangeState blocks
 * BallChange, and a sequence made with endsBallChange releases it.
 */
#include <fmt/format.h>

#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"
#include "play/rules/Lists.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr float kSlotMoveTime = 0.3f;
// How far the middle of a move lies off the straight line between its slots.
constexpr Vec2 kOuterBend{0.2f, 0.2f};
constexpr Vec2 kThirdToNextBend{0.05f, -0.05f};
// Index i names the slot that Slots()[i] yields, so both must keep the same order.
constexpr std::array kSlotNames{"shooter", "nextShooter", "thirdShooter", "fourthShooter"};

bool IsShown(const BubbleHandler* bubble) {
    return bubble && bubble->Owner().IsActiveSelf();
}

// The remainder keeps the index within the six names: colour 7 is logged as Green, like colour 1.
void LogColor(std::string_view what, const BubbleHandler& bubble) {
    constexpr std::array kColorNames{"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};
    Debugger::Log(fmt::format("{} = {}", what, kColorNames[bubble.bubbleInfo->c % kColorNames.size()]));
}

}  // namespace

void PuzzleCtrl::InitShooter() {
    // Each slot is emptied as its bubble is given back, so no member goes on pointing at a
    // returned bubble.
    for (Ref<BubbleHandler>* slot : Slots()) GiveBack(std::exchange(*slot, nullptr));
    GiveBack(std::exchange(moveShooter, nullptr));
    GiveBack(std::exchange(itemShooter, nullptr));
    isQueueHeld = false;
    chargedRecord = nullptr;
}

void PuzzleCtrl::GenerateShooter(bool startGame, bool isChangeBallState) {
    // An item's turn leaves the queue as it was.
    if (isQueueHeld) {
        // The held records already are the next turn's queue, so nothing is drawn or moved up.
        RestoreQueue();
        return;
    }

    // Colours at the edge come first; only if there are none does the draw fall back on what
    // remains on the board.
    std::vector<int> colors = grid->GetEdgeColors(calculateColorLineCount, true);
    const bool isEdge = !colors.empty();
    if (!isEdge) colors = RemainColors();

    // No colour comes up a third time in a row while there is another.
    if (!startGame && colorList.size() == 2 && colorList[0] == colorList[1]) {
        while (colors.size() > 1 && Holds(colors, colorList[0])) colors.erase(std::ranges::find(colors, colorList[0]));
    }

    // The order matters: CreateShooter empties the next slot by moving its bubble up, and
    // CreateNextShooter fills that slot and reads the new shooter's colour.
    CreateShooter(startGame, colors, isChangeBallState);
    CreateNextShooter(startGame, colors, isEdge);
    CheckRemainShooter();
    CheckActiveShooter();
}

std::vector<int> PuzzleCtrl::RemainColors() const {
    const std::vector<int> colors = grid->GetRemainColor(calculateColorLineCount);
    // With no colour left on the board the level's own list serves instead.
    return colors.empty() ? currentLevel->boardCondition.color : colors;
}

int PuzzleCtrl::DrawShooterColor(const std::vector<int>& colors, int avoided) {
    const std::vector<int>& startColors = currentLevel->boardCondition.startColor;
    // The level's fixed opening colours go first, in order and whatever the arguments say, and are
    // not remembered for the rule against repeats. With startColor {1, 4} the first two draws give
    // 1 and 4, and the third is random.
    if (shooterBubbleCreateCount < std::ssize(startColors)) return startColors[shooterBubbleCreateCount++];

    int color = colors.empty() ? 0 : RandomEntry(colors);
    while (color == avoided && colors.size() > 1) color = RandomEntry(colors);
    RememberColor(color);
    return color;
}

// Holds the last two drawn colours, oldest first. After 1 and 3 another 3 leaves {3, 3}, which
// makes GenerateShooter drop 3 from the next choice if there is another colour.
void PuzzleCtrl::RememberColor(int color) {
    colorList.push_back(color);
    if (colorList.size() > 2) colorList.erase(colorList.begin());
}

BubbleHandler& PuzzleCtrl::TakeQueueBubble(const Data::Bubble& record, const Node& slot) {
    return TakeBubble(*shooterBoard, BubbleHandler::kShooter, record, slot.Position());
}

void PuzzleCtrl::CreateShooter(bool startGame, const std::vector<int>& colors, bool isChangeBallState) {
    const bool movesUp = !startGame && nextShooter;
    if (movesUp) shooter = std::exchange(nextShooter, nullptr);
    if (!shooter) shooter = TakeQueueBubble({.c = DrawShooterColor(colors)}, *currentPosition);
    shooter->Owner().SetActive(remainCount > 0);
    shooter->SetData(shooter->bubbleInfo, BubbleState::Stay);

    if (movesUp) {
        ballChangeState = BallChangeState::Change;
        // With isChangeBallState false this move does not release ballChangeState, which then
        // stays at Change until something else resets it.
        AddSlotMove(NewQueueSequence(isChangeBallState), *shooter, *nextPosition, *currentPosition, kOuterBend, 1);
    } else {
        shooter->Owner().SetPosition(currentPosition->Position());
        shooter->Owner().SetLocalScale(Vec3(Coordinate::sizeX));
    }
    LogColor(movesUp ? "nextShooter" : "initShooter", *shooter);
    SetReadyEffect(*shooter, true);
}

void PuzzleCtrl::CreateNextShooter(bool startGame, const std::vector<int>& colors, bool bEdge) {
    constexpr float kGrowTime = 0.15f;

    // At the start of a game a next bubble that stands alone is already right and is kept.
    if (startGame && IsShown(nextShooter) && !IsShown(thirdShooter) && !IsShown(fourthShooter)) return;
    GiveBack(nextShooter);

    // Waiting bubbles move up before a new one is drawn, the third ahead of the fourth.
    if (IsShown(thirdShooter)) {
        nextShooter = std::exchange(thirdShooter, nullptr);
        LogColor("thirdShooter -> nextShooter", *nextShooter);
        AddSlotMove(NewQueueSequence(false), *nextShooter, *thirdPosition, *nextPosition, kThirdToNextBend, nextScale);
    } else if (IsShown(fourthShooter)) {
        nextShooter = std::exchange(fourthShooter, nullptr);
        LogColor("fourthShooter -> nextShooter", *nextShooter);
        // The third slot is the middle point of this path, so the bubble travels along the line of
        // slots instead of cutting across.
        AddSlotMove(NewQueueSequence(false), *nextShooter, fourthPosition->Position(), thirdPosition->Position(),
                    nextPosition->Position(), nextScale);
    } else {
        // With edge colours to choose from, the next bubble avoids the shooter's colour; -1 stands
        // for no colour to avoid.
        const int color = DrawShooterColor(colors, bEdge ? shooter->bubbleInfo->c : -1);
        nextShooter = TakeQueueBubble({.c = color}, *nextPosition);
        Node& node = nextShooter->Owner();
        const Vec3 scale(Coordinate::sizeX * nextScale);
        node.SetLocalScale(startGame ? scale : Vec3(0));
        if (!startGame) node.Tween().Scale(scale, kGrowTime).Id(TweenId());
        // Shown only if a move is left for it after the shooter's own.
        node.SetActive(remainCount > 1);
        LogColor("create nextShooter", *nextShooter);
    }
    SetReadyEffect(*nextShooter, false);
}

// Recolours normal bubbles whose colour has gone from the board; items keep theirs. The test is
// against all remaining colours, but the replacement comes from the reachable ones: with {0, 2}
// remaining and {2} reachable, a bubble of colour 1 turns to 2, while one of colour 0 stays.
void PuzzleCtrl::CheckRemainShooter() {
    if (grid->GetRemainCount() == 0) return;
    const std::vector<int> remaining = RemainColors();
    std::vector<int> reachable = grid->GetEdgeColors(calculateColorLineCount, false);
    if (reachable.empty()) reachable = remaining;
    if (reachable.empty()) return;

    for (std::size_t slot = 0; slot < kSlotNames.size(); ++slot) {
        BubbleHandler* bubble = *Slots()[slot];
        if (!bubble || bubble->Type() != BubbleType::Normal || Holds(remaining, bubble->bubbleInfo->c)) continue;
        bubble->SetData(Data::Bubble{.c = RandomEntry(reachable)}, BubbleState::Stay);
        RememberColor(bubble->bubbleInfo->c);
        LogColor(kSlotNames[slot], *bubble);
    }
}

void PuzzleCtrl::CheckActiveShooter() {
    if (!shooter) return;
    // Bubbles may have been replaced while an item is on stand, so the held records are brought up
    // to date.
    if (isQueueHeld) HoldQueueRecords();

    const bool isItem = IsItemBubble(shooter->Type());
    // With the queue held, the button and the form belong to the item on stand and stay as
    // CreateItemShooter set them.
    if (!isQueueHeld) {
        if (isItem) btnCancel->SetActive(false);
        itemForm->SetActive(!isItem);
    }
    for (int slot = 0; slot < std::ssize(kSlotNames); ++slot) {
        BubbleHandler* bubble = *Slots()[slot];
        if (!bubble) continue;
        // The first two show while there are moves for them; the rest only behind a shooter of their own kind.
        const bool belongs = slot < 2 ? remainCount > slot : IsItemBubble(bubble->Type()) == isItem;
        bubble->Owner().SetName(kSlotNames[slot]);
        bubble->Owner().SetActive(belongs && !isQueueHeld);
    }
}

// Puts an item in front of the queue: the shooter falls back to the next slot and the bubbles
// behind it are given back.
void PuzzleCtrl::PushShooter(const Data::Bubble& item) {
    GiveBack(std::exchange(fourthShooter, nullptr));
    GiveBack(std::exchange(thirdShooter, nullptr));
    GiveBack(nextShooter);
    nextShooter = shooter;
    // Only a real move can release ballChangeState again, so it is not set when there was no
    // shooter.
    if (nextShooter) {
        ballChangeState = BallChangeState::Change;
        AddSlotMove(NewQueueSequence(true), *nextShooter, *currentPosition, *nextPosition, kOuterBend, 1);
    }
    shooter = TakeQueueBubble(item, *currentPosition);
    // The item brings a move of its own. This has to come before CheckActiveShooter: with one move
    // left the count becomes 2, and the pushed-back bubble stays visible.
    onRemainCount(++remainCount);
    CheckActiveShooter();
}

// Turns the queue by one place. Two bubbles simply swap; with a fourth in use the old shooter goes
// to the end and the others move up, so A B C D becomes B C D A.
void PuzzleCtrl::BallChange() {
    constexpr Vec2 kToFourthBend{-0.2f, 0.2f};
    constexpr Vec2 kFourthToThirdBend{-0.05f, -0.05f};

    if (itemShooter || state != GAMESTATE::PLAY || !IsShooterReady() || ballChangeState != BallChangeState::None ||
        !shooter || !IsShown(nextShooter) || IsItemBubble(shooter->Type())) {
        return;
    }
    TWSoundHelper::Play("bubble_switch");
    ballChangeState = BallChangeState::Change;
    const Sequence moves = NewQueueSequence(true);

    // Both members now point at the same bubble until nextShooter is set anew, which each branch
    // below does.
    BubbleHandler& old = *std::exchange(shooter, nextShooter);
    AddSlotMove(moves, *shooter, *nextPosition, *currentPosition, kOuterBend, 1);
    if (!IsShown(fourthShooter)) {
        nextShooter = old;
        // The opposite bend sends the two bubbles round different sides, so they do not pass
        // through each other.
        AddSlotMove(moves, old, *currentPosition, *nextPosition, -kOuterBend, nextScale);
    } else {
        if (IsShown(thirdShooter)) {
            // Shifts two slots at once: the third bubble becomes the next, the fourth becomes the
            // third. fourthShooter is overwritten below.
            nextShooter = std::exchange(thirdShooter, fourthShooter);
            AddSlotMove(moves, *nextShooter, *thirdPosition, *nextPosition, kThirdToNextBend, nextScale);
            AddSlotMove(moves, *thirdShooter, *fourthPosition, *thirdPosition, kFourthToThirdBend, thirdScale);
        } else {
            nextShooter = fourthShooter;
            AddSlotMove(moves, *nextShooter, fourthPosition->Position(), thirdPosition->Position(),
                        nextPosition->Position(), nextScale);
        }
        fourthShooter = old;
        AddSlotMove(moves, old, *currentPosition, *fourthPosition, kToFourthBend, fourthScale);
    }
    RefreshReadyEffects();
    onItemReset();
}

// The bubbles stay where they are and pass their records on, which leaves the shooter free for a booster.
void PuzzleCtrl::MoveQueueBack(const Sequence& moves) {
    constexpr Vec2 kNextToThirdBend{-0.05f, -0.05f};
    // Hands a record on to the slot behind. An empty slot first gets a bubble at the giver's
    // place, so the move seems to start from there.
    const auto passOn = [this](const BubbleHandler& from, Ref<BubbleHandler>& to, float newScale) -> BubbleHandler& {
        if (!to) {
            to = TakeQueueBubble(*from.bubbleInfo, from.Owner());
            to->Owner().SetLocalScale(Vec3(Coordinate::sizeX * newScale));
        }
        to->SetData(from.bubbleInfo, BubbleState::Stay);
        return *to;
    };

    // Works from the back, since the next slot must pass on its record before the shooter's
    // replaces it. The fourth slot is filled first: A B leaves A in next and B in fourth, and a
    // second call then uses the third. The shooter must exist.
    if (nextShooter && fourthShooter) {
        AddSlotMove(moves, passOn(*nextShooter, thirdShooter, nextScale), *nextPosition, *thirdPosition,
                    kNextToThirdBend, thirdScale);
    } else if (nextShooter) {
        AddSlotMove(moves, passOn(*nextShooter, fourthShooter, nextScale), nextPosition->Position(),
                    thirdPosition->Position(), fourthPosition->Position(), fourthScale);
    }
    AddSlotMove(moves, passOn(*shooter, nextShooter, 1), *currentPosition, *nextPosition, kOuterBend, nextScale);
}

Sequence PuzzleCtrl::NewQueueSequence(bool endsBallChange) {
    const Sequence moves(*this);
    moves.Id(TweenId());
    if (endsBallChange) moves.OnComplete([this] { ballChangeState = BallChangeState::None; });
    return moves;
}

// Both tweens are inserted at time 0, so path and scaling run together, as do the moves of several
// bubbles sharing one sequence. The scale is a factor on Coordinate::sizeX. The bubble jumps to
// its starting point at once.
void PuzzleCtrl::AddSlotMove(const Sequence& moves, BubbleHandler& bubble, Vec3 from, Vec3 via, Vec3 to, float scale,
                             Ease pathEase) {
    Node& node = bubble.Owner();
    node.SetPosition(from);
    moves.Insert(0, node.Tween().Path({via, to}, kSlotMoveTime).Ease(pathEase));
    moves.Insert(0, node.Tween().Scale(Vec3(Coordinate::sizeX * scale), kSlotMoveTime));
}

void PuzzleCtrl::AddSlotMove(const Sequence& moves, BubbleHandler& bubble, const Node& from, const Node& to, Vec2 bend,
                             float scale) {
    // From (0, 0) to (2, 0) with a bend of (0.2, 0.2) the path runs through (1.2, 0.2).
    const Vec3 via = (from.Position() + to.Position()) * 0.5f + Vec3(bend, 0);
    AddSlotMove(moves, bubble, from.Position(), via, to.Position(), scale);
}

void PuzzleCtrl::RefreshReadyEffects() {
    for (Ref<BubbleHandler>* slot : Slots()) {
        if (IsShown(*slot)) SetReadyEffect(**slot, slot == &shooter);
    }
}
