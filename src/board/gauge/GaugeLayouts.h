// Builds the two kinds of gauge for the play screen.
#pragma once

#include "board/gauge/BubbleProgress.h"
#include "board/gauge/ComboProgress.h"

// Fills `node` with a score bar centred on it: 5.6 wide and 0.56 high, with stars 0.96 across, the last on its right
// end.
BubbleProgress& BuildScoreGauge(Node& node);

// Fills `node`, the centre of a round button face of radius 0.8, with a charge gauge. The liquid lies at local z -1.5,
// so the face belongs behind that and the icon in front; the combo text rises from behind the button, at z 3.
ComboProgress& BuildChargeGauge(Node& node, bool hasComboText);
