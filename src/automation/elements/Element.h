// What the agent reads of an element: its path, where it appears on the screen, its states, type names and the
// properties that its class shows to the agent. Main thread only.
//
// Screen rectangles are in the device's pixels with the origin at the top left corner and y growing downwards: x, y,
// width, height. A canvas rectangle is taken as it lies; anything else by its touch box, else what its node draws, else
// its position, projected through the camera that sees it.
#pragma once

#include <functional>
#include <string>

#include "automation/elements/Target.h"

namespace Qorx {

struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class Element {
public:
    // "/root/child/object"; names are not escaped.
    static std::string ConstructXPath(const Target& element);
    static ScreenRect ConstructScreenRect(const Target& element);
    // Inside the screen and active in the hierarchy.
    static bool DetermineDisplayed(const Target& element);
    // A component's own switch; a transform is always enabled.
    static bool GetEnabled(const Target& element);
    // The node is the one that the canvases have selected.
    static bool GetSelected(const Target& element);
    static std::string GetName(const Target& element) { return element.TypeName(); }
    static std::string GetClassName(const Target& element) { return element.FullTypeName(); }

    // A property of the class table of the element's component. Never throws: a failure gives its own text.
    static std::string ReflectProperty(const Target& element, const std::string& name);
    // A getter or a message method of that table, called without arguments; the same rules. A method that returns
    // nothing gives the text of that failure, after it has run.
    static std::string ReflectMethod0(const Target& element, const std::string& name);

    // Every loaded node, active or not, in creation order, with its transform first and then its components.
    static void ForEachElement(const std::function<bool(const Target&)>& visit);
    // Whether the node carries a component of the class with that full name; "engine.Transform" always.
    static bool Carries(const Node& node, std::string_view fullTypeName);
    static Target FindOnNode(Node& node, std::string_view typeName);
};

}  // namespace Qorx
