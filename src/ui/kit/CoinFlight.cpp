/*
 * Sends the coins off a tenth of a second apart along bent paths, then hides them once the last
 * has had time to land. Hiding also kills their tweens, and so does disabling the node.
 */
#include "ui/kit/CoinFlight.h"

#include <ranges>

#include "core/sound/TWSoundHelper.h"

Routine CoinFlight::CoFly(Ref<Node> icon, CoinFlightOptions options) {
    constexpr float kFlightSeconds = 1;
    constexpr float kGapSeconds = 0.1f;
    // A count above the number of coins in the list flies just those that are there.
    for (const Ref<Sprite>& coin : coins | std::views::take(options.count)) {
        const Vec3 start = options.from.value_or(Owner().Position());
        const Vec3 end{Vec2(icon->Position()), options.keepsDepth ? start.z : icon->Position().z};
        // From x = 0 to x = 4 with a bend of 2, the midpoint lies at x = 0 instead of 2.
        const Vec3 middle{(start.x + end.x) / 2 - options.bend, (start.y + end.y) / 2, start.z};

        Node& node = coin->Owner();
        // A coin may still be on its way from an earlier flight, whose tween would compete with
        // the new path.
        Tweens::Kill(node);
        node.SetActive(true);
        node.SetPosition(start);
        node.Tween().Path({middle, end}, kFlightSeconds);
        co_await Seconds(kGapSeconds);
        TWSoundHelper::Play("common_getcoin");
    }
    co_await Seconds(kFlightSeconds);
    Hide();
}

void CoinFlight::Hide() {
    for (const Ref<Sprite>& coin : coins) {
        if (!coin) continue;
        Tweens::Kill(coin->Owner());
        coin->Owner().SetActive(false);
    }
}

void CoinFlight::SetPicture(std::string_view picture) {
    constexpr float kExtent = 1.1f;
    for (const Ref<Sprite>& coin : coins) {
        coin->SetPicture(picture);
        // Brings the longer side to 1.1: a 2 by 1 picture is scaled by 0.55.
        if (coin->CurrentPicture()) coin->SetScale(Vec2(kExtent / std::max(coin->Size().x, coin->Size().y)));
    }
}

void CoinFlight::OnDisable() {
    Hide();
}
