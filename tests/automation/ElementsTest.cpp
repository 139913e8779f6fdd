#include <gmock/gmock.h>

#include <pugixml.hpp>

#include <set>

#include "AgentGame.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "ui/kit/Sticky.h"
#include "ui/scene/Scene.h"
#include "ui/touch/Kit2dUIItem.h"

namespace {

using testing::HasSubstr;

// Derives from the toolkit's button without being one.
class FancyItem : public Kit2dUIItem {};

// A few nodes of every kind that the page and the searches tell apart.
class ElementsTest : public AgentTest {
protected:
    ElementsTest() {
        Node& probes = Node::Create("agentProbes");
        Node& plain = probes.AddChild("plain");
        plain.AddChild("first");
        plain.AddChild("a (b)").Add<Label>("words");
        plain.AddChild("hidden").Add<Label>("hidden words");
        plain.Child("hidden").SetActive(false);
        button = &AddItem<Kit2dUIItem>(probes, "agentButton");
        AddItem<FancyItem>(probes, "agentFancy");
        probes.AddChild("agentTwin").SetTag("agentTag");
        probes.AddChild("agentTwin");
        probes.Child("agentButton").Add<Qorx::Sticky>().SetUpAtDesignTime();

        Node& canvas = engine::Canvas::Create("agentCanvas");
        box = &engine::CanvasRect::AddPinned(canvas, "agentBox", Align::TopLeft, {10.9f, -20.5f}, {30.5f, 20.9f});
        box->Add<engine::CanvasLabel>("boxed");
        game.Step();
    }

    template <class T>
    T& AddItem(Node& parent, std::string name) {
        Node& node = parent.AddChild(std::move(name));
        node.Add<HitBox>();
        return node.Add<T>();
    }

