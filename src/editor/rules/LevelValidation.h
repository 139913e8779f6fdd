#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/levels/Level.h"
#include "data/levels/Package.h"
#include "editor/rules/EditClearType.h"
#include "editor/rules/EditorAlert.h"

// The editor's checks of a level before it is written, and of the designer's input that would lead to a bad one. These
// are the editor's own rules, told in the designers' words; the packer applies its stricter ones at build time.
struct LevelValidation {
    bool isValid = true;
    // One alert for each failed rule, in the order in which the rules run; empty when the level is valid.
    std::vector<EditorAlert> alerts;
};

// Checks the level built from the board and the panel, with the panel's goal. Every failed rule adds its alert.
LevelValidation IsValidLevel(const Data::Level& saveLevel, EditClearType clearType);

// The palette's rubber duck: the alert that refuses it, or nothing when the brush may become a duck of its colour.
std::optional<EditorAlert> RefuseRubberDuck(EditClearType clearType, int brushColor);

// The star check over a package: 1-based positions of the levels whose star scores are set but are not three positive
// numbers. A level without star scores is not listed.
std::vector<int> FindBadStarScores(const Data::Package& editPackage);
// Its log line: "NotValid Level : " and each position followed by ", ".
std::string StarCheckLine(const Data::Package& editPackage);
