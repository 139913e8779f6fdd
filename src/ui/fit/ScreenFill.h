// What the stretchers that scale a node's drawing to the view share.
#pragma once

#include "engine/Vocabulary.h"

// Resets the scales of the node and its sprite, then scales the sprite, or else the node, so that the drawing spans the
// camera's view. With `keepsProportions` it overflows on one axis. Does nothing to a node that draws nothing.
void ScaleToView(Node& node, const Camera& camera, bool keepsProportions);

// The screen's size in the camera's native units.
Vec2 NativeScreenSize(const Camera& camera);

// The node's sprite when that is sliced or tiled, and so has dimensions of its own.
Sprite* FindResizableSprite(const Node& node);
