// The driver's view of the screen: the page source, an XML tree of every node that carries something of the UI
// toolkit (sprites, labels, touch items and the canvas classes), and the element search.
#include <fmt/format.h>

#include <pugixml.hpp>

#include <set>
#include <sstream>
#include <typeindex>

#include "automation/elements/Element.h"
#include "automation/elements/ElementId.h"
#include "automation/requests/Commands.h"
#include "engine/base/LoggedText.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasField.h"
#include "engine/canvas/CanvasScrollView.h"
#include "engine/canvas/CanvasToggle.h"
#include "ui/kit/Sticky.h"
#include "ui/touch/Kit2dUIItem.h"

namespace Qorx::Requests {
namespace {

// Written as both class and package of each page element, whatever components the node has.
constexpr const char* kNodeClass = "engine.Node";

// A kind of the UI toolkit, derived kinds included, makes its node part of the page.
bool IsOfToolkit(const Component& component) {
    // A dynamic cast also matches derived classes, which IsExactly does not. A derived button
    // therefore appears on the page but is not marked clickable.
    return dynamic_cast<const Sprite*>(&component) || dynamic_cast<const Label*>(&component) ||
           dynamic_cast<const Kit2dUIItem*>(&component) || dynamic_cast<const engine::Canvas*>(&component) ||
           dynamic_cast<const engine::CanvasButton*>(&component) ||
           dynamic_cast<const engine::CanvasField*>(&component) ||
           dynamic_cast<const engine::CanvasToggle*>(&component) ||
           dynamic_cast<const engine::CanvasToggleGroup*>(&component) ||
           dynamic_cast<const engine::CanvasScrollView*>(&component);
}

// These compare exact kinds: a class derived from a button is not clickable.
bool IsExactly(const Component& component, std::initializer_list<std::type_index> types) {
    // On a reference to a polymorphic object typeid gives the class it was created as, so a base
    // class in the list does not match its derived ones.
    return std::ranges::find(types, std::type_index(typeid(component))) != types.end();
}

// One toolkit component is enough. Whether the node is active is not asked here; PageWriter sees
// to that.
bool IsRelevant(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return IsOfToolkit(*component); });
}

// Labels and sprites alone do not make a node clickable. A toggle is in this list and in the next,
// so it is both clickable and checkable.
bool IsClickable(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return IsExactly(*component, {typeid(Kit2dUIItem), typeid(engine::CanvasButton), typeid(engine::CanvasField),
                                      typeid(engine::CanvasToggle)});
    });
}

bool IsCheckable(const Node& node) {
    return std::ranges::any_of(
        node.Components(), [](const auto& component) { return IsExactly(*component, {typeid(engine::CanvasToggle)}); });
}

// Parentheses and white space become dots.
std::string FormatXMLNodeName(std::string_view name) {
    // "Button (1)" becomes "Button..1.": the space and each parenthesis turn into one dot, so the
    // length stays the same.
    std::string formatted(name);
    for (char& letter : formatted) {
        // The cast matters, because std::isspace is undefined for a negative char, which a byte of
        // a non-ASCII name can be.
        if (letter == '(' || letter == ')' || std::isspace(static_cast<unsigned char>(letter))) letter = '.';
    }
    return formatted;
}

bool IsXmlName(std::string_view name) {
    // Bytes from 0x80 up are accepted unexamined, so names in UTF-8 pass. A digit, hyphen or dot
    // may follow but not lead: "Item.2" passes, "2.Item" does not, nor does an empty name.
    const auto isStart = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; };
    const auto isPart = [&](unsigned char c) { return isStart(c) || std::isdigit(c) || c == '-' || c == '.'; };
    return !name.empty() && isStart(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [&](char c) { return isPart(static_cast<unsigned char>(c)); });
}

// Writes the page in two passes: the constructor marks the nodes that lead to something relevant,
// then CompleteChild writes along those marks. The marks are plain node pointers, so the node tree
// must not change between the passes.
class PageWriter {
public:
    explicit PageWriter(const std::vector<Node*>& roots) {
        for (Node* root : roots) {
            if (root->IsActive()) MarkRelevant(*root);
        }
    }