    Kit2dUIItem* button = nullptr;
    Node* box = nullptr;
};

pugi::xml_node ByPath(const pugi::xml_document& page, const std::string& path) {
    return page.find_node([&](const pugi::xml_node& element) { return element.attribute("xpath").value() == path; });
}

TEST_F(ElementsTest, PageSourceIsWellFormedAndShowsEveryLabelAndButton) {
    pugi::xml_document page;
    const std::string source = Value("PageSource");
    ASSERT_TRUE(page.load_string(source.c_str())) << source.substr(0, 200);
    ASSERT_STREQ(page.document_element().name(), "hierarchy");

    std::set<std::string> paths;
    for (const pugi::xpath_node& element : page.select_nodes("//*[@xpath]")) {
        paths.insert(element.node().attribute("xpath").value());
    }
    int shown = 0;
    for (Node* node : World::Get().Nodes()) {
        if (node->Find<Label>() || node->Find<Kit2dUIItem>()) {
            EXPECT_TRUE(paths.contains(node->Path())) << node->Path();
            ++shown;
        }
    }
    EXPECT_GT(shown, 20);
    EXPECT_FALSE(paths.contains("/agentProbes/plain/hidden"));

    const pugi::xml_node words = ByPath(page, "/agentProbes/plain/a (b)");
    EXPECT_STREQ(words.name(), "a..b.");
    EXPECT_STREQ(words.parent().name(), "hierarchy") << "the nodes above it show nothing";
    EXPECT_STREQ(words.attribute("name").value(), "a (b)");
    EXPECT_STREQ(words.attribute("index").value(), "1");
    EXPECT_STREQ(words.attribute("clickable").value(), "false");

    const pugi::xml_node item = ByPath(page, "/agentProbes/agentButton");
    EXPECT_STREQ(item.attribute("clickable").value(), "true");
    EXPECT_STREQ(item.attribute("resource-id").value(), button->Owner().Get<Qorx::Sticky>().StickyId().c_str());
    EXPECT_STREQ(ByPath(page, "/agentProbes/agentFancy").attribute("clickable").value(), "false");

    const pugi::xml_node boxed = ByPath(page, "/agentCanvas/agentBox");
    EXPECT_STREQ(boxed.attribute("bounds").value(), "[10,20][30,20]");
    EXPECT_STREQ(boxed.parent().name(), "agentCanvas");
    EXPECT_STREQ(boxed.attribute("displayed").value(), "true");
    EXPECT_STREQ(boxed.attribute("class").value(), "engine.Node");

    const pugi::xml_node store =
        page.find_node([](const pugi::xml_node& e) { return e.name() == std::string("btnStore"); });
    EXPECT_STREQ(store.attribute("clickable").value(), "true");
    EXPECT_STREQ(store.attribute("displayed").value(), "true");
}

TEST_F(ElementsTest, FindsElementsByEachStrategy) {
    const std::string twin = Find("name", "agentTwin");
    EXPECT_EQ(twin, std::to_string(World::Get().FindNode("agentTwin")->Id()));
    EXPECT_EQ(Find("name", "agentTwin"), twin);
    EXPECT_EQ(Find("tag name", "agentTag"), twin);
    EXPECT_EQ(Find("id", twin), twin);
    EXPECT_EQ(Find("xpath", "/agentProbes/plain/a (b):Label"),
              std::to_string(World::Get().FindNode("a (b)")->Get<Label>().Id()));
    const std::string sticky = button->Owner().Get<Qorx::Sticky>().StickyId();
    EXPECT_EQ(Find("name", "agentButton:Kit2dUIItem"), sticky + ":Kit2dUIItem");
    EXPECT_EQ(Find("class name", "FancyItem"), std::to_string(World::Get().FindNode("agentFancy")->Id()));
    EXPECT_EQ(Find("id", sticky), sticky + ":Transform");

    const auto many = [&](const std::string& strategy, const std::string& selector) {
        return Ask("FindElement", {{"strategy", strategy}, {"selector", selector}, {"multiple", "true"}});
    };
    EXPECT_EQ(many("name", "agentTwin")["value"].size(), 2u);
    EXPECT_EQ(many("name", "nobodyAtAll")["value"], Json::array());
    EXPECT_EQ(many("class name", "FancyItem")["value"].size(), 3u)
        << "once for each element of the node: transform, box, item";

    const std::vector<std::tuple<std::string, std::string, bool, std::string>> failures{
        {"name", "agentButton:Label", false, "Could not find <Label> on <agentButton>"},
        {"xpath", "/agentProbes/plain/hidden", false, "Could not find <Transform> on </agentProbes/plain/hidden>"},
        {"name", "", false, "Could not find <Transform> on <>"},
        {"class name", "FancyItem:Transform", false,
         "Find strategy type class name cannot have component part: "
         "FancyItem:Transform"},
        {"css", "agentTwin", false, "Find strategy type unsupported: css"},
        {"id", "agentTwin", true, "FindElement - You cannot find multiple of the same id"},
        {"name", "agentTwin:Label", true,
         "FindElement - Multiple strategy does not currently support component "
         "selection"},
        {"xpath", "/agentProbes", true, "FindElement - Do not currently support xpath"},
    };
    for (const auto& [strategy, selector, isMultiple, message] : failures) {
        const Json reply =
            Ask("FindElement", {{"strategy", strategy}, {"selector", selector}, {"multiple", isMultiple}});
        EXPECT_EQ(reply["status"], "13") << selector;
        EXPECT_EQ(reply["value"], message) << selector;
    }
}

TEST_F(ElementsTest, ReadsAndChangesAnElement) {
    const std::string id = Find("name", "agentBox");
    const std::string label = Find("name", "agentBox:CanvasLabel");
    EXPECT_EQ(Value("GetElementLocation", {{"elementId", id}}), R"({"x":"10","y":"20","z":"0"})");
    EXPECT_EQ(Value("GetElementSize", {{"elementId", id}}), R"({"width":"30","height":"20","depth":"0"})");
    const auto attribute = [&](const std::string& element, const std::string& name) {
        return Value("GetElementAttribute", {{"elementId", element}, {"attribute", name}});
    };
    EXPECT_EQ(attribute(id, "displayed"), "true");
    EXPECT_EQ(attribute(label, "className"), "engine.CanvasLabel");
    EXPECT_EQ(attribute(label, "name"), "CanvasLabel");
    EXPECT_EQ(attribute(label, "selected"), "false");
    box->Get<engine::CanvasLabel>().SetEnabled(false);
    box->Get<engine::CanvasRect>().SetOffset(box->Get<engine::CanvasRect>().Offset() - Vec2(11.5f, 0));
    game.Step();
    EXPECT_EQ(attribute(id, "displayed"), "false") << "one pixel past the left edge";
    EXPECT_EQ(attribute(label, "enabled"), "false");
    EXPECT_EQ(attribute(id, "enabled"), "true");
    EXPECT_EQ(Ask("GetElementAttribute", {{"elementId", id}, {"attribute", "colour"}})["value"],
              "Unsupported element request");

    EXPECT_EQ(Value("GetElementText", {{"elementId", id}}), "boxed");
    Value("SetElementText", {{"elementId", id}, {"text", " in"}});
    EXPECT_EQ(box->Get<engine::CanvasLabel>().Text(), "boxed in");
    Value("SetElementText", {{"elementId", id}, {"text", "out"}, {"replace", true}});
    EXPECT_EQ(Value("GetElementText", {{"elementId", id}}), "out");
    Value("ClearElementText", {{"elementId", id}});
    EXPECT_EQ(box->Get<engine::CanvasLabel>().Text(), "");

    const std::string item = Find("name", "agentButton:Kit2dUIItem");
    const auto reflect = [&](const std::string& type, const std::string& name) {
        return Ask("ElementReflection", {{"elementId", item}, {"type", type}, {"name", name}});
    };
    EXPECT_EQ(reflect("property", "IsPressed")["value"], "False");
    EXPECT_EQ(reflect("method0", "IsPressed")["value"], "False");
    const Json missing = reflect("property", "Path");
    EXPECT_EQ(missing["status"], "0") << "a failed reflection is its answer";
    EXPECT_THAT(missing["value"].get<std::string>(), HasSubstr("Kit2dUIItem has no property Path"));
    EXPECT_EQ(reflect("field", "IsPressed")["value"], "Unsupported element request");
    EXPECT_THAT(reflect("property", "SimulateClick")["value"].get<std::string>(), HasSubstr("no property"));

    int clicks = 0;
    button->OnClick.SubscribeStatic([&] { ++clicks; }, this);
    EXPECT_THAT(reflect("method0", "SimulateClick")["value"].get<std::string>(), HasSubstr("gave nothing"));
    EXPECT_EQ(clicks, 1);

    Value("ClickElement", {{"elementId", item}, {"x", 1}, {"y", 2}});
    EXPECT_EQ(clicks, 2);
    button->OnClick.UnsubscribeStatic(this);

    box->Destroy();
    game.Step();
    const Json gone = Ask("GetElementText", {{"elementId", id}});
    EXPECT_EQ(gone["status"], "13");
    EXPECT_EQ(gone["value"], "The element is no longer in the scene");
}

TEST_F(AgentTest, OpensAndClosesScreensOnlyByTheirNames) {
    EXPECT_EQ(Value("OpenPopup", {{"popup", "SettingPopup"}}), "SettingPopup");
    for (const auto& [action, params, message] :
         {std::tuple{"OpenPopup", Json{{"popup", "SettingPopup"}}, "'SettingPopup' popup is open already."},
          {"OpenPopup", Json{{"popup", "Nope"}}, "'Nope' popup not found."},
          {"OpenPopup", Json::object(), "'' popup not found."},
          {"ChangeScene", Json{{"scene", "../../etc/passwd"}}, "'../../etc/passwd' scene not found."},
          {"ChangeScene", Json{{"scene", "LevelScene"}, {"engineScene", "/tmp/x"}}, "'/tmp/x' engine scene not found."},
          // The loading stage has no screens: loaded in place of the game's, it would be left on its loading screen.
          {"ChangeScene", Json{{"scene", "LevelScene"}, {"engineScene", "Loading"}},
           "'LevelScene' scene not found in 'Loading'."},
          {"LoadLevel", Json{{"index", 3}}, "'3' engine scene not found."}}) {
        const Json reply = Ask(action, params);
        EXPECT_EQ(reply["status"], "13") << action << params;
        EXPECT_EQ(reply["value"], message);
    }
    EXPECT_TRUE(game.WaitUntil([] { return !Scene::IsPopupShowing(); }));
    EXPECT_EQ(Value("ClosePopup"), "");
    EXPECT_TRUE(game.WaitUntil([] { return !Scene::CurrentPopup(); }));
    EXPECT_EQ(Value("ClosePopup"), "") << "with none open it closes nothing";

    EXPECT_EQ(Value("ChangeScene", {{"scene", "StorePopup"}}), "");
    EXPECT_TRUE(game.WaitUntil([] { return MapGame::Popup() == "StorePopup" && !Scene::IsPopupShowing(); }));
    EXPECT_EQ(Value("ChangeScene", {{"scene", "PlayScene"}, {"param", {{"isEdit", false}, {"addMoveCount", 0}}}}), "");
    EXPECT_TRUE(game.WaitUntil([] { return Scene::CurrentScene()->Name() == "PlayScene"; }));
    EXPECT_EQ(MapGame::Popup(), "") << "the popup closed first";
}

TEST_F(AgentTest, CallsOnlyTheGamesOwnQueries) {
    EXPECT_EQ(Value("CallStatic", {{"class", "Tarnwell.Wallet"}, {"method", "GetItemCount"}, {"p1", "coin"}}), "500");
    EXPECT_EQ(Value("CallStatic", {{"class", "Scene"}, {"method", "CurrentScene"}}), "LevelScene");
    EXPECT_EQ(Value("CallStatic", {{"class", "Tarnwell.Profile"}, {"method", "IsAdTest"}}), "True");
    game.ExpectLog("[ASSERT]_type_not_found_:_System.IO.File");
    game.ExpectLog("[ASSERT]_method_not_found_:_Save");
    const Json file = Ask("CallStatic", {{"class", "System.IO.File"}, {"method", "Delete"}, {"p1", "settings.db"}});
    EXPECT_EQ(file["status"], "13");
    EXPECT_EQ(file["value"], "type not found : System.IO.File");
    EXPECT_EQ(Ask("CallStatic", {{"class", "Tarnwell.Wallet"}, {"method", "Save"}})["value"],
              "method not found : Save");

    EXPECT_EQ(Json::parse(Value("GetSceneGraph"))["uScenes"][1]["name"], "Play");
    EXPECT_THAT(Json::parse(Value("GetAllShopItems"))["items"].get<std::string>(), testing::EndsWith(","));
    const Json ads = Json::parse(Value("GetAdConfig"));
    EXPECT_TRUE(ads.contains("config") && ads.contains("zoneList")) << ads;
    EXPECT_TRUE(Json::parse(Value("GetPlatformPerformance")).contains("boottime"));
    EXPECT_EQ(Value("CallAdManagerMethod", {{"mname", "dance"}}), R"({"result":"False"})");
    EXPECT_EQ(Value("AdShow", {{"adtype", "hologram"}}), "");
    EXPECT_EQ(Value("SetTestDevice", {{"admob", "x"}}), "");
    EXPECT_EQ(Value("GetInterstitialZones"), "");
}

}  // namespace
