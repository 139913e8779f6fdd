/*
 * Ties one game to its cell: loads the icon through StoreManager and passes taps on to the panel's
 * handler.
 */
#include "services/promotion/StoreHomeCeil.h"

#include "services/promotion/PromotionView.h"
#include "services/promotion/StoreHome.h"
#include "services/promotion/StoreManager.h"

namespace Quentara {

void StoreHomeCeil::Describe(ClassTable& table) const {
    table.Method("OnClickBtn", &StoreHomeCeil::OnClickBtn);
}

void StoreHomeCeil::OnStart() {
    btn->onClick.Subscribe(*this, &StoreHomeCeil::OnClickBtn);
}

void StoreHomeCeil::SetData(std::shared_ptr<MoregameInfor> game) {
    moregameInfor = std::move(game);
    // Captures the image and not the cell, so an icon that arrives after the image has gone is
    // dropped.
    const auto show = [image = imgMoreGame](std::shared_ptr<engine::Texture> icon) {
        if (image) ShowTexture(*image, std::move(icon));
    };
    // The address is also the file id, as in StoreManager::LoadMoregame, so an icon fetched there
    // is found on disk. If the download fails, the placeholder stays.
    StoreManager::Ins->DownloadOrCache(
        moregameInfor->IconLink, moregameInfor->IconLink,
        [show](const std::string& path) { StoreManager::Ins->GetTextureFromLocal(path, show); });
}

void StoreHomeCeil::OnClickBtn() {
    if (StoreHome::onClickMoreGame && moregameInfor) StoreHome::onClickMoreGame(*moregameInfor);
}

}  // namespace Quentara
