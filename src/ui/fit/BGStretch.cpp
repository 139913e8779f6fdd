/*
 * Leaves the work to ScaleToView, which resets the old scale first, so repeated calls do not
 * compound.
 */
#include "ui/fit/BGStretch.h"

#include "ui/fit/ScreenFill.h"

void BGStretch::StretchScale() {
    ScaleToView(Owner(), *cam, rateMaintain);
}
