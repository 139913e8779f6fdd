#include "playscene/hud/RisingLabel.h"

#include "board/score/ScoreRise.h"
#include "services/diagnostics/Debugger.h"

void RisingLabel::Rise(Renderer& face, Color color) {
    hasRisen = true;
    PlayScoreRise(Owner(), face).OnComplete([label = Ref<Node>(Owner()), name = Class().name] {
        Debugger::Assert(label != nullptr, name + "  == null");
        if (label) label->Destroy();
    });
    face.SetTint(color);
}

// One that the pool has only made in advance is switched off too, and must stay.
void RisingLabel::OnDisable() {
    if (hasRisen) Owner().Destroy();
}
