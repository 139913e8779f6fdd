#pragma once

#include "core/extensions/ObjectExt.h"
#include "core/toolkit/TypeName.h"
#include "engine/Vocabulary.h"

namespace Tarnwell {

// Makes auxiliary nodes and components.
class SceneObjectExt {
public:
    // A new component on a root that is named after its type and survives stage loads.
    template <class T>
    static T& CreateTemporaryObjectWithComponent() {
        Node& node = Node::Create(FullTypeName<T>());
        node.KeepAcrossStages();
        return node.Add<T>();
    }

    // The same, moved under `thisGO`, whose fate it then shares.
    template <class T>
    static T& CreateTemporaryObjectWithComponent(Node& thisGO) {
        T& component = CreateTemporaryObjectWithComponent<T>();
        component.Owner().SetParent(thisGO);
        return component;
    }

    template <class T>
    static T& GetOrCreateComponent(Node& thisGO) {
        T* component = thisGO.Find<T>();
        return component ? *component : thisGO.Add<T>();
    }

    static Node& CreateObjectWithName(Node& thisGO, const std::string& name) { return thisGO.AddChild(name); }

    static Node& GetOrCreateObjectWithName(Node& thisGO, const std::string& name) {
        Node* child = thisGO.FindChild(name);
        return child ? *child : CreateObjectWithName(thisGO, name);
    }

    template <class T, class Target>
    static std::optional<T> GetPropValue(const Target& target, std::string_view name) {
        return ObjectExt::GetMemberValue<T>(target, name);
    }

    template <class T, class Target>
    static void SetPropValue(Target& target, std::string_view name, const T& val) {
        ObjectExt::SetMemberValue(target, name, val);
    }
};

}  // namespace Tarnwell
