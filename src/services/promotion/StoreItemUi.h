// A small promotion that shows one game's video or icon. It marks the game as used for as long as it holds it.
#pragma once

#include "services/promotion/PromotionView.h"
#include "services/promotion/VideoPlayer.h"

namespace Quentara {

class StoreItemUi : public PromotionView {
public:
    Ref<VideoPlayer> videoPlayer;
    std::shared_ptr<engine::Texture> renderTexture;

    void IAutoChangeGetMore() override;
    void ApplyMoregameInfor(std::shared_ptr<engine::Texture> texture) override;
    void ApplyMoregameInfor(const std::string& videoPath);

    void OnClick() override;
    void OnClickClose() override { Owner().SetActive(false); }

protected:
    bool IsListLoaded() const override;
    void OnDestroy() override { Infor->isUsed = false; }
};

}  // namespace Quentara
