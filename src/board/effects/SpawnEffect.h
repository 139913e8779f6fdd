#pragma once

#include <string>

#include "board/grid/Coordinate.h"
#include "core/pool/TWPool.h"

// Takes an effect from the pool and stands it at a world position: upright also on a turned board, and at the size of
// the cells.
template <class T>
T& SpawnEffect(const std::string& templateName, Node* parent, Vec3 position) {
    T& effect = *Ref<T>(TWPool::GetItem<T>(templateName, parent));
    Node& node = effect.Owner();
    node.SetPosition(position);
    node.SetRotation(0);
    node.SetLocalScale(Coordinate::sizeX);
    return effect;
}
