/*
 * Keeps the backdrop and the image's first child hidden until a picture arrives, then shows them
 * with it. Clicks go to StoreManager, and closing destroys the whole node.
 */
#include "services/promotion/StoreFull.h"

#include "services/ads/AdsManager.h"
#include "services/promotion/StoreManager.h"

namespace Quentara {

bool StoreFull::IsListLoaded() const {
    return StoreManager::IsFullMoregameLoaded;
}

void StoreFull::OnEnable() {
    ShowSurround(false);
    PromotionView::OnEnable();
}

void StoreFull::ApplyMoregameInfor(std::shared_ptr<engine::Texture> texture) {
    PromotionView::ApplyMoregameInfor(std::move(texture));
    ShowSurround(true);
}

void StoreFull::ShowSurround(bool isShown) {
    imgBlack->SetActive(isShown);
    // The image's node must have a child, or at() throws.
    IconView->Owner().Children().at(0)->SetActive(isShown);
}

void StoreFull::OnClick() {
    StoreManager::Ins->OnClick(*this);
}

void StoreFull::OnClickClose() {
    // Told before the node is destroyed; the handler may be unset.
    if (AdsManager::OnShowMoregamelosed) AdsManager::OnShowMoregamelosed();
    Owner().Destroy();
}

}  // namespace Quentara
