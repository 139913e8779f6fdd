#pragma once

// Registers the pool templates of the bubble, its decorations, its effects and the score pop-ups.
void RegisterBoardTemplates();
