// The purchase controller's price texts. None fails: each has a text for when the store has no price.
#include <fmt/format.h>

#include "services/store/InappController.h"
#include "services/store/SalePrice.h"

namespace {

bool HasPriceText(const device::ProductListing* product) {
    return product && !product->priceText.empty();
}

// Keeps the layout and currency of the store's own text and changes only the amount.
std::string BeforeSale(const device::ProductListing& product, float salePercent) {
    return SalePrice::WithAmount(product.priceText, InappController::GetFakePriceValue(product.price, salePercent));
}

}  // namespace

// Null while the store is closed, so callers can ask at any time without touching an unset
// m_Controller.
const device::ProductListing* InappController::FindProduct(const std::string& id) const {
    return IsInitialized() ? m_Controller->Find(id) : nullptr;
}

bool InappController::IsAvaiable(const std::string& id) const {
    const device::ProductListing* product = FindProduct(id);
    return product && product->isAvailable;
}

std::string InappController::GetPrice(const std::string& id) const {
    // IsAvaiable has already found the product, so the second lookup is used without a test for
    // null.
    return IsAvaiable(id) ? FindProduct(id)->priceText : "?";
}

std::string InappController::GetPrice(const std::string& id, float defaultPrice) const {
    return IsAvaiable(id) ? FindProduct(id)->priceText : "$" + text::FromFloat(defaultPrice);
}

// Divides by the share that the sale leaves: a real price of 8 at 20 percent off gives 8 / 0.8 =
// 10.
int InappController::GetFakePriceValue(float realPrice, float salePercent) {
    return SalePrice::RoundForShow(realPrice / ((100 - salePercent) / 100));
}

std::string InappController::GetFakePrice(const std::string& id, float salePercent, float defaultPrice) const {
    const device::ProductListing* product = FindProduct(id);
    // Without a price text the default is shown in dollars: 4.99 at 50 percent off is 9.98 and
    // reads "$10".
    if (!HasPriceText(product)) return fmt::format("${}", GetFakePriceValue(defaultPrice, salePercent));
    return BeforeSale(*product, salePercent);
}

// The dots tell the failures apart: one for a closed store, two for an unknown product, three for
// a product without a price text.
std::string InappController::GetFakePrice(const std::string& id, int salePercent) const {
    if (!IsInitialized()) return "?.";
    const device::ProductListing* product = FindProduct(id);
    if (!product) return "?..";
    if (!HasPriceText(product)) return "?...";
    return BeforeSale(*product, static_cast<float>(salePercent));
}

std::string InappController::GetFakePrice_MoreValue(const std::string& id, int morePercent, float defaultPrice) const {
    const auto percent = static_cast<float>(morePercent);
    const device::ProductListing* product = FindProduct(id);
    // The fallback leads with the dollar sign and skips RoundForShow. The store's price is rounded
    // and puts the currency last: 250 percent of "$2.00" reads "5 $".
    if (!HasPriceText(product)) return "$" + text::FromFloat(percent * defaultPrice / 100);
    return fmt::format("{} {}", SalePrice::RoundForShow(product->price * percent / 100),
                       SalePrice::Currency(product->priceText));
}
