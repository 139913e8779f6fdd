/*
 * Shows a signed number in the colour of its sign and lets it rise: -3 gives "- 3" in red, 0 gives
 * "+ 0" in green.
 */
#include "playscene/hud/RemainPlusMinusHandler.h"

namespace {

constexpr Color kLossColor = Color::Hex(0xff2920);
constexpr Color kGainColor = Color::Hex(0x00ff45);

}  // namespace

void RemainPlusMinusHandler::SetData(int count) {
    text->SetText((count < 0 ? "- " : "+ ") + std::to_string(std::abs(count)));
    text->SetTint(count < 0 ? kLossColor : kGainColor);
    // Comes last because the rise takes over the tint that the label has at this moment.
    DoDataExchange();
}
