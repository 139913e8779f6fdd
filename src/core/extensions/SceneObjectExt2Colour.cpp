/*
 * Fades, tints and blinks a node through the one renderer that FindColoredObject picks for it.
 * Each animation first ends what still runs on that renderer, then starts its tween there; without
 * a renderer it warns and returns an empty tween. The recursive fades run the single-node fades
 * side by side in one sequence. Activate and Deactivate do the switching at either end, so a node
 * is shown before it fades in and hidden only after it has faded out.
 */
#include "core/extensions/SceneObjectExt2.h"

namespace TWCommon {
namespace {

Renderer* ColoredOrWarn(Node& go) {
    Renderer* colored = SceneObjectExt2::FindColoredObject(go);
    if (!colored) Log::Warning("SceneObject [" + go.Name() + "] Has no color property");
    return colored;
}

// From transparent to `alpha`, showing the node when it begins.
Tween Appear(Renderer& colored, float alpha, float duration) {
    // Set at once, not by the tween, so the node cannot flash at its old alpha when Activate shows
    // it.
    colored.SetAlpha(0);
    return colored.Tween().Alpha(alpha, duration).OnStart([&go = colored.Owner()] { SceneObjectExt2::Activate(&go); });
}

// One sequence that runs `fade` at once on the node and on everything that is drawn below it.
Tween FadeAll(Node& go, const std::function<Tween(Node&)>& fade) {
    // The sequence bears the node's name as its id, so a second call finishes the first. Nodes of
    // the same name share that id.
    Tweens::Complete(go.Name());
    std::vector<Ref<Node>> nodes{go};
    for (const Renderer* renderer : go.FindAllBelow<Renderer>()) {
        // A node with several renderers must be faded once. Comparing with the last entry is
        // enough while its renderers follow one another in the list.
        if (nodes.back() != &renderer->Owner()) nodes.emplace_back(renderer->Owner());
    }
    const Sequence all(go);
    for (const Ref<Node>& node : nodes) {
        // Nodes without a renderer give an empty tween and are left out.
        if (const Tween tween = fade(*node)) all.Insert(0, tween);
    }
    return all.Id(go.Name());
}

}  // namespace

Renderer* SceneObjectExt2::FindColoredObject(Node& go) {
    if (auto* sprite = go.Find<Sprite>()) return sprite;
    if (auto* label = go.Find<Label>()) return label;
    return go.Find<Renderer>();
}

void SceneObjectExt2::Activate(Node* go) {
    if (!go) return;
    if (Renderer* renderer = FindColoredObject(*go)) renderer->SetEnabled(true);
    go->SetActive(true);
}

void SceneObjectExt2::Deactivate(Node* go, bool deActivate, const Callback& onComplete) {
    if (!go) return;
    if (deActivate) {
        go->SetActive(false);
    } else if (Renderer* renderer = FindColoredObject(*go)) {
        renderer->SetEnabled(false);
    } else {
        Log::Warning("Deactivate On Empty sceneObejct");
    }
    // Runs even when there was nothing to switch off, so a caller waiting for the end still hears
    // of it.
    if (onComplete) onComplete();
}

Tween SceneObjectExt2::FadeIn(Node& go, float duration, float targetAlpha, Callback onComplete) {
    Renderer* colored = ColoredOrWarn(go);
    if (!colored) return {};
    // Must come before Appear: completing an older fade afterwards would overwrite the zero alpha.
    Tweens::Complete(*colored);
    return Appear(*colored, targetAlpha, duration).OnComplete(std::move(onComplete));
}

Tween SceneObjectExt2::FadeOut(Node& go, float duration, bool deActivate, Callback onComplete) {
    Renderer* colored = ColoredOrWarn(go);
    if (!colored) return {};
    Tweens::Complete(*colored);
    return colored->Tween().Alpha(0, duration).OnComplete([&go, deActivate, onComplete] {
        Deactivate(&go, deActivate, onComplete);
    });
}

Tween SceneObjectExt2::ChangeColor(Node& go, float duration, Color targetColor, Callback onComplete) {
    Renderer* colored = ColoredOrWarn(go);
    if (!colored) return {};
    Tweens::Complete(*colored);
    return colored->Tween().Tint(targetColor, duration).OnComplete(std::move(onComplete));
}

Tween SceneObjectExt2::FadeInRecursively(Node& go, float duration, float targetAlpha, Callback onComplete) {
    return FadeAll(go, [&](Node& node) { return FadeIn(node, duration, targetAlpha); })
        .OnComplete(std::move(onComplete));
}

Tween SceneObjectExt2::FadeOutRecursively(Node& go, float duration, bool deActivate, Callback onComplete) {
    // The inner fades get no callback, so onComplete runs once, from the Deactivate of the whole.
    const Tween all = FadeAll(go, [&](Node& node) { return FadeOut(node, duration, deActivate); });
    return all.OnComplete([&go, deActivate, onComplete] { Deactivate(&go, deActivate, onComplete); });
}

Tween SceneObjectExt2::Blink(Node& go, float freq) {
    Renderer* colored = ColoredOrWarn(go);
    if (!colored) return {};
    // An endless loop has no end to complete to, so it is killed. This comes before the frequency
    // check, so that a frequency of 0 stops a blink.
    Tweens::Kill(*colored);
    if (freq <= 0) return {};
    // One loop is half a blink: at 2 a second it lasts 1 / 4 s, and there and back take 1 / 2 s.
    return Appear(*colored, 1, 1 / (2 * freq)).Loops(Tween::kForever, Loop::Yoyo);
}

Tween SceneObjectExt2::Blink2(Node& go, int count, float period, float alphaMax) {
    Renderer* colored = ColoredOrWarn(go);
    if (!colored) return {};
    Tweens::Kill(*colored);
    // A count of 3 with a period of 1 gives six loops of half a second. The even number makes it
    // end transparent.
    return Appear(*colored, alphaMax, period / 2).Loops(2 * count, Loop::Yoyo);
}

bool SceneObjectExt2::StopBlink(Node& go) {
    Renderer* colored = FindColoredObject(go);
    if (!colored) return false;
    Tweens::Kill(*colored);
    // Killing leaves the alpha wherever the blink had got to, so the colour is reset.
    colored->SetTint(Color::White());
    return true;
}

}  // namespace TWCommon
