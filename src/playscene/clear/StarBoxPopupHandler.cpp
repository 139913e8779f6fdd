/*
 * On entry, sets a label and a bar from the star total less the stored count.
 */
#include "playscene/clear/StarBoxPopupHandler.h"

#include "core/Common.h"
#include "data/DataContainer.h"
#include "meta/Progress.h"
#include "ui/mesh/Kit2dProgress.h"

void StarBoxPopupHandler::OnEnterPopup(const Value& param) {
    constexpr int kStarsPerBox = Common::STAR_COLLECT_COUNT;
    LevelPopup::OnEnterPopup(param);
    const int stars = Root::Data()->StarCount() - Progress::User().useStarCount;
    starText->SetText(text::Grouped(stars) + "/" + std::to_string(kStarsPerBox));
    // The bar shows the remainder: with 20 to a box, 23 stars would fill 15 percent.
    starProgress->SetPercent(100.0f * (stars % kStarsPerBox) / kStarsPerBox);
}
