#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quentara {

// One of the studio's other games, as the promotion sheet describes it. The texts come from outside: trust none.
struct MoregameInfor {
    std::string GameName;
    std::string IconLink;
    std::string VideoLink;
    std::string GameLink;  // The game's store page; the package id is taken from it.
    std::string FullLink;  // What the home panel's download button opens.
    std::string IconFullVerLink;
    std::string IconFullHorLink;
    bool isUsed = false;  // A rotating item is showing this game.
};

// Records are shared between the lists and the screens, so that all of them see the same `isUsed`.
using MoregameList = std::vector<std::shared_ptr<MoregameInfor>>;

struct MoregameInfors {
    MoregameList Moregames;
};

}  // namespace Quentara
