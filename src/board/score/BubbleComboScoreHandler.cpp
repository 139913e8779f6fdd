#include "board/score/BubbleComboScoreHandler.h"

#include "board/score/ScoreRise.h"
#include "services/diagnostics/Debugger.h"

void BubbleComboScoreHandler::SetData(std::string_view message) {
    text->SetText(message);
    DoDataExchange();
}

void BubbleComboScoreHandler::DoDataExchange() {
    constexpr Vec3 kRise{0, 0.5f, -3};
    PlayScoreRise(Owner(), *text, kRise).OnComplete([self = Ref(this)] {
        Debugger::Assert(self != nullptr, "BubbleComboScoreHandler == null");
        if (self) self->Owner().Destroy();
    });
}
