/*
 * Turns a bubble's type code into one of four pictures, then starts the rise. A type without a
 * case of its own gets the minus-one picture.
 */
#include "playscene/hud/PlusMinusHandler.h"

#include "board/bubble/BubbleType.h"

namespace {

const char* PictureOf(BubbleType type) {
    switch (type) {
        case BubbleType::PlusTurn: return "text_plus1";
        case BubbleType::Plus: return "bbl_plus_2";
        case BubbleType::Minus: return "bbl_minus_2";
        default: return "text_minus1";
    }
}

}  // namespace

void PlusMinusHandler::SetData(int type) {
    sprite->SetPicture(PictureOf(TypeFromCode(type)));
    DoDataExchange();
}
