/*
 * Exercises the node world through its public calls: stages, lifetime, transforms, messages,
 * events, resources and collision. Probes write their callbacks into the fixture's notes, and
 * hooks change the world from inside a callback to show that the frame copes. Much of the work is
 * put off, so the tests step the game before they look at destruction, stage changes and contacts.
 */
#include "engine/Probe.h"

namespace {

using WorldTest = EngineTest;

// Puts private methods into the class table by name, which is how Send finds them. CoOnTap is a
// routine, so its note comes a frame after the message.
class Greeter : public Component {
public:
    Notes heard;

private:
    void Describe(ClassTable& table) const override {
        table.Method("Ping", &Greeter::Ping).Method("Count", &Greeter::Count).Method("CoOnTap", &Greeter::CoOnTap);
    }
    void Ping() { heard.push_back("ping"); }
    void Count(int count) { heard.push_back(std::to_string(count)); }
    Routine CoOnTap() {
        co_await NextFrame();
        heard.push_back("tap");
    }
};

TEST_F(WorldTest, AStageWakesWholeBeforeAnythingStartsAndReplacesTheOldOne) {
    Stages::Register("One", [&](Stage& stage) {
        Node& a = stage.AddRoot("a");
        Node& b = stage.AddRoot("b");
        b.Add<Probe>(&notes).hooks["wake"] = [&b] { b.KeepAcrossStages(); };
        a.AddChild("child").Add<Probe>(&notes);
        // a wakes before b, yet b must be there and active: the stage is built whole before the
        // first wake.
        a.Add<Probe>(&notes).hooks["wake"] = [&b] { EXPECT_TRUE(b.IsActive()); };
    });
    Stages::Register("Two", [](Stage&) {});
    Stages::Load("One");
    game.Step();
    EXPECT_EQ(Taken(), (Notes{"a.wake", "a.enable", "child.wake", "child.enable", "b.wake", "b.enable", "a.start",
                              "child.start", "b.start", "a.frame", "child.frame", "b.frame"}));

    const auto load = Stages::Load("Two");
    // Holds the new stage back; loading stops at 0.9 however many frames pass, until this is set
    // again.
    load->mayActivate = false;
    game.Step(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Taken();
    load->mayActivate = true;
    game.Step();
    EXPECT_TRUE(load->isDone);
    // The old nodes are all disabled before the first is destroyed. b asked to be kept when it
    // woke, so it just has its next frame.
    EXPECT_EQ(Taken(), (Notes{"a.disable", "child.disable", "a.destroy", "child.destroy", "b.frame"}));
}

TEST_F(WorldTest, CallbacksMayDestroyAndDeactivateAnything) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> other = Node::Create("other");
    const Ref<Probe> child = root->AddChild("child").Add<Probe>(&notes);
    // Runs while root is already being destroyed. The second Destroy on it must not repeat the
    // callbacks, and other has to go in the same frame.
    child->hooks["disable"] = [=] {
        root->Destroy();
        other->Destroy();
    };
    // Deactivated while waking, the node gets no enable, start or frame.
    Node::Build("shy", nullptr,
                [&](Node& node) { node.Add<Probe>(&notes).hooks["wake"] = [&node] { node.SetActive(false); }; });
    EXPECT_EQ(Taken(), (Notes{"child.wake", "child.enable", "shy.wake"}));

    root->Destroy();
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    game.Step();
    EXPECT_EQ(Taken(), (Notes{"child.start", "child.frame", "child.disable", "child.destroy"}));
    EXPECT_FALSE(root || other || child);
    // A new node may take the place of a destroyed one; the old reference must still throw and not
    // reach the newcomer.
    Node::Create("reuses a slot");
    EXPECT_THROW(other->Name(), engine::Error);
}

TEST_F(WorldTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    game.ExpectLog("A null reference was used");
    // a was created before b, so b's frame note shows that the loop went on after the throw.
    Node::Create("a").Add<Probe>().hooks["frame"] = [] { Ref<Node>()->Destroy(); };
    Node::Create("b").Add<Probe>(&notes);
    game.Step();
    EXPECT_EQ(notes.back(), "b.frame");
    EXPECT_EQ(game.Logged("engine::World::Step"), 1) << "the entry has a stack trace";
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseAlsoUnderAMirror) {
    Node& mirror = Node::Create("mirror");
    mirror.SetLocalPosition({3, 1, -2});
    mirror.SetLocalScale({2, -2, 1});
    mirror.SetLocalRotation(30);
    Node& node = Node::Create("node");
    node.SetLocalPosition({1, 5, -7});
    node.SetLocalRotation(50);
    // A point away from the node's origin, so that a wrong rotation or flip shows too and not just
    // a wrong position.
    const Vec3 tip = node.LocalToWorld({1, 2, 0});

    node.SetParent(mirror);
    EXPECT_THAT(node.LocalToWorld({1, 2, 0}), IsNear(tip));
    // Checked apart, since IsNear ignores z.
    EXPECT_FLOAT_EQ(node.Position().z, -7);
    EXPECT_NEAR(node.Rotation(), 50, 1e-3);
    mirror.SetLocalX(4);
    // Moving the mirror's x from 3 to 4 carries the node along, from x = 1 to 2. Making the mirror
    // a child of its own child would close a circle, so that throws.
    EXPECT_THAT(node.Position(), IsNear(Vec2(2, 5)));
    EXPECT_THROW(mirror.SetParent(node), engine::Error);
}

TEST_F(WorldTest, MessagesReachTheClassTable) {
    Node& root = Node::Create("root");
    auto& greeter = root.AddChild("child").Add<Greeter>();
    // Ping takes no argument, so the one sent is dropped. Root has no receiver itself; SendDown
    // finds the child's.
    EXPECT_TRUE(root.SendDown("Ping", "ignored"));
    greeter.Owner().Send("Count", 3);
    greeter.Owner().Send("CoOnTap");
    game.Step();
    EXPECT_EQ(greeter.heard, (Notes{"ping", "3", "tap"}));
    EXPECT_EQ(greeter.Class().name, "Greeter");

    game.ExpectLog("is no int");
    greeter.Owner().Send("Count", "three");
    // Send doesn't look at children. With Optional delivery a missing receiver gives false and no
    // log entry; without it, the entry names the node's path.
    EXPECT_FALSE(root.Send("Ping", {}, Delivery::Optional));
    EXPECT_EQ(game.Logged("has no receiver"), 0);
    game.ExpectLog("The message Ping has no receiver on /root");
    root.Send("Ping");
}

TEST_F(WorldTest, AnEventMayChangeWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Node& first = Node::Create("first");
    Node& second = Node::Create("second");
    Node& gone = Node::Create("gone");
    event->Subscribe(gone, [&](int) { notes.push_back("gone"); });
    event->Subscribe(first, [&](int) {
        notes.push_back("first");
        // Changes made during a raise take effect at once for removals but not for additions:
        // second's old handler is skipped, and its new one waits for the next raise.
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        event->Subscribe(second, [&](int) {
            // Destroys the event from inside its own handler, whose captures are still needed for
            // the note after it.
            event.reset();
            notes.push_back("added");
        });
    });
    event->Subscribe(second, [&](int) { notes.push_back("removed"); });
    gone.Destroy();
    game.Step();
    event->Raise(1);
    EXPECT_EQ(Taken(), Notes{"first"});
    event->Raise(2);
    EXPECT_EQ(Taken(), Notes{"added"});
}

TEST_F(WorldTest, WhatDoesNotExistIsALoggedError) {
    for (const char* entry : {"no sprite 'x'", "no clip 'x'", "no template 'x'", "no resource '../x'"})
        game.ExpectLog(entry);
    Node& node = Node::Create("node");
    node.Add<Sprite>("x");
    node.Add<AudioPlayer>().SetClip("x");
    // A missing asset is logged and yields null or an empty text instead of throwing.
    EXPECT_EQ(Templates::Make("x"), nullptr);
    EXPECT_EQ(Resources::Read("../x"), "");
}

TEST_F(WorldTest, RaysComeNearestFirstAndAContactIsReportedOnce) {
    const auto box = [](const char* name, Vec3 at) -> HitBox& {
        Node& node = Node::Create(name);
        node.SetLocalPosition(at);
        return node.Add<HitBox>(Vec2(2, 2));
    };
    HitBox& far = box("far", {0, 0, 1});
    HitBox& near = box("near", {0.5f, 0, 0.99f});
    box("other layer", {0, 0, -5}).Owner().SetLayer(3);
    box("wall", {10, 0, 0}).isWall = true;
    // The lower z comes first, 0.99 before 1. The box at -5 would lead but for its layer, which
    // the mask leaves out.
    EXPECT_THAT(Collision::Ray({0, 0}, MaskOf(0)), testing::ElementsAre(&near, &far));
    // The area lies in the node's own space, where the ray's point is at x = -0.5, left of the
    // area's edge at 0.
    near.Owner().Add<ClipArea>(Rect{{0, -1}, {1, 1}});
    EXPECT_THAT(Collision::Ray({0, 0}, MaskOf(0)), testing::ElementsAre(&far));

    Node& ball = Node::Create("ball");
    auto& circle = ball.Add<HitCircle>(0.5f);
    ball.Add<Probe>(&notes);
    for (const float x : {8.4f, 8.6f, 9.0f, 8.0f, 8.6f}) {
        ball.SetLocalX(x);
        game.Step();
    }
    // The wall begins at x = 9 and the ball's radius is 0.5, so they touch beyond 8.5. Contact
    // starts at 8.6, lasts through 9.0, ends at 8.0 and starts again at 8.6: two reports.
    EXPECT_EQ(std::ranges::count(notes, "ball.contact wall"), 2);
    // The ball is still at 8.6, a distance of 1.1, within the two radii of 0.7 + 0.5. The wall's
    // edge is 1.5 away.
    EXPECT_THAT(Collision::Overlap({7.5f, 0}, 0.7f), testing::ElementsAre(&circle));
}

}  // namespace
