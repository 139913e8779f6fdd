// The creatures of the board. Their poses refer to their own child nodes, which live as long as the animator does.
#include "board/effects/BabyLoverDuckHandler.h"
#include "board/templates/EffectKit.h"
#include "board/templates/TemplateGroups.h"

using namespace EffectKit;

namespace {

// A plain child hangs 1 in front of its bubble, where the covers are. This brings its picture back under them.
constexpr Vec3 kUnderCovers{0, 0, 0.85f};
// The time that the bubble gives a frog or a spike to change.
constexpr float kChangeTime = 0.33f;

// A positive amount makes the node wide and low, a negative one tall and narrow, with nearly the
// same area: 0.1 gives 1.1 by 0.9. It overwrites the local scale, so a node with a size of its own
// needs a parent or child to squash instead.
void Squash(Node& node, float amount) {
    node.SetLocalScale({1 + amount, 1 - amount, 1});
}

// Adds the state "fly", which lasts while the boolean of that name is on.
void AddFlight(Animator& animator, float length, Animator::Pose pose) {
    // The transitions name the state "idle", so the animator must come from Idle with its default
    // name.
    animator.AddState("fly", {.length = length, .loop = true}, std::move(pose))
        .AddTransition("idle", "fly", "fly", true)
        .AddTransition("fly", "idle", "fly", false);
}

// The sprite gets no picture here; the handler holds it so that one can be set later.
void BuildDuckling(Node& node) {
    Node& duck = node.AddChild("duck", kUnderCovers);
    node.Add<BabyLoverDuckHandler>().sprite = duck.Add<Sprite>();
    Idle(node, 2.6f, [&duck](float t) {
        duck.SetLocalRotation(7 * Wave(t));
        // A small hop late in the cycle: the duck crouches at t = 0.76, stretches at 0.83 and is
        // back in shape by 0.9. Until 0.7 it just rocks.
        Squash(duck, Keyed(t, {{0.7f, 0}, {0.76f, 0.07f}, {0.83f, -0.05f}, {0.9f, 0}}));
    });
}

// She is a child of the bubble, so the squash of the bubble reaches her too, while her tilt and
// her scale of 0.88 stay her own.
void BuildMotherDuck(Node& node) {
    node.Add<TWRecycler>();
    Node& bubble = AddPicture(node, "momduck_bubble", {0, 0, -0.3f});
    Node& duck = AddPicture(bubble, "img_momduck", {0, 0, -0.01f});
    duck.SetLocalScale(0.88f);

    // The bubble that carries her turns with the board; she stays afloat.
    const auto pose = [&](float tilt, float squash) {
        // This sets the world rotation, not the local one. It has to be repeated in the pose
        // because the parent goes on turning between frames.
        bubble.SetRotation(0);
        duck.SetLocalRotation(tilt);
        Squash(bubble, squash);
    };
    Idle(node, 2.4f, [pose](float t) {
        pose(5 * Wave(t), 0.015f * Wave(2 * t));
    }).AddState("shake", {.length = 0.7f, .next = "idle"}, [pose](float t) {
        // The factor 1 - t lets the shake die away: the swing is 22 degrees at first, 11 halfway
        // and 0 at the end, so the return to "idle" does not jump.
        pose(22 * Wave(3 * t) * (1 - t), 0.12f * Wave(2.5f * t) * (1 - t));
    });
}

void BuildPinkSpike(Node& node) {
    node.Add<TWRecycler>();
    Node& spike = AddPicture(node, "bbl_spike_pink", kUnderCovers);
    Idle(node, 2.2f, [&spike](float t) {
        spike.SetLocalScale(0.98f + 0.025f * Wave(t));
        // Still for most of the cycle, then one twitch of 6 degrees to either side between t = 0.8
        // and 0.95.
        spike.SetLocalRotation(Keyed(t, {{0.8f, 0}, {0.85f, 6}, {0.9f, -6}, {0.95f, 0}}));
    });
}

void BuildSleepySpike(Node& node) {
    // The scale of the horns while asleep. They lie just behind the face, so shrinking them draws
    // them in under it.
    constexpr float kHornsIn = 0.82f;
    node.Add<TWRecycler>();
    Node& horns = AddPicture(node, "sleepyspike_horns");
    Node& face = AddPicture(node, "sleepyspike_awake", {0, 0, -0.01f});

    // Picture, horns and squash are set together in all four states, so none of them shows
    // leftovers from the state before.
    const auto pose = [&](bool isAwake, float hornScale, float squash) {
        face.Get<Sprite>().SetPicture(isAwake ? "sleepyspike_awake" : "sleepyspike_asleep");
        horns.SetLocalScale(hornScale);
        Squash(face, squash);
    };
    // The resting state is called "awakeIdle" here, so code that expects "idle" does not fit this
    // animator. OutOfStep wraps the looping sleep but not the two changes, which have to run from
    // their beginning to fit into kChangeTime.
    Idle(
        node, 1.2f, [pose](float t) { pose(true, 1 + 0.03f * Wave(t), 0); }, "awakeIdle")
        .AddState("sleepIdle", {.length = 3, .loop = true},
                  OutOfStep(node, [pose](float t) { pose(false, kHornsIn, 0.035f * Wave(t)); }))
        .AddState("awake", {.length = kChangeTime},
                  [pose](float t) { pose(t > 0.2f, Lerp(kHornsIn, 1.0f, Eased(Ease::OutBack, t, 5)), 0.1f * Wave(t)); })
        .AddState("sleep", {.length = kChangeTime}, [pose](float t) {
            // The eyes close at t = 0.4, about 0.13 s in, while the horns slide from 1 to 0.82.
            // Waking runs the other way, with OutBack pushing the horns briefly past full size.
            pose(t < 0.4f, Lerp(1.0f, kHornsIn, Eased(Ease::OutQuad, t)), 0.08f * Wave(t / 2));
        });
}

// The picture is swapped at t = 0.35 of a change, about 0.12 s in, under cover of the squash.
// Opening and closing pass opposite signs, so the two movements differ. No transitions are added:
// the states are to be played by name.
void BuildFrog(Node& node) {
    node.Add<TWRecycler>();
    Node& frog = AddPicture(node, "bbl_frog_open");

    const auto pose = [&frog](bool isOpen, float squash) {
        frog.Get<Sprite>().SetPicture(isOpen ? "bbl_frog_open" : "bbl_frog_close");
        Squash(frog, squash);
    };
    Idle(
        node, 2, [pose](float t) { pose(true, 0.012f * Wave(t)); }, "idleOpen")
        .AddState("idleClose", {.length = 2, .loop = true},
                  OutOfStep(node, [pose](float t) { pose(false, 0.025f * Wave(t)); }))
        .AddState("open", {.length = kChangeTime}, [pose](float t) { pose(t > 0.35f, 0.12f * Wave(t)); })
        .AddState("close", {.length = kChangeTime}, [pose](float t) { pose(t < 0.35f, -0.12f * Wave(t)); });
}

// Two mirrored pictures on hinges; the result turns both by an angle.
auto AddPair(Node& parent, const std::string& picture, Vec3 hinge) {
    // The left picture is flipped through its sprite, which leaves the node's own scale alone, and
    // its hinge is mirrored in x. Turning the nodes by opposite angles then keeps the pair
    // symmetrical: 24 gives 24 on the right and -24 on the left.
    Node& right = AddPicture(parent, picture, hinge);
    Node& left = AddPicture(parent, picture, hinge * Vec3(-1, 1, 1));
    left.Get<Sprite>().SetScale({-1, 1});
    return [&right, &left](float degrees) {
        right.SetLocalRotation(degrees);
        left.SetLocalRotation(-degrees);
    };
}

void BuildWings(Node& node) {
    node.Add<TWRecycler>();
    AddPicture(node, "wing_band");
    const auto flap = AddPair(node, "wing_feathers", {0.35f, -0.04f, -0.01f});
    // At rest the feathers swing gently around 10 degrees; in flight they beat around -15 with a
    // much wider stroke and a cycle of 0.2. The band stays still.
    AddFlight(Idle(node, 1.6f, [flap](float t) { flap(10 + 9 * Wave(t)); }), 0.2f,
              [flap](float t) { flap(-15 + 38 * Wave(t)); });
}

// The creators perch on their bubble's shoulder, so that its colour and mark stay in view.
void BuildBee(Node& node) {
    node.Add<TWRecycler>();
    Node& bee = AddPicture(node, "bee_body");
    bee.SetLocalScale(0.88f);
    Node& wings = AddPicture(bee, "bee_wings", {0.04f, 0.15f, 0.01f});

    // The height is added to the perch at (0.17, 0.22), and z stays as it was. The wings are
    // stretched in y to suggest beating: a beat of 1 gives 1.05 and a beat of 2 gives 1.25.
    const auto pose = [&](float height, float tilt, float beat) {
        bee.SetLocalXY({0.17f, 0.22f + height});
        bee.SetLocalRotation(tilt);
        wings.SetLocalScale({1, 0.85f + 0.2f * beat, 1});
    };
    // The wings beat a whole number of times per cycle, 10 at rest and 5 in flight, so the loop
    // closes without a jerk.
    AddFlight(Idle(node, 1.5f, [pose](float t) { pose(0.035f * Wave(t), 8, Wave(10 * t)); }), 0.3f,
              [pose](float t) { pose(0.1f, 8 + 10 * Wave(t), 2 * Wave(5 * t)); });
}

void BuildLadybird(Node& node) {
    node.Add<TWRecycler>();
    Node& beetle = AddPicture(node, "ladybird_body", {0.2f, 0.2f, 0});
    beetle.SetLocalScale(0.85f);
    const auto open = AddPair(beetle, "ladybird_case", {0, 0.14f, -0.01f});

    // `turn` is added to the 35 degrees at which the beetle sits. The cases are children of the
    // beetle and open relative to it, so they follow its turning.
    const auto pose = [&beetle, open](float turn, float spread) {
        beetle.SetLocalRotation(35 + turn);
        open(spread);
    };
    // At rest the cases open once to 24 degrees, around t = 0.87, and shut again; in flight they
    // stay open and tremble around 50.
    AddFlight(Idle(node, 3, [pose](float t) { pose(10 * Wave(t), Keyed(t, {{0.8f, 0}, {0.87f, 24}, {0.95f, 0}})); }),
              0.12f, [pose](float t) { pose(0, 50 + 14 * Wave(t)); });
}

}  // namespace

// Several names differ from the functions behind them, such as "Ladybug" for BuildLadybird and
// "WingBubble" for BuildWings, so look for a template by its string.
void RegisterCreatureDecorations() {
    Templates::Register("BabyLoverDuck", BuildDuckling);
    Templates::Register("LoverDuck", BuildMotherDuck);
    Templates::Register("PinkSpike", BuildPinkSpike);
    Templates::Register("SleepySpike", BuildSleepySpike);
    Templates::Register("Frog", BuildFrog);
    Templates::Register("WingBubble", BuildWings);
    Templates::Register("Bee", BuildBee);
    Templates::Register("Ladybug", BuildLadybird);
}
