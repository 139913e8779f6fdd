#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/levels/Level.h"
#include "engine/Vocabulary.h"

class BubbleHandler;
class MissionIconHandler;

// The goal indicator of the play screen. On duck levels an icon flies to it from every saved duck and is counted when
// it arrives; on the others it shows how many bubbles are left. It turns into a check mark when the goal is met.
class Mission : public Component {
public:
    // `remainCount` is the number of colour bubbles on the board; only the pop-all goal reads it.
    void Init(Data::LevelPtr newLevel, int remainCount);
    // Sends off the icon of one saved duck after the bubble's effect delay. The bubble may be recycled right away.
    void SetMission(const BubbleHandler& bubble, std::function<void()> callback = {});
    void SetAllBurstMission(int remainNormalBubble);
    void MissionClear();
    // "target_count", for analytics.
    std::string RemainMissionInfo() const;
    void InitClearMissionIcons();

    Ref<Sprite> missionSprite;
    Ref<Label> missionText;
    Ref<Node> checkIcon;
    Ref<Particles> starParticle;
    int targetCount = 0;
    int count = 0;

protected:
    void Describe(ClassTable& table) const override;

private:
    static constexpr std::array bubbleRubberDuckName{"duck_red", "duck_green", "duck_blue", "duck_yellow",
                                                     "duck_purple"};

    // What the flight needs to know of its bubble.
    struct Departure {
        Vec3 position;
        float delay;
        bool isRubberDuck;
        std::string picture;
    };

    Routine CoAnimationMission(Departure departure, std::function<void()> callback);
    void Arrive(Ref<MissionIconHandler> icon, const std::function<void()>& callback);

    std::vector<Ref<MissionIconHandler>> missionIcons;
    Data::LevelPtr level;
};
