// What the app calls to set the interface layer up.
#pragma once

// The iris of the scene transitions, and the message block.
void RegisterUiTemplates();
