/*
 * Builds a small game of bare screens and collects, in one list of text lines, the messages and
 * clicks that reach them. The constructor registers a stage, loads it, enters "One" and empties
 * the list, so a test starts with only the lines it causes itself. Recorder components and item
 * subscriptions both write through Note, and Heard hands the lines over. The list is static, so
 * every Screens object in the process shares it.
 */
#include "Screens.h"

#include "core/platform/PlatformContext.h"
#include "services/Services.h"
#include "services/store/Coffrel.h"
#include "ui/scene/OverlayHandler.h"
#include "ui/scene/PopupHandler.h"
#include "ui/scene/SceneHandler.h"
#include "ui/text/TextMeshEx.h"

namespace {

Lines& Record() {
    static Lines lines;
    return lines;
}

// Registers one handler under each listed name, so a message to the node becomes the line
// "<node>.<method>". An int or string argument is added in brackets: OnEnterPopup sent to "A" with
// 3 gives "A.OnEnterPopup(3)". Other kinds of value leave no trace in the line.
class Recorder : public Component {
    void Describe(ClassTable& table) const override {
        for (const std::string method :
             {"DoDataExchange", "OnEnterScene", "OnDidEnterScene", "OnWillLeaveScene", "OnLeaveScene", "OnEnterPopup",
              "OnDidEnterPopup", "OnWillLeavePopup", "OnLeavePopup", "OnEnterUIOveray", "OnLeaveUIOveray", "OnEscape",
              "OnClick", "OnOrientationChanged", "OnCompleteSwipe"}) {
            table.methods[method] = [method](Component& self, const Value& value) {
                const bool isPlain = value.Is<int>() || value.Is<std::string>();
                Screens::Note(self.Owner().Name() + "." + method + (isPlain ? "(" + value.ToText() + ")" : ""));
                return ClassTable::Result();
            };
        }
    }
};

template <class Handler>
Member BuildMember(Node& root, Vec2 buttonAt) {
    const Member member(root);
    member.Handler<Handler>();
    root.Add<Recorder>();
    // The click goes to the root, where the Recorder notes it, as in "One.OnClick".
    member.Button("btn", root.Name(), buttonAt).Sends(root, "OnClick");
    return member;
}

MemberRoots::Layout Popup(PopupMotion motion) {
    return [motion](Node& root) {
        const PopupFrame frame(root, {.title = root.Name(), .onClose = "OnEscape", .motion = motion});
        frame.Handler<PopupHandler>();
        root.Add<Recorder>();
        frame.Button("btn", "OK", {0, -2}).Sends(root, "OnClick");
    };
}

void BuildStage(Stage& stage, const ScreensSetup& setup) {
    stage.AddRoot("Counting").Add<TextMeshEx>();
    stage.AddRoot("PlatformContext").Add<Tarnwell::PlatformContext>();
    Services::AddLedger(stage.AddRoot("CoffrelContext"));
    if (setup.hasAds) {
        Services::AddAdsManager(stage.AddRoot("AdsManager"));
        Services::AddAdFacade(stage.AddRoot("AdManager"));
    }
    const MemberRoots roots(stage);
    roots.AddScene("One", [&](Node& root) {
        const Member member = BuildMember<SceneHandler>(root, {0, -7});
        member.Background("bg_play_1");
        if (setup.layout) setup.layout(member);
    });
    roots.AddScene("Two", [](Node& root) { BuildMember<SceneHandler>(root, {0, -7}).Background("bg_play_2"); });
    roots.AddOverlay("Hud", [](Node& root) { BuildMember<OverlayHandler>(root, {0, 8.5f}); });
    roots.AddPopup("A", Popup(PopupMotion::Slide));
    roots.AddPopup("B", Popup(PopupMotion::Pop));
    roots.AddPopup("C", Popup(PopupMotion::None));
    roots.AddPopup("D", Popup(PopupMotion::Pop));
}

// Takes the setup by value, so the caller's own copy keeps its boot mode while the base class gets
// Boot::Registered, whatever was asked for.
GameSetup Unloaded(GameSetup setup) {
    setup.boot = Boot::Registered;
    return setup;
}

}  // namespace

Screens::Screens(const ScreensSetup& setup) : Game(Unloaded(setup.game)) {
    // The builder holds its own copy of the setup, because the argument may be a temporary that
    // dies before the registration does.
    Stages::Register("Screens", [setup](Stage& stage) { BuildStage(stage, setup); });
    Stages::Load("Screens");
    Step(3);
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(0.6f);
    Scene::SetEnableAndroidEscapeEvent(true);
    // The first change is made as a paying player, so that no advertisement gets in its way.
    Tarnwell::Store::Coffrel::SetIsRich(true);
    Scene::ChangeTo("One");
    Settle();
    Tarnwell::Store::Coffrel::SetIsRich(setup.isPaid);
    // Drops the lines that entering "One" has produced.
    Heard();
}

Lines Screens::Heard() {
    // Leaves an empty list behind, so a second call in a row returns nothing.
    return std::exchange(Record(), {});
}

void Screens::Note(std::string line) {
    Record().push_back(std::move(line));
}

Scene::CloseCallback Screens::NoteResult(std::string name) {
    return [name](const Value& result) {
        Note(name + " closed with " + (result.IsNothing() ? "nothing" : result.ToText()));
    };
}

void Screens::Listen(Kit2dUIItem& item) {
    // The name is copied into the handlers, so they need no access to the node when they run.
    const std::string name = item.Owner().Name();
    item.OnDown.Subscribe(item, [name] { Note(name + ".down"); });
    item.OnUp.Subscribe(item, [name] { Note(name + ".up"); });
    item.OnClick.Subscribe(item, [name] { Note(name + ".click"); });
    item.OnRelease.Subscribe(item, [name] { Note(name + ".release"); });
}

Node& Screens::Root(const std::string& member) {
    // The search includes inactive nodes, so a popup that is not open can be inspected too.
    return *Ref<Node>(World::Get().FindNode(member, Search::InactiveToo));
}
