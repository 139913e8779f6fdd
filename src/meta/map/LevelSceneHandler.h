#pragma once

#include <map>
#include <vector>

#include "data/levels/Package.h"
#include "ui/scene/SceneHandler.h"

class Kit2dUIScrollableArea;
class LevelHandler;
class MapPage;

// The level map: one long path, with a fixed set of buttons that move along it as the player scrolls. On entry it puts
// the timed features that are due in front of the player.
class LevelSceneHandler : public SceneHandler {
public:
    Ref<Kit2dUIScrollableArea> scroll;
    Ref<Node> levelCurtain;  // While it shows, the back key is ignored.
    Ref<Node> comingsoon;
    std::vector<Ref<LevelHandler>> objLevels;
    std::vector<Ref<MapPage>> levelLines;
    // A change of background fades the second in over the first.
    Ref<Sprite> bg1;
    Ref<Sprite> bg2;

    // Null while another scene is current.
    static LevelSceneHandler* Current();

    void OnEnterScene(const Value& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;
    // Rebuilds the map after a change of the data set.
    void Refresh();

    void OnScroll();
    void OnClickLevel(Data::PackagePtr package, Data::LevelPtr level);

    void ShowDailyChallengePopup();
    void ShowVivraRushPopup();
    void SetMarkerMedal(bool active);

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;

private:
    struct Stop {
        Data::PackagePtr package;
        Data::LevelPtr level;
    };

    int LevelCount() const { return static_cast<int>(levels.size()); }
    void SetLevels();
    void QueueDuePopups();
    void ChangeBG(int viewLevel);
    void ScrollTo(int level);
    void UpdateLevel(int viewLevel, bool isRefresh);

    std::vector<Stop> levels;
    // By the level that each shows; unused buttons have negative keys.
    std::map<int, Ref<LevelHandler>> levelItems;
    float prevScrollValue = 0;
    int prevPackIndex = -1;  // The band of levels whose background shows.
    bool isEnter = true;     // Scroll events are the map's own doing.
};
