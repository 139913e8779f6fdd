// What fills the pages of a Kit2dUIScrollPage, and with level packages their cells too.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dUIScrollPage;

class IScrollPage {
public:
    virtual ~IScrollPage() = default;
    virtual void OnChangedPage(Kit2dUIScrollPage& scrollPage, Node& page, int pageIndex) = 0;
    virtual void OnUpdatePage(Kit2dUIScrollPage& scrollPage, Node& page, int pageIndex) = 0;
};

class IScrollLevel : public IScrollPage {
public:
    // Sets `enable` to whether the cell is shown.
    virtual void OnUpdateLevel(Kit2dUIScrollPage& scrollPage, Node& level, int pageIndex, int levelIndex,
                               bool& enable) = 0;
};
