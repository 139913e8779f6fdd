#pragma once

#include <vector>

#include "data/levels/Level.h"
#include "playscene/popups/LevelPopup.h"

// "ReadyPopup": presents the level, which is its parameter, on the map. It answers with a dictionary of "isPlay".
class ReadyPopupHandler : public LevelPopup {
public:
    void OnEnterPopup(const Value& param) override;
    void OnDidEnterPopup() override { isClickable = true; }
    void OnClickPlay();
    void OnClickBG() { cantChallengeNoti->SetActive(false); }

    std::vector<Ref<Node>> stars;
    Ref<Label> mission;
    Ref<Sprite> goalPicture;
    Ref<Label> levelNumber;
    // Says that a level which has been cleared does not count for today's challenge.
    Ref<Node> cantChallengeNoti;
    Ref<Sprite> medal;
    bool isClickable = false;
    Data::LevelPtr level;

protected:
    void Describe(ClassTable& table) const override;
    Value Declined() const override { return Value::Dictionary{{"isPlay", false}}; }
};
