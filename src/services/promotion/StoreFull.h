// The full-screen promotion. It never picks a game by itself, and stays out of sight until it is given a picture.
#pragma once

#include "services/promotion/PromotionView.h"

namespace Quentara {

class StoreFull : public PromotionView {
public:
    // The dark backdrop. It and the first child of `IconView` appear with the picture.
    Ref<Node> imgBlack;

    void IAutoChangeGetMore() override {}
    void ApplyMoregameInfor(std::shared_ptr<engine::Texture> texture) override;

    void OnClick() override;
    void OnClickClose() override;

protected:
    bool IsListLoaded() const override;
    void OnEnable() override;

private:
    void ShowSurround(bool isShown);
};

}  // namespace Quentara
