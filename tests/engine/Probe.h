// A component that notes its callbacks, and lets a test hook into them.
#pragma once

#include <gmock/gmock.h>

#include "support/Game.h"

using Notes = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Notes* notes = nullptr) : notes(notes) {}

    std::map<std::string, std::function<void()>> hooks;

private:
    // The note is pushed before the hook runs, so it is there even when the hook throws. Hooks are
    // looked up by the same text without the owner's name, for example "frame" or "contact wall".
    void Note(const std::string& what) {
        if (notes) notes->push_back(Owner().Name() + "." + what);
        if (hooks.contains(what)) hooks[what]();
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnContact(Collider& wall) override { Note("contact " + wall.Owner().Name()); }

    Notes* notes;
};

class EngineTest : public testing::Test {
protected:
    // The notes since the last call.
    Notes Taken() { return std::exchange(notes, {}); }

    Notes notes;
    // Declared after notes and therefore destroyed first, so the notes outlive the game.
    Game game{{.boot = Boot::EngineOnly}};
};

// Compares x and y alone; a z in either value is dropped.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec2(arg), Vec2(expected)) < 1e-3f;
}
