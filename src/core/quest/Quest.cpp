/*
 * Keeps a quest's state in the settings store, where SetState announces each rise and the
 * switch-on check does not.
 */
#include "core/quest/Quest.h"

#include "core/quest/QuestManager.h"

void Quest::SetState(STATE value) {
    if (value <= State()) return;
    Store(value);
    OnChangeState(*this, value);
}

void Quest::OnEnable() {
    // Stored silently and before Register, so the manager neither begins tracking nor queues a
    // banner.
    if (State() == STATE::TRACKING && IsAchieved()) Store(STATE::ACHIEVED);
    QuestManager::Instance().Register(*this);
}

void Quest::Store(STATE value) const {
    Settings().SetInt(Key(), static_cast<int>(value));
    Settings().Save();
}
