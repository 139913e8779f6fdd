// A loadable set of nodes, as its build function sees it. Nothing in it is active until that function has returned;
// then its components wake root by root, depth first, in the order in which they were added, and all before any starts.
#pragma once

#include <string>

#include "engine/world/Node.h"

namespace engine {

class Stage {
public:
    explicit Stage(int id) : id(id) {}

    Node& AddRoot(std::string name);

private:
    int id;
};

}  // namespace engine
