/*
 * Draws colours at random from a list and builds one- or two-colour codes from them. Pair, Duck
 * and Repaint take the list by value, so they can strike out colours without touching the caller's
 * list.
 */
#include "board/bubble/ColorDraws.h"

#include <algorithm>

#include "board/bubble/BubbleColor.h"
#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"

namespace ColorDraws {
namespace {

// Removes every copy of the drawn colour, so the next draw from the same list must differ.
int Take(std::vector<int>& colors) {
    const int color = One(colors);
    std::erase(colors, color);
    return color;
}

}  // namespace

bool AddOnce(std::vector<int>& colors, int color) {
    if (std::ranges::find(colors, color) != colors.end()) return false;
    colors.push_back(color);
    return true;
}

int One(const std::vector<int>& colors) {
    Debugger::Assert(!colors.empty(), "no color to draw from");
    if (colors.empty()) return static_cast<int>(BubbleColor::Red);
    return colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
}

int Pair(std::vector<int> colors) {
    const int first = Take(colors);
    return colors.empty() ? first : ColorCode::Combine(first, One(colors));
}

int Duck(std::vector<int> colors) {
    constexpr int kOrange = static_cast<int>(BubbleColor::Orange);
    // With orange struck out, an empty list means either that orange was the only colour or that
    // none was given; the flag tells them apart.
    const bool hadOrange = std::erase(colors, kOrange) > 0;
    return hadOrange && colors.empty() ? kOrange : One(colors);
}

int Repaint(int code, std::vector<int> colors) {
    const bool isTwoColor = ColorCode::IsTwoColor(code);
    if (colors.size() < (isTwoColor ? 2u : 1u)) return code;

    int second = 0;
    if (isTwoColor) {
        // Three are needed here because one is struck out and both halves must still find a
        // colour.
        if (colors.size() >= 3) std::erase(colors, ColorCode::Second(code));
        second = Take(colors);
    }
    if (colors.size() >= 2) std::erase(colors, ColorCode::First(code));
    const int first = One(colors);
    return isTwoColor ? ColorCode::Combine(first, second) : first;
}

}  // namespace ColorDraws
