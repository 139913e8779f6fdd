/*
 * Fills the home panel once the list has loaded and plays the chosen game's video. Cells report
 * taps through the static onClickMoreGame, which leads to Play; Play also sets the address that
 * the download button opens. The panel starts hidden and is shown after a delay.
 */
#include "services/promotion/StoreHome.h"

#include "device/Device.h"
#include "services/promotion/PromotionView.h"
#include "services/promotion/StoreHomeCeil.h"
#include "services/promotion/StoreManager.h"

namespace Quentara {
namespace {

constexpr float kShowDelay = 1;

}  // namespace

void StoreHome::Describe(ClassTable& table) const {
    table.Method("Show", &StoreHome::Show)
        .Method("OnClickClose", &StoreHome::OnClickClose)
        .Method("OnClickDownload", &StoreHome::OnClickDownload);
}

void StoreHome::OnStart() {
    content->SetActive(false);
    // Must be set before the cells are made, because SetData plays the first game through it. The
    // handler outlives the panel, so it tests its reference before use.
    onClickMoreGame = [self = Ref<StoreHome>(this)](const MoregameInfor& game) {
        if (self) self->Play(game);
    };
    Start(CoShowWhenLoaded());
}

Routine StoreHome::CoShowWhenLoaded() {
    co_await Until([] { return StoreManager::IsMoregameLoaded; });
    // Without a cell the routine ends here and the panel stays hidden.
    if (!SetData(StoreManager::Ins->MoregameInfors.Moregames)) co_return;
    co_await Seconds(kShowDelay);
    Show();
}

bool StoreHome::SetData(const MoregameList& games) {
    bool hasCell = false;
    for (const auto& game : games) {
        if (game->VideoLink.empty()) continue;
        moreGameTemplate(*parentMoreGame).SetData(game);
        hasCell = true;
        // Starts the list's first game without a tap, provided that it got a cell.
        if (game == games.front() && onClickMoreGame) onClickMoreGame(*game);
    }
    return hasCell;
}

void StoreHome::Play(const MoregameInfor& game) {
    // The sheet must not be able to name a file on this device.
    if (!device::IsWebAddress(game.VideoLink)) return;
    // Changed only after the check above, so the download button keeps to the game whose video is
    // playing.
    urlMoreGame = game.FullLink;
    videoPlayer->url = game.VideoLink;
    // The image shows the player's own texture, into which the video is drawn.
    ShowTexture(*rawImage, videoPlayer->targetTexture);
    videoPlayer->Play();
}

void StoreHome::OnClickClose() {
    content->SetActive(false);
}

void StoreHome::OnClickDownload() {
    device::Device::Get().links->Open(urlMoreGame);
}

}  // namespace Quentara
