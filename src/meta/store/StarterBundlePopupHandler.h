#pragma once

#include "core/Common.h"
#include "meta/Progress.h"
#include "meta/store/OfferPopupHandler.h"

// Offers the starter bundle. After its first showing it opens only from the map's button.
class StarterBundlePopupHandler : public OfferPopupHandler {
public:
    StarterBundlePopupHandler() : OfferPopupHandler(Common::STATER_PACK) {}

    void OnEnterPopup(const Value& param) override {
        OfferPopupHandler::OnEnterPopup(param);
        if (!std::exchange(Progress::User().showStarterPack, true)) Progress::SaveUser();
    }
};
