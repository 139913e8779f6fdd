#include "ui/kit/CoinsOnTop.h"

engine::Event<bool>& CoinsOnTop::Changed() {
    static engine::Event<bool> changed;
    return changed;
}

int& CoinsOnTop::ShownCount() {
    static int count = 0;
    return count;
}

void CoinsOnTop::OnEnable() {
    if (ShownCount()++ == 0) Changed().Raise(true);
}

void CoinsOnTop::OnDisable() {
    if (--ShownCount() == 0) Changed().Raise(false);
}
