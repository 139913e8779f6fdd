// Which sprite shows which bubble. A type, colour or hit count without a picture asserts and gives the placeholder.
#pragma once

#include <string_view>

#include "board/bubble/BubbleType.h"

namespace BubblePictures {

// The "any colour" bubble.
inline constexpr std::string_view kPlaceholder = "bubble_6";

// For the types that have one picture whatever their colour code.
std::string_view OfType(BubbleType type);

// These three also take ColorCode::kAny.
std::string_view Colored(int color);
std::string_view Ghost(int color);
std::string_view Duck(int color);

// The two layers of a two-colour bubble.
std::string_view FirstHalf(int color);
std::string_view SecondHalf(int color);

std::string_view Wood(int hitsLeft);
std::string_view Pinata(int hitsLeft);

}  // namespace BubblePictures
