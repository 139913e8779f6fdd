/*
 * Switches a built page to another company's plainer frame and opens links through the device.
 */
#include "core/consent/ConsentPage.h"

#include "core/native/DeviceInfo.h"
#include "device/Device.h"

namespace {

constexpr std::string_view kOwnCompany = "tarnwell";

}  // namespace

void ConsentPage::ApplyCompanyLayout(const PlainLayout& plain) {
    // The studio's own layout stays as built. Past this line all four references must be set.
    if (DeviceInfo::Setting("companyName", kOwnCompany) == kOwnCompany) return;
    characters->SetActive(false);
    outline->SetSize(plain.outlineSize);
    board->SetSize(plain.boardSize);
    closeButton->SetOffset(plain.closePosition);
}

void ConsentPage::OpenLink(const std::string& url) {
    device::Device::Get().links->Open(url);
}
