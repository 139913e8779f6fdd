#pragma once

#include <vector>

#include "engine/Vocabulary.h"

class Kit2dUIScrollPage;

// One page of a page scroller, holding a centred grid of level buttons.
class PackagePage : public Component {
public:
    // Makes the buttons that are missing and lays all of them out, row by row, to the scroller's measures.
    void Reset(const Kit2dUIScrollPage& snapper);
    // Null beyond the last button.
    Node* operator[](int index) const;

    std::vector<Ref<Node>> levels;
    int packageWidth = 0;
    int packageHeight = 0;
};
