// The device's alert dialogs in the look of the game's popups, for the host to hand down when it sets the device up: a
// cream board in the wooden frame under a red ribbon, brown words, a green button for the answer and a blue one for the
// other. The pictures and colours are those of PopupFrame and the kit's buttons.
#pragma once

#include "device/desktop/SheetLook.h"

device::SheetLook AlertLook();
