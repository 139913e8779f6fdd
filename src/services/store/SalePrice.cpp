/*
 * Rounds amounts for display and swaps the amount inside a price text, after working out which
 * part of it is currency.
 */
#include "services/store/SalePrice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Text.h"

namespace SalePrice {

int RoundForShow(float amount) {
    if (std::isnan(amount)) return 0;
    double rounded = 0;
    if (amount < 100) {
        // Rounds to cents first, which can decide a half: 2.504 becomes 2.5 and then 2.
        rounded = std::nearbyint(std::nearbyint(amount * 100.0) / 100);
    } else {
        const double step = amount > 1000 ? 1000 : 100;
        // 250 gives 200, as 2.5 goes to the even 2; 1234 gives 1000.
        rounded = std::nearbyint(std::nearbyint(double{amount}) / step) * step;
    }
    // A sale of 100 percent asks for an endless amount.
    return static_cast<int>(
        std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Currency(std::string priceText) {
    std::erase_if(priceText, [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' '; });
    return priceText;
}

std::string WithAmount(const std::string& priceText, int amount) {
    using engine::text::Replace, engine::text::Trim;
    const std::string currency = Currency(priceText);
    // In "$4.99" the currency is "$" and the old amount "4.99", so an amount of 10 gives "$10".
    // Without a currency the whole text is the amount.
    const std::string oldAmount = currency.empty() ? priceText : std::string(Trim(Replace(priceText, currency, "")));
    return oldAmount.empty() ? std::to_string(amount) : Replace(priceText, oldAmount, std::to_string(amount));
}

}  // namespace SalePrice
