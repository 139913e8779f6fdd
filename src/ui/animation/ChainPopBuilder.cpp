/*
 * Collects the touch items under a node, sorts them by height and pops them up from nothing. Init
 * fills and orders the list; AnimateChainPop drops entries whose node is gone, refills an empty
 * list and puts one tween per item into a single sequence. Each tween activates its node if need
 * be and ends in a small wobble.
 */
#include "ui/animation/ChainPopBuilder.h"

#include "ui/touch/Kit2dUIItem.h"

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kPuddingScale = 0.95f;
constexpr float kPuddingSeconds = 0.2f;

}  // namespace

void ChainPopBuilder::Init() {
    GetKit2dUIItem(Owner());
    RemoveItemsByIgnoreList();
    ArrangeItems(IsAscending());
}

void ChainPopBuilder::GetKit2dUIItem(Node& node) {
    // Init may run on a list that is not empty; an item already in it keeps its first rest scale
    // and height.
    const bool isListed = std::ranges::any_of(items, [&](const Item& item) { return item.node == &node; });
    if (node.Find<Kit2dUIItem>() && !isListed) items.push_back({node, node.LocalScale(), node.Position().y});
    for (Node* child : node.Children()) GetKit2dUIItem(*child);
}

void ChainPopBuilder::RemoveItemsByIgnoreList() {
    for (const Node* ignored : ignoreList) {
        if (ignored)
            std::erase_if(items, [&](const Item& item) { return item.node && item.node->Name() == ignored->Name(); });
    }
}

void ChainPopBuilder::ArrangeItems(bool isAscending) {
    std::ranges::sort(items, {}, [=](const Item& item) { return isAscending ? item.height : -item.height; });
}

bool ChainPopBuilder::IsSamePositionWithPrevItem(size_t index) const {
    return index > 0 && items[index].height == items[index - 1].height;
}

Routine ChainPopBuilder::AnimateChainPop() {
    Tweens::Complete(Owner().Name());
    std::erase_if(items, [](const Item& item) { return !item.node; });
    if (items.empty()) {
        co_await Seconds(0.01f);
        Init();
    }
    const Sequence chain(*this);
    chain.Id(Owner().Name());
    // The first item opens row 0. Heights 5, 5 and 3, popped downwards, give rows 0, 0 and 1, so
    // the third item starts 0.03 s after the other two at the default interval.
    float row = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!IsSamePositionWithPrevItem(i)) ++row;
        chain.Insert(delaySecOnStart + popIntervalSec * row, MakeTweener(items[i]));
    }
}

Tween ChainPopBuilder::MakeTweener(const Item& item) {
    Node& node = *item.node;
    Tweens::Complete(node);
    // The tween below runs from zero to the scale that the node has, so the rest scale must be in
    // place first.
    node.SetLocalScale(item.restScale);
    return node.Tween()
        .Scale(Vec3(0), kPopSeconds)
        .From()
        .Ease(Ease::InQuad)
        .OnStart([&node, restScale = item.restScale] {
            if (node.IsActiveSelf()) return;
            // What wakes now takes the scale that it finds for the rest scale.
            node.SetLocalScale(restScale);
            node.SetActive(true);
            node.SetLocalScale(Vec3(0));
        })
        .OnComplete([&node] { AnimateLikePudding(node); });
}

void ChainPopBuilder::AnimateLikePudding(Node& node) {
    node.Tween().Scale(Vec3(kPuddingScale), kPuddingSeconds).From().Ease(Ease::InOutBack);
}
