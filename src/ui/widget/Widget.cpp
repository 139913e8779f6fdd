#include "ui/widget/Widget.h"

#include <map>

#include "engine/base/Error.h"

namespace {

std::string FullName(const std::type_info& type) {
    return text::Replace(engine::Demangle(type.name()), "::", ".");
}

}  // namespace

Node* Widget::Instantiate(const std::type_info& handlerType) {
    static std::map<std::string, Templates::Builder> resourceCache;
    const std::string name = text::Replace(text::Split(FullName(handlerType), '.').back(), "Handler", "");
    if (!resourceCache.contains(name)) {
        const Templates::Builder* builder = Templates::Find("widgets/" + name);
        if (!builder) {
            Log::Error("Widget.Create : there is no template widgets/" + name);
            return nullptr;
        }
        resourceCache[name] = *builder;
    }
    return &Node::Build(name, nullptr, resourceCache[name]);
}

void Widget::Discard(Node& node, const std::type_info& handlerType) {
    Log::Error("Widget.Create Fail : " + FullName(handlerType));
    node.Destroy();
}
