#pragma once

#include <string>

#include "engine/Vocabulary.h"

// The base of a goal with a reward. Its state is kept in the settings store and only ever rises. A quest registers with
// the QuestManager when it is switched on.
class Quest : public Component {
public:
    enum class STATE { TRACKING, ACHIEVED, REWARDED };

    static constexpr const char* SAVE_KEY_PREFIX = "TW_QUEST_";

    Event<Quest&, STATE> OnChangeState;

    virtual int GroupIndex() const = 0;
    virtual int Index() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    // A wallet item's id.
    virtual std::string RewardItemName() const = 0;
    virtual int RewardCount() const = 0;
    virtual std::string ID() const = 0;
    // Whether the goal is met already when the quest is switched on.
    virtual bool IsAchieved() const { return false; }
    virtual void BeginTracking() = 0;
    virtual void EndTracking() = 0;

    std::string Key() const { return SAVE_KEY_PREFIX + ID(); }
    STATE State() const { return static_cast<STATE>(Settings().GetInt(Key())); }
    // Does nothing unless it is a rise.
    void SetState(STATE value);

protected:
    void OnEnable() override;

private:
    void Store(STATE value) const;
};
