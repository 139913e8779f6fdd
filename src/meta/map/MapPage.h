#pragma once

#include <optional>
#include <vector>

#include "engine/Vocabulary.h"

// One page-tall stretch of the stream with the scenery on its banks. The ground is the same on every page; what stands
// on it follows from the page's number, so a place always looks the same and no two neighbours look alike.
class MapPage : public Component {
public:
    // Fills a new node, whose origin is the page's lower edge.
    static MapPage& Build(Node& node);

    // Moves to that page of the map. Page -1 lies below the first level.
    void Show(int pageNumber);
    // The colour of the light that falls on the banks.
    void SetDaylight(Color light);

private:
    Ref<Sprite> ground;
    std::vector<Ref<Sprite>> scenery;
    std::optional<int> shownPage;
};
