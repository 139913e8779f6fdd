#pragma once

#include "engine/Vocabulary.h"

namespace Tarnwell {

// Makes and holds the platform object, a node that lasts for the whole run.
class Module {
public:
    // The template that it is made from.
    static constexpr const char* ModuleCntx = "ModuleContext";

    static void Init();
    // Null, after a failed assertion, until Init() has made it.
    static Node* Holder();

private:
    static inline Ref<Node> _holder;
};

}  // namespace Tarnwell
