#pragma once

#include <string_view>

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The small number that rises from a popped or dropped bubble (pool template "BubbleScore"). It destroys its node when
// it has faded or is switched off.
class BubbleScoreHandler : public TWRecycler {
public:
    Ref<Label> text;

    // Place the node first: the rise starts from there.
    void SetData(std::string_view message);
    // Fades `format`, with "{0}" standing for the points, out where it is.
    void ShowQuestPoint(int point, std::string_view format, Color color);

protected:
    void OnDisable() override;

private:
    void DoDataExchange();

    Tween seq;
};
