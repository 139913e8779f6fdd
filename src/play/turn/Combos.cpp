/*
 * Turns what a turn popped and dropped into bonus points and praise. InitComboScore clears the
 * totals of a turn but leaves popCombo and dropCombo, which count runs across turns; -1 means no
 * run. SetPopCombo and SetDropCombo extend or end a run and start a routine that multiplies the
 * total by the run's factor and passes it to AwardCombo. AnimationGoodJob is separate and looks
 * only at the number of bubbles.
 */
#include <fmt/format.h>

#include "board/score/BubbleComboScoreHandler.h"
#include "core/pool/TWPool.h"
#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"
#include "play/rules/Lists.h"

void PuzzleCtrl::InitComboScore() {
    scoreInfo->popScore = scoreInfo->dropScore = 0;
    scoreInfo->popComboPositions.clear();
    scoreInfo->dropComboPositions.clear();
    scoreInfo->matchBubbles.clear();
    testTime = 0;
}

void PuzzleCtrl::SetPopCombo() {
    int& combo = scoreInfo->popCombo;
    if (scoreInfo->popScore <= 0) {
        combo = -1;
        return;
    }
    // The first popping turn takes the run from -1 to 0 and earns nothing extra; the bonus starts
    // with the second. The bounds keep the run within the table of factors.
    if (combo < boosterComboCount && combo + 1 < std::ssize(ScoreInfo::popComboMultiple)) ++combo;
    if (combo >= 1) Start(CoPopComboAnimation(0));
}

// A turn that pops without dropping leaves the run as it is.
void PuzzleCtrl::SetDropCombo() {
    int& combo = scoreInfo->dropCombo;
    if (scoreInfo->dropScore <= 0) {
        if (scoreInfo->popScore <= 0) combo = -1;
        return;
    }
    // Unlike pops, drops earn a bonus from the first turn on, at index 0. A long run stays at the
    // last factor.
    if (combo + 1 < std::ssize(ScoreInfo::dropComboMultiple)) ++combo;
    Start(CoDropComboAnimation(0));
}

Routine PuzzleCtrl::CoPopComboAnimation(float returnTime) {
    co_await Seconds(returnTime);
    // Score and run are read after the wait, so neither may be reset before then: -1 is no valid
    // index.
    AwardCombo(scoreInfo->popComboPositions, scoreInfo->popScore * ScoreInfo::popComboMultiple.at(scoreInfo->popCombo));
}

Routine PuzzleCtrl::CoDropComboAnimation(float returnTime) {
    co_await Seconds(returnTime);
    AwardCombo(scoreInfo->dropComboPositions,
               scoreInfo->dropScore * ScoreInfo::dropComboMultiple.at(scoreInfo->dropCombo));
}

void PuzzleCtrl::AwardCombo(const std::vector<Vec3>& positions, int bonus) {
    constexpr std::array kPraise{"GOOD!", "GREAT!", "COOL!", "NICE!", "AWESOME!", "AMAZING!"};

    const Ref label = TWPool::GetItem<BubbleComboScoreHandler>("BubbleComboScore", Owner().Parent());
    label->Owner().SetPosition(GetComboPosition(positions) + Vec3(0, 0, -55));
    label->SetData(fmt::format("{}\n{}", bonus, RandomEntry(kPraise)));
    AddScore(bonus);
}

// Centred under the positions.
Vec3 PuzzleCtrl::GetComboPosition(const std::vector<Vec3>& positions) {
    constexpr float kFar = 999;
    constexpr float kGap = 1.5f;

    // Starts inside out, so that the first position sets all sides. Positions (1, 2) and (3, 5)
    // give x = 2 and y = 2 - 1.5 = 0.5. At least one position is needed.
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const Vec3& position : positions) bounds.Enclose(Vec2(position));
    return {bounds.Center().x, bounds.min.y - kGap, 0};
}

void PuzzleCtrl::AnimationGoodJob(int popNDropCount) {
    constexpr int kGoodCount = 15;
    constexpr int kGreatCount = 30;

    // 14 bubbles get no praise, 15 to 29 the first and 30 or more the second.
    if (popNDropCount < kGoodCount) return;
    const bool isGreat = popNDropCount >= kGreatCount;
    // The last praise may still be up; the new one plays from its start, alone and for its full time.
    goodjob1->SetActive(false);
    goodjob2->SetActive(false);
    (isGreat ? goodjob2 : goodjob1)->SetActive(true);
    TWSoundHelper::Play(isGreat ? "play_30bubbles" : "play_15bubbles");
    // Replaces a timer still running; otherwise a praise from two seconds ago would hide this one
    // after a second.
    Restart("CoInactiveGoodjob", CoInactiveGoodjob());
}

Routine PuzzleCtrl::CoInactiveGoodjob() {
    co_await Seconds(3);
    goodjob1->SetActive(false);
    goodjob2->SetActive(false);
}
