/*
 * Shows the game that StoreManager::GetGame assigns, either as a still picture or as a video drawn
 * into renderTexture.
 */
#include "services/promotion/StoreItemUi.h"

#include "services/promotion/StoreManager.h"

namespace Quentara {

bool StoreItemUi::IsListLoaded() const {
    return StoreManager::IsMoregameLoaded;
}

void StoreItemUi::IAutoChangeGetMore() {
    StoreManager::Ins->GetGame(*this);
}

void StoreItemUi::ApplyMoregameInfor(std::shared_ptr<engine::Texture> texture) {
    // Otherwise a video from the previous game would go on playing behind the picture.
    videoPlayer->Stop();
    PromotionView::ApplyMoregameInfor(std::move(texture));
}

void StoreItemUi::ApplyMoregameInfor(const std::string& videoPath) {
    IsLoading = false;
    videoPlayer->url = "file://" + videoPath;
    videoPlayer->targetTexture = renderTexture;
    videoPlayer->Play();
    // Shown directly and not through the base class, so UseNativeSize has no effect on videos.
    ShowTexture(*IconView, renderTexture);
}

void StoreItemUi::OnClick() {
    StoreManager::Ins->OnClick(*this);
}

}  // namespace Quentara
