/*
 * Drives a promotion from being enabled to showing a picture. LoadMoregame waits for the list,
 * then AutoChangeGetMore asks the subclass for a game, once or on a timer. The subclass's choice
 * comes back through ApplyMoregameInfor, which ends the loading state.
 */
#include "services/promotion/PromotionView.h"

#include "engine/canvas/CanvasRect.h"
#include "services/promotion/StoreManager.h"

namespace Quentara {

void ShowTexture(engine::CanvasImage& view, std::shared_ptr<engine::Texture> texture) {
    view.SetPicture(Picture::Of(std::move(texture), Vec2(1)));
    view.SetEnabled(true);
}

void PromotionView::Describe(ClassTable& table) const {
    table.Method("OnClick", &PromotionView::OnClick)
        .Method("OnClickClose", &PromotionView::OnClickClose)
        .Method("LoadMoregame", &PromotionView::LoadMoregame)
        .Property("IsLoading", &PromotionView::IsLoading);
}

void PromotionView::OnEnable() {
    IconView->SetEnabled(false);
    // The first enabling comes before OnStart, which does the first load itself; later ones load
    // from here.
    if (_isInited) LoadMoregame();
}

void PromotionView::OnStart() {
    _isInited = true;
    LoadMoregame();
}

void PromotionView::LoadMoregame() {
    if (StoreManager::Ins && !IsLoading) Restart("wait for list", CoChangeWhenLoaded());
}

Routine PromotionView::CoChangeWhenLoaded() {
    co_await Until([this] { return IsListLoaded(); });
    AutoChangeGetMore();
}

void PromotionView::AutoChangeGetMore() {
    if (!isAutoRandom) return IAutoChangeGetMore();
    // Drops the timer of an earlier load, as two of them would change games twice as often.
    CancelCalls();
    Repeat();
}

void PromotionView::Repeat() {
    // Scheduled before the test, so the timer keeps going while the view is not live and just the
    // change is skipped.
    CallAfter(timeRepeat, [this] { Repeat(); });
    if (IsLive()) IAutoChangeGetMore();
}

void PromotionView::ApplyMoregameInfor(std::shared_ptr<engine::Texture> texture) {
    IsLoading = false;
    // The size has to be read before the texture is moved away below.
    if (UseNativeSize) IconView->Owner().Get<engine::CanvasRect>().SetSize({texture->Width(), texture->Height()});
    ShowTexture(*IconView, std::move(texture));
}

}  // namespace Quentara
