#pragma once

#include <array>

// Constants shared by the play screen, the board, the map and the store.
struct Common {
    // A level-clear box is earned every this many cleared levels.
    static constexpr int REPEAT_REWARD_LEVEL = 10;
    // Stars needed for one star box.
    static constexpr int STAR_COLLECT_COUNT = 20;
    // Coins for one free-coin video.
    static constexpr int FREE_COIN = 30;
    // Videos are offered during a level only while the player holds fewer coins than this.
    static constexpr int REWARD_STARTPOINT_COIN = 150;

    // The level number from which the win streak adjusts the shooter colours.
    static constexpr int OUTLINE_ADJUST_LEVEL = 51;
    // How often the shooter is limited to colours at the board's edge, indexed by 5 + the win streak (-5 to 5).
    static constexpr std::array OUTLINE_SHOOTER_PERCENT{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};

    // The daily challenges. A kind's value is its day of the week, Sunday first, and indexes the tables below.
    enum class CHALLENGE_NAME { Green, Red, Star3, Blue, Remain, Yellow, FirstClear };

    static constexpr std::array CHALLENGE_SPRITE{"img_bbls_green",  "img_bbls_red", "img_3stars",
                                                 "img_bbls_blue",   "img_50moves",  "img_bbls_yellow",
                                                 "img_firstattempt"};
    static constexpr std::array CHALENGE_TITLE{"Green Leaf", "Red Heart",    "3 Star",     "Blue Cloud",
                                               "50 Moves",   "Yellow Petal", "1st Attempt"};
    static constexpr std::array CHALLENGE_DESC{
        "Pop 100 Green Bubbles!",
        "Pop 100 Red Bubbles!",
        "Win 5 levels with 3 Star!",
        "Pop 100 Blue Bubbles!",
        "Get a total of 50\nremaining moves!",
        "Pop 100 Yellow Bubbles!",
        "Win 5 levels\nin your first attempt.",
    };
    static constexpr std::array CHALLENGE_TARGET{100, 100, 5, 100, 50, 100, 5};
    static constexpr std::array CHALLENGE_REWARD{30, 30, 30, 30, 30, 30, 30};
    static constexpr std::array CHALLENGE_ICON_SPRITE{"btn_bbl_green",   "btn_bbl_red",    "btn_stars", "btn_bbl_blue",
                                                      "btn_bbl_50moves", "btn_bbl_yellow", "btn_trophy"};
    static constexpr std::array CHALLENGE_PROGRESS_ICON_SPRITE{"icon_bble_green", "icon_bble_red", "icon_3stars",
                                                               "icon_bble_blue",  "icon_50moves",  "icon_bble_yellow",
                                                               "icon_1stattempt"};

    // The VivraRush medals.
    static constexpr std::array MEDAL_NAME{"BRONZE", "SILVER", "GOLD"};

    // Store product ids. The starter offer's id is also the settings key that marks it bought.
    static constexpr const char* STATER_PACK = "starterbundle";
    static constexpr const char* WEEKEND_SALE = "weekendsale1";
    static constexpr const char* BUBBLE_BUNDLE = "bubblebundle";
    static constexpr const char* VIVRA_BUNDLE = "vivrabundle";
    static constexpr const char* MIGHTY_BUNDLE = "mightybundle";
    static constexpr const char* SUPERIOR_BUNDLE = "superiorbundle";
    static constexpr const char* LEGENDARY_BUNDLE = "legendarybundle";
};
