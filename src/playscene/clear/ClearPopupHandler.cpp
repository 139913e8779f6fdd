/*
 * Shows a won level's result and settles its stars. CountStars() comes first, ahead of the popup:
 * it books the stars and credits a filled box, and the popup merely replays that result. On entry
 * the parameter is checked, old visuals are cleared and the fields are set; then CoStarAnimation()
 * lands the stars, moves the new ones to the bar and ends in the box's opening, the medal or the
 * tutorial. The shared isCloseable holds back leaving and taps until the pending steps are done.
 */
#include "playscene/clear/ClearPopupHandler.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/sound/TWSoundHelper.h"
#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "meta/rush/VivraRush.h"
#include "play/ScoreInfo.h"
#include "playscene/rules/LevelClearBoxes.h"
#include "playscene/rules/LevelGoal.h"
#include "playscene/rules/StarBox.h"
#include "playscene/tutorial/PointingArrow.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/mesh/Kit2dProgress.h"

using Tarnwell::Wallet;

namespace {

constexpr int kStarsPerBox = Common::STAR_COLLECT_COUNT;
constexpr float kPercentPerStar = 100.0f / kStarsPerBox;

std::string StarsInBoxText(int count) {
    return fmt::format("{}/{}", count, kStarsPerBox);
}

}  // namespace

void ClearPopupHandler::Describe(ClassTable& table) const {
    using Self = ClearPopupHandler;
    LevelPopup::Describe(table);
    table.Method("OnClickNext", &Self::OnClickNext)
        .Method("OnClickClaim", &Self::OnClickClaim)
        .Method("OnClickDoubleReward", &Self::OnClickDoubleReward)
        .Method("OnClickLevelClearBox", &Self::OnClickLevelClearBox)
        .Method("OnClickDailyChallenge", &Self::OnClickDailyChallenge)
        .Method("ShowStarBoxTutorial", &Self::ShowStarBoxTutorial)
        .Property("isCloseable", &Self::isCloseable);
}

void ClearPopupHandler::OnEnterPopup(const Value& param) {
    LevelPopup::OnEnterPopup(param);
    // Nothing below may run after a refusal, since level, scoreInfo and starCount may then be
    // null.
    if (!TakeParam(param)) return;
    isClaim = false;
    showVivraRush = false;
    ResetDisplay();

    clearLevelCount = LevelClearBoxes::GetClearLevelCount();
    ShowStarCount(*starCount);
    // Must precede the tutorial test below, which reads whether levelClearBox was made active
    // here.
    SetLevelClearBox();
    const bool earnsFirstBox = isFirstClear && clearLevelCount == Common::REPEAT_REWARD_LEVEL;
    isShowStarBoxOpenTutorial = earnsFirstBox && levelClearBox->IsActiveSelf() && LevelClearBoxes::IsReady();
    // The routine starts with a wait of 0.4 seconds, so SetMedal() has set showVivraRush before it
    // is read.
    Start(CoStarAnimation());
    SetDailyChallenge();
    // Comes after ShowStarCount(), which assigns isCloseable afresh and would otherwise undo the
    // lock for a medal still to be revealed.
    SetMedal();
}

// Only the play screen has a cleared level, its score and their stars counted into the box to give. Without them
// there is nothing to show, and no stars that could fill the box, so the popup pays nothing and closes.
bool ClearPopupHandler::TakeParam(const Value& param) {
    const auto cleared = param[0].Or(Data::LevelPtr());
    const auto scored = param[1].Or(std::shared_ptr<ScoreInfo>());
    const auto added = param[4].Try<int>();
    const auto counted = param[5].Or(std::shared_ptr<StarCount>());
    // The upper bound also protects CoCollectStars(), whose first index is the score's stars less
    // the added ones: 3 added to a score of 2 would begin at -1.
    if (!cleared || !scored || !added || *added < 0 || *added > scored->star || !counted) {
        isCloseable = false;
        Withdraw("its cleared level, its score and their stars");
        return false;
    }
    // The fields are written only once the required values have passed, so a refused parameter
    // does not leave them half replaced.
    level = cleared;
    scoreInfo = scored;
    addedStarCount = *added;
    starCount = counted;
    isFirstClear = ParamOr(param[2], false, "its first-clear flag");
    isEdit = ParamOr(param[3], false, "its edit flag");
    return true;
}

