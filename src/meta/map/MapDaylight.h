#pragma once

#include <vector>

#include "engine/Vocabulary.h"
#include "meta/map/MapPage.h"

// Lights the banks to match the sky that the stream mirrors, also while one sky fades into the other.
class MapDaylight : public Component {
public:
    Ref<Sprite> oldSky;
    Ref<Sprite> sky;
    std::vector<Ref<MapPage>> pages;

private:
    static Color LightUnder(const Sprite& background) {
        constexpr Color kDusk = Color::Hex(0xcdcbff);
        return background.PictureName() == "bg_play_1" ? kDusk : Color::White();
    }

    void OnFrame() override {
        const Color light = Lerp(LightUnder(*oldSky), LightUnder(*sky), sky->Alpha());
        if (std::exchange(shownLight, light) == light) return;
        for (MapPage* page : pages) page->SetDaylight(light);
    }

    Color shownLight = Color::White();
};
