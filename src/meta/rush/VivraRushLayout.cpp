/*
 * Builds the rush popup's nodes and hands the moving ones to its handler: the award showcase, the
 * ladder with its bar, rungs and arrow, and the countdown. Positions and animator state names come
 * from the handler's own tables, so what is built here matches what the handler later moves and
 * plays.
 */
#include "meta/Decorations.h"
#include "meta/Layouts.h"
#include "meta/rush/VivraRushPopupHandler.h"
#include "ui/kit/Kit.h"

namespace {

using Popup = VivraRushPopupHandler;

constexpr float kMedalExtent = 2.5f;

// What a level starts with for each medal: fewer plain shots, and more boosters.
void AddRung(const Panel& ladder, Popup& popup, int rung) {
    constexpr Vec2 kSize{6.3f, 2.36f};
    constexpr std::array kMedals{"medal_bronze_", "medal_silver", "medal_gold"};
    constexpr std::array kBonuses{"img_moves", "icon_bomb", "icon_rocket"};
    // The moves' pile is wide and low, so it gets a little more room to look as large as the boosters.
    constexpr std::array kBonusExtents{1.4f, 1.15f, 1.15f};

    // Position 0 is the foot of the ladder, before any medal, so rung 0 stands at position 1, y
    // -2.7.
    const Panel row = ladder.Group(fmt::format("rung{}", rung), {1, Popup::arrowY[rung + 1]});
    row.Plate("plate", "ui_inset", {}, kSize);
    popup.greenBg[rung] = row.Plate("greenBg", "rush_highlight", {}, kSize);
    row.Icon("medal", kMedals[rung], {-2.05f, 0}, 1.75f);
    popup.medalParticle[rung] = Decorations::AddSparkles(row, "particle", {-2.05f, 0, -3});

    for (int i = 0; i <= rung; ++i) {
        // Centres the row's bonuses on x 0.95, 1.3 apart: rung 2 puts them at -0.35, 0.95 and
        // 2.25.
        const float x = 0.95f + 1.3f * (static_cast<float>(i) - static_cast<float>(rung) / 2);
        const Panel bonus = row.Group(fmt::format("bonus{}", i), {x, 0.2f});
        bonus.Icon("icon", kBonuses[i], {}, kBonusExtents[i]);
        // The moves shrink as the rungs rise, +3, +2 and +1, while a booster is +1. The qualified
        // name is needed because the local kMedals array hides the count.
        bonus.Text("count", fmt::format("+{}", i == 0 ? VivraRush::kMedals - rung : 1), {0, -0.82f},
                   TextStyle::Outlined, {.size = 6.4f});
    }
}

// The medal drops in on its ribbon and swings out.
Animator& AddAward(const Panel& showcase) {
    // Raising the group by half the medal and lowering the picture by the same amount puts the
    // hook at the ribbon's top, so scaling and swinging turn about that point.
    const Panel award = showcase.Group("medal", {0, kMedalExtent / 2});
    const Ref<Node> hook = award.Group("hook");
    const Ref<Sprite> picture =
        Panel(*hook).Icon("picture", VivraRush::kHangingSprites[0], {0, -kMedalExtent / 2}, kMedalExtent);

    auto& animator = award.node.Add<Animator>();
    animator.AddState("hidden", {}, [hook](float) { hook->SetLocalScale(0); });
    for (int rung = 0; rung < VivraRush::kMedals; ++rung) {
        // The callbacks run after this function has returned, so they capture hook, picture and
        // rung by value.
        animator.AddState(Popup::medalName[rung], {.length = 1.2f}, [hook, picture, rung](float t) {
            picture->SetPicture(VivraRush::kHangingSprites[rung]);
            hook->SetLocalScale(Keyed(t, {{0, 0}, {0.2f, 1.25f, Ease::OutQuad}, {0.35f, 1}}));
            // The factor 1 - t lets the swing die away, reaching zero at t = 1.
            hook->SetLocalRotation(24 * Wave(2.5f * t) * (1 - t));
        });
    }
    return animator;
}

}  // namespace

void BuildVivraRushPopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Vivra Rush", .size = {9.8f, 14}, .onClose = "OnClickClose", .ribbon = Tone::Purple});
    auto& popup = frame.Handler<Popup>();

    const Panel showcase = frame.Group("showcase", {-2.9f, 4.45f});
    showcase.Rays("rays", {0, -0.4f}, 3.2f);
    showcase.Icon("emptyPlace", "medal_bronze_", {0, -0.43f}, 1.55f).SetTint(Palette::kBrown.WithAlpha(0.3f));
    popup.medal = AddAward(showcase);
    // The still counterpart of the animated award, for a medal whose award has been played; the
    // handler shows one of the two.
    popup.medalSprite = showcase.Icon("medalSprite", VivraRush::kHangingSprites[0], {}, kMedalExtent);
    frame.Text("desc", "Win new levels in a row\nto start with bonuses!", {1.35f, 4.95f}, TextStyle::Body,
               {.width = 5.7f});
    frame.Text("warning", "Lose, and your medals\nare gone.", {1.35f, 3.6f}, TextStyle::Caption, {.width = 5.7f});

    // The bar's length and place make its percentages meet the rungs.
    const Panel ladder = frame.Group("ladder", {0, -0.95f});
    // Turned upright about its centre at y -0.3, the 7.95 long bar runs from -4.275 to 3.675. So
    // 19% reaches about -2.76 and 53% about -0.06, level with the first two rungs.
    popup.progress = ladder.Bar("progress", {-2.75f, -0.3f}, {7.95f, 0.62f});
    popup.progress->Owner().Parent()->SetLocalRotation(90);
    for (int rung = 0; rung < VivraRush::kMedals; ++rung) AddRung(ladder, popup, rung);
    // The marker group carries the x offset, because the handler sets the arrow's own local x to
    // 0.
    popup.arrow = ladder.Group("marker", {-3.6f, 0}).Icon("arrow", "ui_arrow", {}, 1.2f).Owner();

    popup.timer = frame.Counter("timer", "ui_clock", {0, frame.Bottom() + 0.75f}, 3.8f);
}