void ClearPopupHandler::ResetDisplay() {
    StopShaking();
    RestBoxIcon();
    levelNumber->SetText(LevelTitle(*level));
    score->SetText(text::Grouped(scoreInfo->score));

    HideOpenBox();
    rewardCoinText->SetText("");
    smallStarBox->SetActive(true);
    starParticle->StopEmitting();
    coins->Hide();
    for (Sprite* star : stars) star->Owner().SetActive(false);
    for (Sprite* star : collectiongStars) star->Owner().SetActive(false);
}

void ClearPopupHandler::ShowCoins(int notYetShown) {
    // The balance already holds the box's coins. With 500 in the wallet, 40 of them from the box,
    // the counter starts at 460 and climbs when they are collected.
    coinCount = CoinCounter::Coins() - notYetShown;
    coinText->SetText(text::Grouped(coinCount));
}

namespace {

// The stars that the box held before this clear. The stored count is the total as of the last clear that added
// stars, and so this clear's total less its own stars; but a clear stored by an older version, whose popup never
// opened, left the count behind the records. Those stars are counted here, so that the bar rises to the count that
// its label gives and a box that they filled is not passed by.
int CountedBefore(int total, int addedStarCount) {
    const int stored = Progress::User().useStarCount;
    // Without new stars the bar does not rise, so the stored count is taken as it is.
    if (addedStarCount == 0) return stored;
    // With a total of 25 and 3 new stars, a stored 17 is lifted to 22, while a stored 22 stays.
    // The maximum never lowers the stored count.
    return std::max(stored, total - addedStarCount);
}

}  // namespace

// The level records must already include this clear, because the total is read from them and the
// added stars are subtracted again to find the earlier count.
std::shared_ptr<ClearPopupHandler::StarCount> ClearPopupHandler::CountStars(int addedStarCount, bool isEdit) {
    auto count = std::make_shared<StarCount>();
    const int total = Root::Data()->StarCount();
    // Must be read before useStarCount is overwritten below, or the box would seem to hold the new
    // stars already.
    count->before = CountedBefore(total, addedStarCount);
    if (addedStarCount == 0) return count;

    count->filling = StarBox::Fill(count->before, addedStarCount, total);
    Progress::User().useStarCount = total;
    Progress::SaveUser();
    // In edit play the stars are still counted, but a filled box draws no reward.
    if (count->filling.progressPercent == 100 && !isEdit) {
        count->rewardCoin = StarBox::DrawReward(total);
        Wallet::Gain("coin", count->rewardCoin, "clear");
        Wallet::Save();
    }
    return count;
}

// The box's coins were credited with the clear, and reach the counter when they are collected.
void ClearPopupHandler::ShowStarCount(const StarCount& count) {
    // The count runs on over all boxes, so the remainder is what lies in the current one: with 20
    // stars to a box, 23 would show as 3.
    ShowStarsInBox(count.before % kStarsPerBox);
    progressPercent = count.filling.progressPercent;
    remainder = count.filling.remainder;
    rewardCoin = count.rewardCoin;
    // With no stars added the popup can be left at once. Otherwise it stays shut while a box is to
    // open, or on the level just before the repeat reward level by this number, until a later step
    // sets the flag again.
    isCloseable = addedStarCount == 0 || (!OpensBox() && level->levelNumber + 1 != Common::REPEAT_REWARD_LEVEL);
    ShowCoins(OpensBox() ? rewardCoin : 0);
}

void ClearPopupHandler::ShowStarsInBox(int count) {
    // A bar still rising from an earlier star would overwrite the value set here on its next step.
    Tweens::Kill(*progress);
    progress->SetPercent(static_cast<float>(count) * kPercentPerStar);
    progressText->SetText(StarsInBoxText(count));
}

void ClearPopupHandler::SetMedal() {
    const VivraRush& rush = VivraRush::Instance();
    int shown = isFirstClear && rush.IsUnderWay() ? rush.medalCount : 0;
    // A new medal is left for the rush popup to reveal.
    if (shown > 0 && !rush.showMedal[shown - 1]) {
        // With three medals of which the third is unrevealed, two are shown, which is sprite index
        // 1. With a single new medal none is shown until RevealMedal() has run.
        --shown;
        showVivraRush = true;
        isCloseable = false;
    }
    medal->Owner().SetActive(shown > 0);
    if (shown > 0) medal->SetPicture(VivraRush::kHangingSprites[shown - 1]);
}

