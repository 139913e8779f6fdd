/*
 * Fills a score bar and launches a star for each threshold the score has reached. Init must come
 * first for a level: it places the sockets and clears the stars that SetProgress later switches
 * on. A star's active node doubles as the record that it has been launched.
 */
#include "board/gauge/BubbleProgress.h"

#include <fmt/format.h>

#include "core/sound/TWSoundHelper.h"
#include "play/ScoreInfo.h"
#include "ui/mesh/Kit2dProgress.h"

namespace {

// Below its socket, over the board, where a star appears before it flies up.
constexpr Vec3 kStarStart{0, -8, -3};

}  // namespace

void BubbleProgress::Init(const std::vector<int>& thresholds) {
    // All flights share one id, so this finishes every star still in the air before its nodes are
    // reset.
    Tweens::Complete(FlightId());
    // The bar is measured while full, then emptied.
    scoreProgress->SetPercent(100);
    bound = scoreProgress->Bounds();
    scoreProgress->SetPercent(0);
    scores = thresholds;
    star = 0;
    bCheck = false;

    // Dividing by the world scale gives the width in the local units that the sockets use.
    const float width = bound.Width() / Owner().WorldScale().x;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetPicture("obj_star_empty");
        starEffectRoots[i]->SetLocalPosition(kStarStart);
        starEffects[i]->Owner().SetActive(false);
        starParticle[i]->StopEmitting();
        starParticle[i]->Clear();
        stars[i]->Owner().SetActive(i < scores.size());
        // With thresholds 100, 200 and 400 and a width of 8, the first socket stands at -4 + 0.25
        // * 8 = -2.
        if (i < scores.size()) stars[i]->Owner().SetLocalX(-width / 2 + ShareOf(scores[i]) * width);
    }
}

float BubbleProgress::ShareOf(int score) const {
    return scores.empty() || scores.back() == 0 ? 0 : static_cast<float>(score) / static_cast<float>(scores.back());
}

void BubbleProgress::SetProgress(ScoreInfo& scoreInfo) {
    scoreProgress->SetPercent(ShareOf(scoreInfo.score) * 100);

    const std::size_t count = std::min(stars.size(), scores.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (scoreInfo.score < scores[i]) continue;
        // An active star has flown already, so repeated calls with a rising score do not launch it
        // again.
        if (!starEffects[i]->Owner().IsActiveSelf()) AnimationStar(i);
        // Thresholds ascend, so the last write is the highest star: a score of 250 against 100,
        // 200 and 400 leaves 2.
        scoreInfo.star = star = static_cast<int>(i) + 1;
        // Without a listener the flag stays unset, so a later call can still raise the event.
        if (i + 1 == stars.size() && !bCheck && OnThreeStar.HasListeners()) {
            bCheck = true;
            OnThreeStar.Raise();
        }
    }
}

void BubbleProgress::AnimationStar(std::size_t index) {
    constexpr float kAppearTime = 0.5f;
    constexpr float kFlightTime = 0.5f;
    constexpr Vec3 kSwerve{1, -0.5f, 0};
    constexpr Vec3 kOverSocket{0, 0, -1};

    TWSoundHelper::Play(fmt::format("play_star{0}", index + 1));
    Sprite& picture = *starEffects[index];
    Node& flier = picture.Owner();
    flier.SetActive(true);
    flier.SetLocalScale(Vec3(0));
    flier.SetLocalRotation(0);
    picture.SetTint(Color::White().WithAlpha(0));

    const std::vector<Vec3> path{flier.Position(), flier.Position() + kSwerve,
                                 stars[index]->Owner().Position() + kOverSocket};
    // The star grows and fades in for half a second, then its parent carries it along the path
    // while it shrinks and spins.
    Sequence(*this)
        .Append(flier.Tween().Scale(Vec3(2), kAppearTime).Ease(Ease::OutBounce))
        .Join(picture.Tween().Alpha(1, kAppearTime))
        .Append(starEffectRoots[index]->Tween().Path(path, kFlightTime))
        .Join(flier.Tween().Scale(Vec3(1), kFlightTime))
        .Join(flier.Tween().Rotation(-360, kFlightTime).FullTurns())
        .Id(FlightId())
        .OnComplete([this, index] {
            TWSoundHelper::Play("play_progress");
            starParticle[index]->Play();
        });
}

void BubbleProgress::Describe(ClassTable& table) const {
    table.Property("star", &BubbleProgress::star);
}
