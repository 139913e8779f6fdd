/*
 * Tests the pure rules behind the play screen, with no scene or popup involved: the fit of the
 * board to the view, the price and content of a continue, the star box and the tutorial table.
 * Most cases sit on both sides of a border.
 */
#include <gtest/gtest.h>

#include <map>

#include "playscene/rules/ContinueOffer.h"
#include "playscene/rules/FrameFit.h"
#include "playscene/rules/StarBox.h"
#include "playscene/tutorial/TutorialInfo.h"

namespace {

TEST(FrameFit, FollowsTheWidthUntilSixteenRowsNoLongerFit) {
    // 11.2676 / 11 is about 1.0243, so here the cell is an eleventh of the width.
    EXPECT_NEAR(FrameFit::For({11.2676f, 25}).cell.x, 1.024328f, 1e-5f);
    EXPECT_NEAR(FrameFit::For({13.333f, 20}).cell.y, 1, 1e-5f);
    EXPECT_EQ(FrameFit::For({13, 20}).boosterScale, 0.8f);
    EXPECT_EQ(FrameFit::For({12, 20}).jettyY, 2.28f);
    EXPECT_EQ(FrameFit::For({11.9f, 20}).jettyY, 2.88f);
}

TEST(ContinueOffer, GrowsWithTheLevelAndTheContinuesTaken) {
    using enum ContinueResult;
    // Up to level 10 a further continue stays at 150 with moves alone; from level 11 the price and
    // the items grow with the number taken.
    const struct {
        int taken, levelNumber, price;
        ContinueResult result;
        bool allowsVideo;
    } cases[] = {
        {0, 19, 0, ADDFIVEMOVE, false},   {0, 20, 150, ADDFIVEMOVE, true},
        {1, 10, 150, ADDFIVEMOVE, false}, {1, 11, 200, ADDFIVEMOVEBOMB, false},
        {2, 10, 150, ADDFIVEMOVE, false}, {5, 11, 300, ADDFIVEMOVEBOMBROCKET, false},
    };
    for (const auto& c : cases) {
        const ContinueOffer offer = ContinueOffer::For(c.taken, c.levelNumber);
        EXPECT_EQ(std::tie(offer.price, offer.result, offer.allowsVideo), std::tie(c.price, c.result, c.allowsVideo))
            << c.taken << " taken on " << c.levelNumber;
    }
}

TEST(StarBox, FillsEveryTwentyStarsAndCarriesTheRestOver) {
    // The third number is the total after the gain: 16 + 3 = 19 is short of a full box, 17 + 3 =
    // 20 fills it exactly, and 19 + 3 = 22 carries 2 over.
    EXPECT_NE(StarBox::Fill(16, 3, 19).progressPercent, 100);
    EXPECT_NE(StarBox::Fill(20, 1, 21).progressPercent, 100);
    EXPECT_EQ(StarBox::Fill(17, 3, 20).progressPercent, 100);
    EXPECT_EQ(StarBox::Fill(17, 3, 20).remainder, 0);
    EXPECT_EQ(StarBox::Fill(19, 3, 22).remainder, 2);
}

TEST(StarBox, PaysByATableAndLaterByLot) {
    EXPECT_EQ(StarBox::DrawReward(22), 5);
    EXPECT_EQ(StarBox::DrawReward(41), 10);
    EXPECT_EQ(StarBox::DrawReward(80), 15);

    std::map<int, int> draws;
    for (int i = 0; i < 10000; ++i) ++draws[StarBox::DrawReward(100)];
    EXPECT_EQ(draws.size(), 3u);
    // The margin of 200 is about four standard deviations for 10000 draws, so chance hardly ever
    // fails this.
    EXPECT_NEAR(draws[5], 5000, 200);
    EXPECT_NEAR(draws[10], 3000, 200);
}

TEST(TutorialInfo, FindsARowByLevelAndStepInTheFirstTableOnly) {
    EXPECT_EQ(TutorialInfo::TutorialsA().size(), 33u);
    EXPECT_EQ(TutorialInfo::GetTutorial(1, 10)->arrowType, "starbox");
    EXPECT_EQ(TutorialInfo::GetTutorial(14, 5)->spriteName, "img_tuto_rainbow");
    EXPECT_EQ(TutorialInfo::GetTutorial(22, 0)->spriteName, "img_tuto_brick");
    // A level without a row gives null, so a caller has to check before using the result.
    EXPECT_EQ(TutorialInfo::GetTutorial(21, 0), nullptr);
}

}  // namespace
