/*
 * Decides what happens to the things that hang over a matched bubble's cell, and whether the hit
 * gets through to the bubble itself. Each piece leaves the grid before its animation starts, and
 * the animation's report hands it back. MatchCover runs first for a bubble in CoMatch; when it
 * returns false the cover has taken the hit and the bubble stays.
 */
#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"

bool PuzzleCtrl::MatchCover(BubbleHandler& bubble, int x, int y) {
    BubbleHandler* cover = grid->GetCover(x, y);
    if (!cover) return true;

    const bool isHoney = cover->Type() == BubbleType::Honey;
    if (!isHoney && IsDestroyType(cover->Type())) {
        if (IsSpecialBubble(bubble.hitBubble->Type()) || IsDeleteCover(*cover, bubble)) {
            PopCover({x, y}, bubble.effectTime);
        }
        return true;
    }

    // Honey goes in its bubble's place; a closed frog shields it and stays.
    std::erase(scoreInfo->matchBubbles, &bubble);
    if (isHoney || bubble.state == BubbleState::Match) bubble.state = BubbleState::Stay;
    // With -1 here, SplitColors takes the colour from the next hitter instead of one left by this
    // hit.
    if (ColorCode::IsTwoColor(bubble.bubbleInfo->c)) bubble.matchedColor = -1;
    if (isHoney) {
        grid->DestroyCover(x, y);
        Start(cover->CoAnimationHoney(bubble.effectTime, {x, y}, 1, true,
                                      ScoreAndGiveBack(*cover, "HoneyBubble handler == null")));
    }
    return false;
}

// Wings and open frogs stay on a bubble that a plain match only changes.
bool PuzzleCtrl::IsDeleteCover(const BubbleHandler& cover, const BubbleHandler& bubble) {
    // A Wing over a red and blue bubble gives survives true and so stays, while over a plain red
    // one it goes.
    const bool survives = bubble.Type() == BubbleType::Copy || ColorCode::IsTwoColor(bubble.bubbleInfo->c);
    return !survives || !BubbleTypes::IsAnyOf(cover.Type(), BubbleType::Wing, BubbleType::FrogOpen);
}

void PuzzleCtrl::PopCover(Point cell, float delay) {
    BubbleHandler* cover = grid->GetCover(cell);
    // Pop calls this after MatchCover may have removed the cover, so finding none is normal.
    if (!cover) return;
    grid->DestroyCover(cell.x, cell.y);
    Start(cover->CoAnimationCoverMatch(delay, cell, true, ScoreAndGiveBack(*cover)));
}

void PuzzleCtrl::BreakLeaves(Point cell, float delay) {
    BubbleHandler* cover = grid->GetCover(cell);
    if (!cover || cover->Type() != BubbleType::Leaves) return;
    grid->DestroyCover(cell.x, cell.y);
    Start(cover->CoAnimationLeaves(delay, cell, 1, true, OnlyGiveBack(*cover, "CoAnimationLeaves handler == null")));
}

void PuzzleCtrl::MatchCreator(const BubbleHandler& bubble, int x, int y) {
    BubbleHandler* creator = grid->GetCreator(x, y);
    if (!creator) return;
    grid->DestroyCreator(x, y);
    TWSoundHelper::Play("bubble_insect");
    Start(creator->CoAnimationEtc(bubble.effectTime, true, ScoreAndGiveBack(*creator)));
}

// The flood that reached it has already given it its colour.
void PuzzleCtrl::SetCopyBubble(BubbleHandler& copyBubble) {
    copyBubble.SetType(BubbleType::Normal);
    copyBubble.SetData(copyBubble.bubbleInfo, BubbleState::Copy);
}
