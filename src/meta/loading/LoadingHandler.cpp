/*
 * Fills the loading bar from one of two sources chosen at the start: its own load of "Play", or
 * the progress of a stage change that is already running.
 */
#include "meta/loading/LoadingHandler.h"

#include "device/BusyIndicator.h"
#include "ui/scene/Scene.h"

namespace {

// Where a load that may not activate stands still.
constexpr float kHeldProgress = 0.9f;

}  // namespace

void LoadingHandler::OnStart() {
    Start(Scene::IsChangingEngineScene() ? CoFollowStageChange() : CoLoad());
}

void LoadingHandler::SetProgress(float progressValue) {
    progress->SetPercent(progressValue);
    LoadingText(static_cast<int>(progressValue) / 10);
}

void LoadingHandler::LoadingText(int i) {
    // At 45 percent i is 4, which gives one dot; from 80 percent there are three.
    const int dots = (i >= 3) + (i >= 5) + (i >= 8);
    loadingText->SetText("Loading" + std::string(dots, '.'));
}

Routine LoadingHandler::CoLoad() {
    device::BusyIndicator::Start();
    asyncOp = Stages::Load("Play");
    asyncOp->mayActivate = false;

    float timer = 0;
    while (!asyncOp->isDone) {
        co_await NextFrame();
        timer += Time::Delta();
        const bool isHeld = asyncOp->progress >= kHeldProgress;
        const float goal = isHeld ? 1 : asyncOp->progress;
        // The timer makes the bar take at least a second: a load held after 0.4 s shows 40
        // percent, and may activate only when the bar is full.
        const float shown = goal * Clamp01(timer);
        SetProgress(shown * 100);
        if (shown < goal) continue;

        if (isHeld) {
            asyncOp->mayActivate = true;
        } else {
            timer = 0;
        }
    }
}

// Between two stages the scene manager does the loading.
Routine LoadingHandler::CoFollowStageChange() {
    while (true) {
        SetProgress(Scene::LoadingProgress() * 100);
        co_await NextFrame();
    }
}
