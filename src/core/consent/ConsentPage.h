#pragma once

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasRect.h"

// What the two framed consent pages share: the studio's own layout has characters above the board, and any other
// company's leaves them out and has a smaller frame.
class ConsentPage : public Component {
public:
    Ref<Node> characters;
    Ref<engine::CanvasRect> outline;
    Ref<engine::CanvasRect> board;
    Ref<engine::CanvasRect> closeButton;

    void Hide() { Owner().SetActive(false); }

protected:
    // In canvas units.
    struct PlainLayout {
        Vec2 outlineSize;
        Vec2 boardSize;
        Vec2 closePosition;
    };

    void ApplyCompanyLayout(const PlainLayout& plain);
    static void OpenLink(const std::string& url);
};
