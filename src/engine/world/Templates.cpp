/*
 * Maps template names to builder functions and makes nodes from them. Both Make functions go
 * through Instance, which looks the builder up and lets Node::Build run it on the new node.
 */
#include "engine/world/Templates.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

Node* Instance(std::string_view name, Node* parent, bool mayBeActive) {
    const Templates::Builder* build = Templates::Find(name);
    if (!build) {
        Log::Error(fmt::format("There is no template '{}'", name));
        return nullptr;
    }
    return &Node::Build(std::string(name), parent, [&](Node& node) {
        (*build)(node);
        // Switched off inside the build callback, while the node is still inactive, because
        // afterwards its components could already have woken.
        if (!mayBeActive) node.SetActive(false);
    });
}

}  // namespace

void Templates::Register(std::string_view name, Builder build) {
    // The key is lower case and the entry keeps the given spelling. Names that differ only in case
    // share one entry, and the last registration wins.
    World::Get().State().templates[text::Lower(name)] = {std::string(name), std::move(build)};
}

const Templates::Builder* Templates::Find(std::string_view name) {
    const auto& templates = World::Get().State().templates;
    const auto found = templates.find(text::Lower(name));
    // Points into the map's own entry: adding other names leaves it valid, registering this one
    // again changes the builder behind it.
    return found != templates.end() ? &found->second.build : nullptr;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [key, entry] : World::Get().State().templates) names.push_back(entry.name);
    return names;
}

Node* Templates::Make(std::string_view name, Node* parent) {
    return Instance(name, parent, true);
}
Node* Templates::MakeInactive(std::string_view name, Node* parent) {
    return Instance(name, parent, false);
}

}  // namespace engine
