#pragma once

#include "engine/Vocabulary.h"

// How points appear over the board: `node` springs up to size, then rises by `rise` in the world while `picture` fades.
// It takes 0.6 s.
Sequence PlayScoreRise(Node& node, Renderer& picture, Vec3 rise = {0, 0.5f, 0});
