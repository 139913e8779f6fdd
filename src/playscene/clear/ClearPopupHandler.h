#pragma once

#include <memory>
#include <vector>

#include "data/levels/Level.h"
#include "playscene/clear/ClearType.h"
#include "playscene/popups/LevelPopup.h"
#include "playscene/rules/StarBox.h"

class AnimateScaleUpAndDown;
class CoinFlight;
class Kit2dProgress;
struct ScoreInfo;

// "ClearPopup": lets the won stars fall in, moves the new ones into the star box, pays that box when it is full, and
// shows the rush medal, the level-clear box and today's challenge. Its parameter is an array of the level, its
// ScoreInfo, whether this is a first clear, whether it is edit play, and the stars added; it answers with a ClearType.
// A sixth element, from CountStars(), is what the clear put into the star box. Without the level, the score, added
// stars that the score holds, or that count, the popup pays nothing and closes.
// Every group of methods below names its source file.
class ClearPopupHandler : public LevelPopup {
public:
    // The stars of a clear counted into the star box, and the coins of the box that they filled.
    struct StarCount {
        int before = 0;  // The box's count before this clear.
        StarBox::Filling filling{0, 0};
        int rewardCoin = 0;
    };

    // Counts the stars that a clear added into the star box, and pays the box that they fill outside edit play. The
    // play screen does it in the save of the clear's records, also when the popup must wait behind another, so that
    // no end of the game keeps the stars counted without their coins.
    static std::shared_ptr<StarCount> CountStars(int addedStarCount, bool isEdit);

    // Where a won star, and the level-clear box's icon, rest in their holders.
    static constexpr Vec3 kStarRest{-0.05f, -0.04f, -2};
    static constexpr Vec3 kBoxIconRest{0.02f, -0.09f, 0};

    // The header and the stars.
    Ref<Label> levelNumber;
    Ref<Label> score;
    std::vector<Ref<Sprite>> stars;
    // Each stays behind when its star flies to the bar.
    std::vector<Ref<Sprite>> collectiongStars;
    std::vector<Ref<Particles>> particle1;
    std::vector<Ref<Particles>> particle2;
    Ref<Sprite> medal;

    // The star box: its bar, and its opening.
    Ref<Kit2dProgress> progress;
    Ref<Label> progressText;
    Ref<Node> progressStarPosition;
    Ref<Particles> starParticle;
    Ref<Node> smallStarBox;
    Ref<Node> bg;
    Ref<Node> rewardBoxObj;
    Ref<Animator> rewardbox;
    Ref<Label> rewardText;
    Ref<Label> rewardCoinText;  // The total after a video.
    Ref<Node> btnDoubleReward;
    Ref<Node> btnClaim;   // Under the video button.
    Ref<Node> btnClaim2;  // On its own.
    Ref<CoinFlight> coins;
    Ref<Node> top;
    Ref<Node> topCoinIcon;
    Ref<Label> coinText;

    // The level-clear box.
    Ref<Node> levelClearBox;
    Ref<AnimateScaleUpAndDown> aniStarBox;
    Ref<Node> starBox;
    Ref<Node> starBoxOpen;
    Ref<Label> starText;
    Ref<Node> starBoxOpenTutorial;
    Ref<Node> arrow;
    Ref<Node> arrowImg;

    // Today's challenge.
    Ref<Node> dailyChallenge;
    Ref<AnimateScaleUpAndDown> aniChallenge;
    Ref<Sprite> dailyChallengeIcon;
    Ref<Label> dailyChallengeCount;
    Ref<Kit2dProgress> dailyChallengeProgress;
    Ref<Node> dailyChallengeOpen;

    // The clear on show.
    Data::LevelPtr level;
    std::shared_ptr<ScoreInfo> scoreInfo;
    std::shared_ptr<StarCount> starCount;
    bool isFirstClear = false;
    bool isEdit = false;
    int addedStarCount = 0;
    int clearLevelCount = 0;
    int coinCount = 0;
    float progressPercent = 0;  // 100 when this clear filled the star box.
    int remainder = 0;
    int rewardCoin = 0;
    bool isCloseable = false;
    bool isClaim = false;  // The box's coins are being collected.
    // These wait for the stars to land.
    bool isShowStarBoxOpenTutorial = false;
    bool showVivraRush = false;

    // ClearPopupHandler.cpp: entering, the stars, the medal and closing.
    void OnEnterPopup(const Value& param) override;
    void OnLeavePopup() override;
    void OnEscape() override;
    void OnClickNext();

    // StarBoxOpening.cpp
    void OnClickClaim();
    void OnClickDoubleReward();

    // ClearIndicators.cpp
    void SetLevelClearBox();
    void ShowStarBoxTutorial();
    void ShowStarBoxTutorial2();
    void OnClickLevelClearBox();
    void SetDailyChallenge();
    void OnClickDailyChallenge();

protected:
    void Describe(ClassTable& table) const override;
    bool CanDismiss() const override { return isCloseable; }
    Value Declined() const override { return ClearType::Close; }

private:
    bool IsBoxFull() const { return progressPercent == 100; }
    bool OpensBox() const { return IsBoxFull() && !isEdit; }

    // ClearPopupHandler.cpp
    bool TakeParam(const Value& param);
    void ResetDisplay();
    // The balance, less what is still to fly to the counter.
    void ShowCoins(int notYetShown = 0);
    void ShowStarCount(const StarCount& count);
    void ShowStarsInBox(int count);
    void SetMedal();
    void RevealMedal();
    Routine CoStarAnimation();
    Routine CoLandStars();
    Routine CoCollectStars();
    Routine CoRewardAnimation2();

    // StarBoxOpening.cpp
    void HideOpenBox();
    Routine CoTresureAnimation();
    void Collect();
    Routine CoCoinAnimation();
    Routine CoCoinText();

    // ClearIndicators.cpp
    void StopShaking();
    void RestBoxIcon();

    Tween shakeSeq;
    Tween challengeSeq;
};
