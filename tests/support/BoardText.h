// Boards as text: one line a row, one word a cell, "." for an empty one. Blanks only separate; the indent is for the
// eye.
//
//   R G B Y P O      plain bubbles;  RB  two colours;  ?  a random colour
//   duck:R morph:R ghost:R faded:R paint:R +2:R -2:R      bubbles with a colour
//   wood:2 pinata:1                                       with their hits left
//   lego copy spike awake asleep cloud ball fusion carrot bolt bomb rainbow rocket water balloon +1 -1 mom
//   R/honey /rope /frog /shut /leaves /wing /bee /ladybird      covers and creators follow their bubble
#pragma once

#include <string>
#include <string_view>

#include "data/levels/Level.h"

class BubbleGrid;

// The rows in the one form in which boards are compared.
std::string Board(std::initializer_list<std::string_view> rows);
std::string Board(std::convertible_to<std::string_view> auto... rows) {
    return Board({std::string_view(rows)...});
}

namespace BoardText {

// These two throw on a word that they do not know.
Data::Bubble ParseBubble(std::string_view word);
// Replaces the level's three layers, and takes its goal from them: a mom makes a spinner, ducks are to be saved.
void Parse(std::string_view board, Data::Level& level);

std::string Of(const Data::Bubble& bubble);
// In the grid's own cells, which on a spinner board lie four to the right of and below the level's.
std::string Of(const BubbleGrid& grid);

}  // namespace BoardText
