/*
 * Starts an effect and then waits for its duration, since the fader and the spotlight only launch
 * a tween and return. Without the wait the scene would change before the screen is covered. The
 * interstitial instead yields a single frame.
 */
#include "ui/transition/Transitions.h"

#include "core/platform/Context.h"
#include "services/ads/AdManager.h"
#include "services/diagnostics/Debugger.h"
#include "ui/transition/GUISceneFader.h"
#include "ui/transition/GUISceneSpotlight.h"

Routine FadeTransition::CoTransitionIn(float duration) {
    GUISceneFader::FadeIn(duration);
    co_await Seconds(duration);
}

Routine FadeTransition::CoTransitionOut(float duration) {
    GUISceneFader::FadeOut(duration, 1);
    co_await Seconds(duration);
}

Routine DelayTransition::CoTransitionOut(float duration) {
    if (duration > 0) co_await Seconds(duration);
}

Routine SpotlightTransition::CoTransitionIn(float duration) {
    constexpr float kClosedSeconds = 0.2f;
    // The closed time comes on top of the duration: an opening of 0.5 seconds takes 0.7 in all.
    co_await Seconds(kClosedSeconds);
    GUISceneSpotlight::Hide(duration, Name());
    co_await Seconds(duration);
}

Routine SpotlightTransition::CoTransitionOut(float duration) {
    GUISceneSpotlight::Show(duration, Name());
    co_await Seconds(duration);
}

Routine InterstitialTransition::CoTransitionIn(float /*duration*/) {
    co_await NextFrame();
}

Routine InterstitialTransition::CoTransitionOut(float /*duration*/) {
    Debugger::Log("InterstitialTransition.CoTransitionOut");
    AdManager& ads = *Tarnwell::Context::AdManager;
    // SetCond has to be called before each showing, because the callback empties the name again.
    // The callback also holds `this`, so the transition must outlive the advertisement.
    Debugger::Assert(!sceneName.empty());
    Debugger::Assert(ads.IsPossibleToShowInterstitial(sceneName, isEnter));
    ads.ShowInterstitial(sceneName, isEnter, [this](bool) { sceneName.clear(); });
    co_await NextFrame();
}

void InterstitialTransition::SetCond(std::string sceneName_, bool isEnter_) {
    sceneName = std::move(sceneName_);
    isEnter = isEnter_;
    // From here on this transition runs without the scene lock.
    needLock = false;
}
