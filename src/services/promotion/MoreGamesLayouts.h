// The more-games screens, each a canvas of its own on the given node.
#pragma once

#include "engine/world/Node.h"

namespace Quentara {

void BuildStoreHome(engine::Node& root);
void BuildStoreItemUi(engine::Node& root);
void BuildStoreFull(engine::Node& root);

}  // namespace Quentara
