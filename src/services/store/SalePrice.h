#pragma once

#include <string>

// The arithmetic behind the struck-out prices of a sale.
namespace SalePrice {

// An amount as a shop would print it: whole below 100, hundreds up to 1000, thousands above. Halves go to even.
int RoundForShow(float amount);

// What is left of a price text without its digits, separators and blanks.
std::string Currency(std::string priceText);

// The price text with its amount replaced, written without separators.
std::string WithAmount(const std::string& priceText, int amount);

}  // namespace SalePrice