void ClearPopupHandler::RevealMedal() {
    Scene::ShowPopup("VivraRushPopup", {}, [this](const Value&) {
        isCloseable = true;
        // The count is read when the rush popup closes, and the newest medal is no longer held
        // back.
        const int medals = VivraRush::Instance().medalCount;
        medal->Owner().SetActive(medals > 0);
        if (medals > 0) medal->SetPicture(VivraRush::kHangingSprites[medals - 1]);
    });
}

Routine ClearPopupHandler::CoStarAnimation() {
    co_await Seconds(0.4f);
    co_await CoLandStars();
    if (addedStarCount > 0) co_await CoCollectStars();

    if (OpensBox()) {
        top->SetActive(true);
        Start(CoTresureAnimation());
        // The medal and the tutorial must wait for the box: CoCoinAnimation() takes them up after
        // the coins have been collected.
        co_return;
    }
    if (showVivraRush) {
        RevealMedal();
    } else {
        isCloseable = true;
    }
    if (isShowStarBoxOpenTutorial) ShowStarBoxTutorial2();
}

Routine ClearPopupHandler::CoLandStars() {
    for (int i = 0; i < scoreInfo->star; ++i) {
        // The score's star count indexes stars, particle1 and particle2 alike, so these lists need
        // an entry for each star that a score can have.
        Node& star = stars[i]->Owner();
        star.SetLocalScale(Vec3(5));
        // The start positions fan out to x = -1, 0 and 1 for three stars, high above the holders.
        // Each star shrinks from 5 to 0.8 as it falls and then springs back to 1.
        star.SetLocalPosition({static_cast<float>(i - 1), 12, -2});
        stars[i]->SetTint(Color::White());
        star.SetActive(true);
        star.Tween().LocalPosition(kStarRest, 0.12f);
        star.Tween().Scale(Vec3(0.8f), 0.12f);
        TWSoundHelper::Play(fmt::format("clear_star{}", i + 1));
        co_await Seconds(0.12f);

        star.Tween().Scale(Vec3(1), 0.05f);
        particle1[i]->Play();
        particle2[i]->Play();
        co_await Seconds(0.1f);
    }
}

Routine ClearPopupHandler::CoCollectStars() {
    co_await Seconds(0.3f);
    // New stars are the last ones: with 3 won and 1 added, only index 2 flies; with 2 added,
    // indices 1 and 2 do.
    for (int i = scoreInfo->star - addedStarCount; i < scoreInfo->star; ++i) {
        Node& star = stars[i]->Owner();
        collectiongStars[i]->Owner().SetActive(true);
        star.Tween().LocalPosition({-0.05f, 0.08f, -5}, 0.2f);
        star.Tween().Scale(Vec3(1.1f), 0.2f);
        co_await Seconds(0.2f);

        star.Tween().Scale(Vec3(0.2f), 0.2f);
        star.Tween().Position(progressStarPosition->Position(), 0.2f);
        co_await Seconds(0.2f);
        starParticle->Play();
        Start(CoRewardAnimation2());
    }
    // A filled box is named outright, since the remainder would give 0 for an exactly full box or
    // the stars already in the next one.
    progressText->SetText(StarsInBoxText(IsBoxFull() ? kStarsPerBox : Progress::User().useStarCount % kStarsPerBox));
    co_await Seconds(0.2f);
}

Routine ClearPopupHandler::CoRewardAnimation2() {
    constexpr float kStepTime = 0.6f;
    TWSoundHelper::Play("clear_star");
    const float from = progress->Percent();
    Tween::Float(*progress, from, from + kPercentPerStar, kStepTime,
                 [this](float value) { progress->SetPercent(value); });
    co_await Seconds(kStepTime);
}

void ClearPopupHandler::OnClickNext() {
    // A pending tutorial also blocks Next, even when the popup could otherwise close, until
    // ShowStarBoxTutorial2() has shown it.
    if (isCloseable && !isShowStarBoxOpenTutorial) ClickAndAnswer(ClearType::Next);
}

void ClearPopupHandler::OnEscape() {
    // While the tutorial points at the box, the escape key is swallowed.
    if (!starBoxOpenTutorial->IsActiveSelf()) LevelPopup::OnEscape();
}

void ClearPopupHandler::OnLeavePopup() {
    LevelPopup::OnLeavePopup();
    // The shakes and the bobbing arrow have no end of their own here, so they are stopped when the
    // popup goes.
    StopShaking();
    PointingArrow::StopBobbing();
}
