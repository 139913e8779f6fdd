/*
 * Derives a level's one goal, with its text and pictures, for the popups to show. The tests run in
 * order, so a spinner level with rubber ducks is still a MomDuck level.
 */
#pragma once

#include "data/levels/Level.h"

// What a level asks for, and how the screens word and picture it.
struct LevelGoal {
    // Popups index their font size tables by these values, so keep the tables in this order.
    enum class Kind { MomDuck, RubberDucks, PopAll };

    static constexpr LevelGoal Of(const Data::Level& level) {
        if (level.isSpinner) return {Kind::MomDuck, "Save a Mom Duck", "icon_momduck", "icon_mission_momduck"};
        if (level.rubberDuckCount > 0)
            return {Kind::RubberDucks, "Save Rubber Ducks", "icon_duck", "icon_mission_duck"};
        return {Kind::PopAll, "Pop All Bubbles", "icon_bubbles", "icon_mission_bbl"};
    }

    Kind kind;
    const char* text;
    const char* picture;
    const char* indicatorIcon;
};

// "Level 12"
inline std::string LevelTitle(const Data::Level& level) {
    return "Level " + std::to_string(level.levelNumber + 1);
}
