// A game with stand-alone screens that record what they are told: the scenes "One" and "Two", the overlay "Hud", and
// the popups "A" (slides), "B" and "D" (pop) and "C" (no animation). Each has a button "btn". It starts in "One".
#pragma once

#include <gmock/gmock.h>

#include "support/Game.h"
#include "ui/kit/Kit.h"
#include "ui/scene/Scene.h"

using Lines = std::vector<std::string>;

struct ScreensSetup {
    bool isPaid = false;
    // With the ad services, and an interstitial loaded.
    bool hasAds = false;
    // Adds to the scene "One", before anything in it wakes.
    std::function<void(const Member&)> layout;
    GameSetup game;
};

class Screens : public Game {
public:
    explicit Screens(const ScreensSetup& setup = {});

    // "A.OnEnterPopup" and the like, since the last call.
    Lines Heard();
    static void Note(std::string line);
    // A close callback that notes "<name> closed with <result>".
    static Scene::CloseCallback NoteResult(std::string name);
    // Notes the item's four events as "<node>.down" and so on.
    static void Listen(Kit2dUIItem& item);

    static Node& Root(const std::string& member);
    static bool IsCurtained(const std::string& member) { return Root(member).Child("curtain").IsActiveSelf(); }
    static float Depth(const std::string& member) { return Scene::GetCamera(&Root(member))->depth; }
    Vec2 At(Vec2 worldPoint) const { return ScreenPoint(Root("One"), worldPoint); }
    // Long enough for any animation or change.
    void Settle() { Wait(1.5f); }
};

// A ScreensSetup with only a layout.
inline ScreensSetup With(std::function<void(const Member&)> layout) {
    return {.layout = std::move(layout)};
}

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(Vec2(arg), Vec2(expected)) < 0.02f;
}
