// What the rotating item and the full-screen promotion share: one game in an image, changed on a timer once the list
// has loaded.
#pragma once

#include <memory>

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/draw/Texture.h"
#include "services/promotion/MoregameInfor.h"

namespace Quentara {

// Shows a texture in an image, at the image's size.
void ShowTexture(engine::CanvasImage& view, std::shared_ptr<engine::Texture> texture);

class PromotionView : public Component {
public:
    // Sizes the image to the picture's pixels.
    bool UseNativeSize = false;
    Ref<engine::CanvasImage> IconView;
    // Never null.
    std::shared_ptr<MoregameInfor> Infor = std::make_shared<MoregameInfor>();
    bool IsLoading = false;
    bool isAutoRandom = false;
    // Seconds between two games.
    float timeRepeat = 10;

    void LoadMoregame();
    // Starts the timer again, or without `isAutoRandom` changes the game once.
    void AutoChangeGetMore();
    virtual void IAutoChangeGetMore() = 0;
    virtual void ApplyMoregameInfor(std::shared_ptr<engine::Texture> texture);

    virtual void OnClick() = 0;
    virtual void OnClickClose() = 0;

protected:
    virtual bool IsListLoaded() const = 0;

    void Describe(ClassTable& table) const override;
    void OnEnable() override;
    void OnStart() override;

private:
    Routine CoChangeWhenLoaded();
    void Repeat();

    bool _isInited = false;
};

}  // namespace Quentara
