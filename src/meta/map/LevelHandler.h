#pragma once

#include <vector>

#include "core/pool/TWRecycler.h"
#include "data/levels/Package.h"

// One button of the map. It shows whichever level the map hands it as the player scrolls.
class LevelHandler : public TWRecycler {
public:
    Ref<Node> lockObj;  // The pad with a dull bubble, which the coloured one covers.
    Ref<Node> unlockObj;
    Ref<Node> curEffect;
    std::vector<Ref<Node>> star;
    Ref<Node> box;
    Ref<Node> me;  // The duckling.
    Ref<Sprite> btnSprite;
    Ref<Label> levelnum;
    Data::PackagePtr package;
    Data::LevelPtr level;
    Ref<Sprite> medal;

    void SetData(Data::PackagePtr newPackage, Data::LevelPtr newLevel, int levelTotalCount);
    void DoDataExchange(int levelTotalCount);
    void SetMedalActive(bool active);

    // The level to play next, or the very last one once that is cleared.
    bool HasMarker(int levelTotalCount) const;
    static bool IsClearBoxLevel(int levelNum);

    void OnClick_Self();
    // Opens the way to a level, clearing all before it with three stars.
    static void Cheat(const Data::PackagePtr& goalPackage, const Data::LevelPtr& goalLevel);

protected:
    void Describe(ClassTable& table) const override { table.Method("OnClick_Self", &LevelHandler::OnClick_Self); }

private:
    void ShowNumber(bool isBox);
};
