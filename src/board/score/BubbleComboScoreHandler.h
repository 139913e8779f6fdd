#pragma once

#include <string_view>

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The bonus and the word of praise after a combo (pool template "BubbleComboScore"). It destroys its node when it has
// faded. Beside a wall its words shift inwards so that none of them leaves the screen.
class BubbleComboScoreHandler : public TWRecycler {
public:
    Ref<Label> text;

    // Place the node first: the rise starts from there.
    void SetData(std::string_view message);

private:
    // Moves the words, not the node, so that all of them show.
    void KeepInSight();
    void DoDataExchange();
};
