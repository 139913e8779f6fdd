// Makes reusable pieces of screens from the templates under "widgets/": MissionIconHandler from "widgets/MissionIcon".
#pragma once

#include <typeinfo>

#include "engine/Vocabulary.h"

// Marks the handler of such a piece.
class IWidget {
public:
    virtual ~IWidget() = default;
};

class Widget {
public:
    // A new root at the origin; null when there is no such template or it carries no T.
    template <class T>
    static T* Create() {
        Node* node = Instantiate(typeid(T));
        T* handler = node ? node->Find<T>() : nullptr;
        if (node && !handler) Discard(*node, typeid(T));
        return handler;
    }

private:
    static Node* Instantiate(const std::type_info& handlerType);
    static void Discard(Node& node, const std::type_info& handlerType);
};
