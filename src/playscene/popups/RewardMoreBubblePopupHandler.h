#pragma once

#include "playscene/popups/LevelPopup.h"
#include "ui/kit/VideoOffer.h"

// "RewardMoreBubblePopup": explains the offer of extra moves and plays its video. It answers whether that was watched.
class RewardMoreBubblePopupHandler : public LevelPopup {
public:
    // What analytics call the offer.
    static constexpr const char* kVideoPlace = "3MoreBubble";

    void OnClickWatch() {
        if (!CanAnswer()) return;
        PlayButtonSound();
        VideoOffer::Play(kVideoPlace, *this, [this](bool isRewarded) {
            if (isRewarded) Answer(true);
        });
    }

protected:
    Value Declined() const override { return false; }
    void Describe(ClassTable& table) const override {
        LevelPopup::Describe(table);
        table.Method("OnClickWatch", &RewardMoreBubblePopupHandler::OnClickWatch);
    }
};
