// The level editor's condition panel: the conditions of the level being edited, the board-shape choice and the
// generator package choice. Its operations only raise events, and only while somebody listens, which is while the
// editor scene shows. The editor reads and writes the fields directly; the panel's controls (EditorPanel) edit them.
#pragma once

#include <string>
#include <vector>

#include "board/bubble/BubbleColor.h"
#include "editor/rules/EditClearType.h"
#include "editor/rules/GeneratorPackageName.h"
#include "engine/Vocabulary.h"

enum class BOARD_SHAPE { CUSTOM, HEXAGON, TRIANGLE, STAR, CIRCLE, DIAMOND, PARALLELOGRAM, RECTANGLE, MAX_COUNT };

class EditLevelConditions : public Component {
public:
    static inline const std::vector<BubbleColor> kDefaultColors{BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue,
                                                                BubbleColor::Orange};
    static constexpr int kDefaultMove = 40;
    static constexpr int kStarCount = 3;

    int levelNumber = 1;  // 1-based, of the level file being edited.
    std::string author;
    int move = kDefaultMove;
    std::vector<BubbleColor> color = kDefaultColors;
    // The star thresholds. A save that recomputes the first one writes it here too, even when the save is refused.
    std::vector<int> starCount = std::vector<int>(kStarCount, 0);
    std::vector<BubbleColor> fixedBubble;
    EditClearType clearType = EditClearType::AllBurst;
    int rubberDuckCount = 0;
    bool isSpinner = false;
    BOARD_SHAPE shape = BOARD_SHAPE::CUSTOM;
    int shapeSize = 1;
    GENERATOR_PACKAGE_NAME selectGeneratorPackageName = GENERATOR_PACKAGE_NAME::ALL;

    Event<int> OnLevelLoad;
    Event<> OnDeleteLevel;
    Event<int, int> OnChangeLevel;
    Event<> OnNew;
    Event<> OnAdd;
    Event<> OnSaveLevel;
    Event<int, int> OnCopyLevel;  // To, from.
    Event<> OnStarCheck;
    Event<> OnMakeBoard;
    Event<> OnMakeLevelInfo;
    Event<> OnGenerator;
    Event<> OnRandomGenerator;
    Event<> OnGetRandomGeneratorLevel;
    Event<bool> OnSetSpinner;
    Event<> OnChangeClearType;

    void LoadLevel(int index) { Raise(OnLevelLoad, index); }
    void ChangeLevel(int level1, int level2) { Raise(OnChangeLevel, level1, level2); }
    void DeleteLevel() { Raise(OnDeleteLevel); }
    void New() { Raise(OnNew); }
    void Add() { Raise(OnAdd); }
    void SaveLevel() { Raise(OnSaveLevel); }
    void CopyLevel(int toLevelNumber, int fromLevelNumber) { Raise(OnCopyLevel, toLevelNumber, fromLevelNumber); }
    void ChangeClearType() { Raise(OnChangeClearType); }
    void StarCheck() { Raise(OnStarCheck); }
    void MakeBoard() { Raise(OnMakeBoard); }
    void MakeLevelInfo() { Raise(OnMakeLevelInfo); }
    void Generator() { Raise(OnGenerator); }
    void RandomGenerator() { Raise(OnRandomGenerator); }
    void GetRandomGeneratorLevel() { Raise(OnGetRandomGeneratorLevel); }
    // The field follows the switch, whoever listens.
    void SetSpinner(bool spinner) {
        isSpinner = spinner;
        Raise(OnSetSpinner, spinner);
    }

    // The conditions of a new level; the number, author, goal count, spinner switch, shape and package stay.
    void Init();

    // The sizes that the shape builders are meant for; 0 for CUSTOM and anything else.
    static int GetMinShapeSize(BOARD_SHAPE shape);
    static int GetMaxShapeSize(BOARD_SHAPE shape);
    // Chooses a shape and keeps its size within that shape's range.
    void SetShape(BOARD_SHAPE value);
    void SetShapeSize(int size);

protected:
    void Describe(ClassTable& table) const override;

private:
    template <class... Args>
    static void Raise(const Event<Args...>& event, Args... args) {
        if (event.HasListeners()) event.Raise(args...);
    }
};
