// Object templates by name: functions that fill a new, still inactive node.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/Node.h"

namespace engine {

class Templates {
public:
    using Builder = std::function<void(Node&)>;

    // Names ignore case.
    static void Register(std::string_view name, Builder build);
    // Null when there is none.
    static const Builder* Find(std::string_view name);
    // As they were registered.
    static std::vector<std::string> Names();

    // A new instance named `name`. An unknown name is a logged error and gives null.
    static Node* Make(std::string_view name, Node* parent = nullptr);
    // The same, left switched off, so that nothing in it has woken.
    static Node* MakeInactive(std::string_view name, Node* parent = nullptr);
};

}  // namespace engine
