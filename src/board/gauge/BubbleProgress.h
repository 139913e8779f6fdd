#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"

class Kit2dProgress;
struct ScoreInfo;

// The score bar. It fills towards the level's last threshold, and a star flies up to it for each threshold reached.
class BubbleProgress : public Component {
public:
    Ref<Kit2dProgress> scoreProgress;
    // One entry a star: its socket on the bar, the star that flies there and stays, that star's parent, and the
    // sparkle of its landing.
    std::vector<Ref<Sprite>> stars;
    std::vector<Ref<Sprite>> starEffects;
    std::vector<Ref<Node>> starEffectRoots;
    std::vector<Ref<Particles>> starParticle;

    // Raised once a level, when the last star is reached.
    Event<> OnThreeStar;

    // Empties the bar for a level with these ascending thresholds.
    void Init(const std::vector<int>& thresholds);
    // Shows the record's score, and writes the stars reached into it.
    void SetProgress(ScoreInfo& scoreInfo);
    int GetStar() const { return star; }

protected:
    void Describe(ClassTable& table) const override;

private:
    void AnimationStar(std::size_t index);
    // A score as a share of the last threshold; 0 when there is none to divide by.
    float ShareOf(int score) const;
    std::string FlightId() const { return std::to_string(Id()); }

    std::vector<int> scores{0, 0, 0};
    Rect bound;
    int star = 0;
    bool bCheck = false;  // OnThreeStar has been raised for this level.
};
