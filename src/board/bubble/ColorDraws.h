// Lists of colours, and the random draws that turn one into a colour code.
#pragma once

#include <vector>

namespace ColorDraws {

// Appends the colour unless it is there already, and tells whether it did.
bool AddOnce(std::vector<int>& colors, int color);

// An empty list asserts and gives red.
int One(const std::vector<int>& colors);
// Two different colours; a single one when the list has no more.
int Pair(std::vector<int> colors);
// Never orange, unless there is nothing else.
int Duck(std::vector<int> colors);
// What paint makes of a code: as many colours as before, each avoiding its old one while enough others remain. With
// too few colours in the list the code stays.
int Repaint(int code, std::vector<int> colors);

}  // namespace ColorDraws
