#pragma once

#include "engine/Vocabulary.h"
#include "ui/mesh/Kit2dProgress.h"

// Loads the stage "Play" behind a progress bar, and lets it take over when the bar is full.
class LoadingHandler : public Component {
public:
    Ref<Kit2dProgress> progress;
    Ref<Label> loadingText;

    // In percent.
    void SetProgress(float progressValue);
    // In tenths of the way.
    void LoadingText(int i);

protected:
    void OnStart() override;

private:
    Routine CoLoad();
    Routine CoFollowStageChange();

    std::shared_ptr<engine::StageLoad> asyncOp;
};
