#include "board/score/BubbleComboScoreHandler.h"

#include <algorithm>

#include "board/score/ScoreRise.h"
#include "services/diagnostics/Debugger.h"

void BubbleComboScoreHandler::SetData(std::string_view message) {
    text->SetText(message);
    KeepInSight();
    DoDataExchange();
}

// A run of pops along a wall centres the words on the wall. The node stays where the combo was; only the words move
// inwards, by as much as they would stick out at the top of their spring.
void BubbleComboScoreHandler::KeepInSight() {
    constexpr float kLargestScale = 1.2f;
    constexpr float kMargin = 0.15f;

    Node& words = text->Owner();
    words.SetLocalX(0);
    const std::vector<Camera*> cameras = Camera::All();
    const auto camera = std::ranges::find_if(cameras, [this](const Camera* each) { return each->Sees(Owner()); });
    if (camera == cameras.end() || !Owner().Parent()) return;

    const Rect view = (*camera)->WorldView();
    const float scale = Owner().Parent()->WorldScale().x * kLargestScale;
    const Rect block = text->LocalBounds();
    const float left = Owner().Position().x + block.min.x * scale;
    const float right = Owner().Position().x + block.max.x * scale;
    const float room = view.Width() - 2 * kMargin;
    if (scale <= 0 || right - left > room) return;

    float shift = 0;
    if (left < view.min.x + kMargin) shift = view.min.x + kMargin - left;
    if (right > view.max.x - kMargin) shift = view.max.x - kMargin - right;
    words.SetLocalX(shift / scale);
}

void BubbleComboScoreHandler::DoDataExchange() {
    constexpr Vec3 kRise{0, 0.5f, -3};
    PlayScoreRise(Owner(), *text, kRise).OnComplete([self = Ref(this)] {
        Debugger::Assert(self != nullptr, "BubbleComboScoreHandler == null");
        if (self) self->Owner().Destroy();
    });
}
