#include "services/online/Share.h"

#include "core/platform/Platform.h"
#include "services/ads/AdsManager.h"

void TWCommon::Share::SendFeedback() {
    Tarnwell::Platform::SetRecoverPoint("support");
    Quentara::AdsManager::Ins->SendMail();
}
