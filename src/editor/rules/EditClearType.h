#pragma once

// The goal that the editor's condition panel sets for a level.
enum class EditClearType { AllBurst = 0, CollectRubberDuck = 1, Spinner = 2 };
