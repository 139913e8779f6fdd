/*
 * Feeds scores and charge counts into two progress bars and reads back their stars, lines, labels
 * and sounds. The score tests share one ScoreInfo: Score puts the new score in, and SetProgress
 * writes the star count back. Init comes first, as it sets the thresholds that scores are measured
 * against.
 */
#include "board/gauge/GaugeLayouts.h"
#include "play/ScoreInfo.h"
#include "support/Game.h"
#include "ui/mesh/Kit2dProgress.h"

class Gauge : public testing::Test {
protected:
    void Score(int score) {
        info.score = score;
        bar.SetProgress(info);
    }

    Game game{{.boot = Boot::Registered}};
    BubbleProgress& bar = BuildScoreGauge(Node::Create("bar"));
    ScoreInfo info;
};

TEST_F(Gauge, LightsEachStarOnceAndAnnouncesTheLast) {
    int announcements = 0;
    bar.OnThreeStar.Subscribe(bar, [&] { ++announcements; });
    bar.Init({1000, 2000, 3000});
    // Stars stand on a track from -2.8 to 2.8 at their share of the top threshold: 1000 of 3000
    // gives -2.8 + 1.87 = -0.93.
    EXPECT_NEAR(bar.stars[0]->Owner().LocalPosition().x, -2.8f + 5.6f / 3, 0.02f);
    EXPECT_NEAR(bar.stars[2]->Owner().LocalPosition().x, 2.8f, 0.02f);

    Score(2500);
    EXPECT_NEAR(bar.scoreProgress->Percent(), 83.3f, 0.1f);
    EXPECT_EQ(info.star, 2);
    Score(3000);
    Score(4000);
    game.Wait(1.1f);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(game.Played("play_star1"), 1);
    EXPECT_LT(glm::distance(Vec2(bar.starEffects[2]->Owner().Position()), Vec2(bar.stars[2]->Owner().Position())),
              0.001f);
}

TEST_F(Gauge, ResetsForALevelWithMissingOrZeroThresholds) {
    bar.Init({10, 20, 30});
    Score(30);
    bar.Init({});
    Score(500);
    EXPECT_EQ(bar.GetStar(), 0);
    EXPECT_FALSE(bar.starEffects[0]->Owner().IsActive());

    // A score of 500 passes both zero thresholds, but the percent stays 0 because there is no top
    // value to take a share of.
    bar.Init({0, 0});
    Score(500);
    EXPECT_EQ(bar.GetStar(), 2);
    EXPECT_EQ(bar.scoreProgress->Percent(), 0);
}

TEST_F(Gauge, ChargesUntilFullAndThenIgnoresCharges) {
    ComboProgress& charge = BuildChargeGauge(Node::Create("charge"), true);
    const auto lineAfter = [&](int count) {
        charge.SetGauge(20, count);
        game.Wait(0.4f);
        return charge.gaugeLine->LocalPosition().y;
    };
    // The line rises from -0.8 to 0.8, so 1 of 20 gives -0.8 + 0.08 = -0.72, and 25 stops at the
    // top.
    EXPECT_NEAR(lineAfter(1), -0.72f, 0.001f);
    EXPECT_FALSE(charge.comboText->Owner().IsActive());
    EXPECT_NEAR(lineAfter(10), 0, 0.001f);
    EXPECT_EQ(game.Text("combo"), "Combo\n x10");
    EXPECT_NEAR(lineAfter(0), 0, 0.001f);
    EXPECT_NEAR(lineAfter(25), 0.8f, 0.001f);
    EXPECT_NEAR(lineAfter(5), 0.8f, 0.001f);
    EXPECT_TRUE(charge.gaugeFull->IsActive());
    EXPECT_EQ(game.Played("16_charging Booster max"), 1);

    charge.InitGauge();
    EXPECT_NEAR(lineAfter(5), -0.4f, 0.001f);
    EXPECT_FALSE(charge.gaugeFull->IsActive());
}
