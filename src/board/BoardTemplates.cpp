/*
 * Builds the nodes for bubbles and score pop-ups, and registers each builder under the name it is
 * asked for by. A builder receives a bare node, adds its components and stores references to them
 * in the handler, which drives them from then on. RegisterBoardTemplates also calls the
 * registration of the decoration and effect groups.
 */
#include "board/BoardTemplates.h"

#include "board/bubble/BubbleHandler.h"
#include "board/score/BubbleComboScoreHandler.h"
#include "board/score/BubbleScoreHandler.h"
#include "board/templates/EffectKit.h"
#include "board/templates/TemplateGroups.h"

namespace {

Sprite& AddHiddenSprite(Node& bubble, const char* name) {
    Node& child = bubble.AddChild(name);
    child.SetActive(false);
    return child.Add<Sprite>();
}

void BuildBubble(Node& node) {
    // Static because the handler stores the address of each style: they must outlive the bubbles,
    // which all share them.
    static const ParticleStyle smoke = EffectKit::Puffs(6, 0.6f, 2, {Color::Hex(0x8d8aa0, 0.8f)});
    static const ParticleStyle vapour = EffectKit::Puffs(9, 0.6f, 3);

    auto& bubble = node.Add<BubbleHandler>();
    bubble.sprite = AddHiddenSprite(node, "sprite");
    bubble.firstHalf = AddHiddenSprite(node, "firstHalf");
    bubble.sprite2 = AddHiddenSprite(node, "sprite2");
    bubble.bubbleIn = AddHiddenSprite(node, "bubbleIn");
    bubble.collider = node.Add<HitCircle>();
    // Off until a record is bound; BubbleHandler::DoDataExchange then enables it on spinner boards
    // only.
    bubble.collider->SetEnabled(false);
    bubble.smokeParticle = &smoke;
    bubble.cloudDeathParticle = &vapour;
}

void BuildScore(Node& node) {
    const LabelStyle style{.fontSize = 4.2f, .outlineColor = Color::Hex(0x33246b), .outline = 0.12f};
    // The right side of an assignment is evaluated first, so the label is on the node before its
    // handler.
    node.Add<BubbleScoreHandler>().text = node.Add<Label>("", style);
}

void BuildComboScore(Node& node) {
    const LabelStyle style{.fontSize = 7.5f,
                           .outlineColor = Color::Hex(0xc2246b),
                           .outline = 0.13f,
                           .shadow = 0.07f,
                           .lineSpacing = 0.95f};
    node.Add<Particles>(EffectKit::Sparkles(12, 9, {EffectKit::kGold, Color::White()}));
    node.Add<BubbleComboScoreHandler>().text = node.AddChild("text", {0, 0, -0.1f}).Add<Label>("", style);
}

}  // namespace

void RegisterBoardTemplates() {
    Templates::Register("Bubble", BuildBubble);
    Templates::Register("BubbleScore", BuildScore);
    Templates::Register("BubbleComboScore", BuildComboScore);
    RegisterBoosterDecorations();
    RegisterCreatureDecorations();
    RegisterPopEffects();
    RegisterCrashEffects();
}