    void CompleteChild(Node& node, int index, pugi::xml_node parent) {
        // A node without toolkit parts writes no element, and what lies below it moves up to the
        // nearest written ancestor. With a sprite Panel, a plain Holder in it and a sprite Icon in
        // that, Icon is written directly under Panel.
        if (IsRelevant(node)) parent = Write(node, index, parent);
        const std::vector<Node*> children = node.Children();
        // The position counts all children, skipped ones too: the third child has index 2 even if
        // the first two are left out.
        for (int position = 0; position < std::ssize(children); ++position) {
            // Only active nodes are ever marked, so this test also keeps out inactive children and
            // whole branches without anything relevant.
            if (holdsRelevant.contains(children[position])) CompleteChild(*children[position], position, parent);
        }
    }

private:
    // Whether an active node holds something relevant at or below it.
    bool MarkRelevant(Node& node) {
        bool isHeld = IsRelevant(node);
        for (Node* child : node.Children()) {
            // There is no early exit once something is found: each active child has to be visited,
            // or its own subtree would stay unmarked and be missing from the page.
            if (child->IsActive() && MarkRelevant(*child)) isHeld = true;
        }
        if (isHeld) holdsRelevant.insert(&node);
        return isHeld;
    }

    static pugi::xml_node Write(Node& node, int index, pugi::xml_node parent) {
        const std::string name = FormatXMLNodeName(node.Name());
        // Formatting mends only parentheses and white space, so a name such as "A/B" still fails
        // here. The error is thrown before the element is appended, and it ends the whole page
        // source, not just this node.
        if (!IsXmlName(name)) throw engine::Error(fmt::format("'{}' is not a valid XML element name", name));
        const Target transform = Target::TransformOf(node);
        const ScreenRect rect = Element::ConstructScreenRect(transform);
        const Sticky* sticky = node.Find<Sticky>();
        pugi::xml_node element = parent.append_child(name.c_str());
        const auto attribute = [&](const char* key, const std::string& value) {
            element.append_attribute(key).set_value(value.c_str());
        };
        const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
        attribute("class", kNodeClass);
        attribute("package", kNodeClass);
        attribute("isQorx", "true");
        // The original name, with its spaces and parentheses; only the element's tag uses the
        // formatted one.
        attribute("name", node.Name());
        attribute("xpath", Element::ConstructXPath(transform));
        attribute("index", std::to_string(index));
        // Empty for a node without a Sticky, so the attribute is there on each element.
        attribute("resource-id", sticky ? sticky->StickyId() : "");
        attribute("enabled", flag(node.IsActiveSelf()));
        // The nodes that reach this point are all active, so this reads "true" on each of them.
        attribute("displayed", flag(node.IsActive()));
        // The first pair is the position and the second the size, not the opposite corner: a
        // rectangle at 10, 20 that is 100 wide and 50 high gives [10,20][100,50].
        attribute("bounds", fmt::format("[{},{}][{},{}]", static_cast<int>(rect.x), static_cast<int>(rect.y),
                                        static_cast<int>(rect.width), static_cast<int>(rect.height)));
        attribute("clickable", flag(IsClickable(node)));
        attribute("checkable", flag(IsCheckable(node)));
        return element;
    }

    std::set<const Node*> holdsRelevant;
};

std::string CouldNotFind(const std::optional<std::string>& object, const std::string& component) {
    // A missing object part prints as nothing, so the message can end in "on <>".
    return fmt::format("Could not find <{}> on <{}>", component, object.value_or(""));
}

// Nodes in creation order, active or not, that pass the test.
std::vector<Node*> NodesWhere(const std::function<bool(const Node&)>& test) {
    std::vector<Node*> found;
    for (Node* node : World::Get().Nodes(Search::InactiveToo)) {
        if (test(*node)) found.push_back(node);
    }
    return found;
}

// Each element whose node carries the class, as the search by class goes: one entry for each of them.
std::vector<Node*> CarriersOf(const std::string& fullTypeName) {
    std::vector<Node*> found;
    Element::ForEachElement([&](const Target& element) {
        if (Element::Carries(element.Owner(), fullTypeName)) found.push_back(&element.Owner());
        return true;
    });
    return found;
}

}  // namespace

class PageSource : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        pugi::xml_document document;
        pugi::xml_node hierarchy = document.append_child("hierarchy");
        // The list is taken once and serves both passes, so marking and writing see the same roots
        // in the same order.
        const std::vector<Node*> roots = World::Get().Roots();
        PageWriter writer(roots);
        int index = 0;
        for (Node* root : roots) {
            if (root->IsActive()) writer.CompleteChild(*root, index, hierarchy);
            // Inactive roots are counted too, though not written: if the first root is inactive,
            // the second one still has index 1.
            ++index;
        }
        std::ostringstream text;
        // The raw format adds no indentation or line breaks between elements; pugixml still writes
        // its XML declaration in front.
        document.save(text, "", pugi::format_raw);
        return Responses::StringResponse(text.str());
    }
};

class FindElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override { return Flag("multiple") ? ProcessMultiple() : ProcessSingle(); }

private:
    std::optional<JobResponse> ProcessSingle() {
        const std::string selector = TextOr("selector");
        const std::string strategy = TextOr("strategy");
        const std::optional<std::string> object = ElementId::ObjectPart(selector);
        const std::string component = ElementId::ComponentPart(selector);
        Target element;
        // A selector with no object part, or an empty one, searches nothing whatever the strategy,
        // and ends in the error for an element not found.
        if (object && !object->empty()) {
            Node* found = nullptr;
            const auto first = [](const std::vector<Node*>& nodes) { return nodes.empty() ? nullptr : nodes.front(); };
            if (strategy == "name") {
                // This search takes inactive nodes as well, as does the one by tag, whereas
                // "xpath" below looks among active nodes only.
                found = first(NodesWhere([&](const Node& node) { return node.Name() == *object; }));
                if (found) Log::Info(LoggedText(found->Name()));
            } else if (strategy == "id") {
                // Only the owner of the known element is kept. The component part is then looked
                // up on that node, so an id can lead to another component of the same node.
                found = &GetElementById(*object).Owner();
            } else if (strategy == "tag name") {
                found = first(NodesWhere([&](const Node& node) { return node.Tag() == *object; }));
            } else if (strategy == "class name") {
                // The class already says which component is meant, so a component part in the
                // selector is refused and not silently ignored.
                if (ElementId::HasComponentPart(selector)) {
                    throw engine::Error("Find strategy type class name cannot have component part: " + selector);
                }
                found = first(CarriersOf(*object));
                // The node's transform is the answer, not the component of that class. Setting the
                // element here also makes the lookup by component below pass it over.
                if (found) element = Target::TransformOf(*found);
            } else if (strategy == "xpath") {
                found = World::Get().FindNode(*object, Search::ActiveOnly);
            } else {
                throw engine::Error("Find strategy type unsupported: " + strategy);
            }
            if (found && !element.node) element = Element::FindOnNode(*found, component);
        }
        // Two failures meet here: no node matched, or a node matched but the component was not
        // found on it.
        if (!element.node) throw engine::Error(CouldNotFind(object, component));
        const std::string id = ConstructElementId(element);
        // Registered under the id before the answer goes out, so the driver can name the element
        // by that id in its next command.
        RegisterElement(id, element);
        return JobResponse(JobResponse::Record{{"ELEMENT", id}});
    }

    std::optional<JobResponse> ProcessMultiple() {
        const std::string selector = TextOr("selector");
        const std::string strategy = TextOr("strategy");
        // Checked before the strategy, so a component part is refused for each of them.
        if (ElementId::HasComponentPart(selector)) {
            throw engine::Error("FindElement - Multiple strategy does not currently support component selection");
        }
        // A missing object part becomes an empty text and is compared like any other, whereas
        // ProcessSingle does not search for it at all.
        const std::string object = ElementId::ObjectPart(selector).value_or("");
        const std::string component = ElementId::ComponentPart(selector);
        std::vector<Node*> nodes;
        if (strategy == "name") {
            nodes = NodesWhere([&](const Node& node) { return node.Name() == object; });
        } else if (strategy == "tag name") {
            nodes = NodesWhere([&](const Node& node) { return node.Tag() == object; });
        } else if (strategy == "id") {
            throw engine::Error("FindElement - You cannot find multiple of the same id");
        } else if (strategy == "class name") {
            // A node comes up once for each of its elements, so its record can appear more than
            // once in the answer.
            nodes = CarriersOf(object);
        } else if (strategy == "xpath") {
            throw engine::Error("FindElement - Do not currently support xpath");
        } else {
            throw engine::Error("Find strategy type unsupported: " + strategy);
        }
        std::vector<JobResponse::Record> records;
        for (Node* node : nodes) {
            const Target element = Element::FindOnNode(*node, component);
            // A node on which no element is found is left out, and the others are still answered.
            if (element.node) records.push_back({{"ELEMENT", ConstructElementId(element)}});
        }
        // No match gives an empty list, not an error as in ProcessSingle, so the driver can use
        // this form to ask whether something exists.
        return JobResponse(records);
    }
};

}  // namespace Qorx::Requests

void Qorx::AddPageCommands(std::vector<CommandType>& types) {
    using namespace Requests;
    types.push_back(CommandOf<FindElement>("FindElement"));
    types.push_back(CommandOf<PageSource>("PageSource"));
}
