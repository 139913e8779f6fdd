// The controls of the condition panel on the editor's canvas. Each frame, every control that the designer is not
// editing shows the panel's value; an edit is written back when it ends, clamped or ignored when it does not read.
#pragma once

#include "editor/panel/EditLevelConditions.h"
#include "engine/canvas/CanvasField.h"
#include "engine/canvas/CanvasToggle.h"

class EditorPanel : public Component {
public:
    Ref<EditLevelConditions> conditions;
    Ref<engine::CanvasField> levelNumber;
    Ref<engine::CanvasField> author;
    Ref<engine::CanvasField> move;
    Ref<engine::CanvasField> color;
    Ref<engine::CanvasField> starCount;
    Ref<engine::CanvasField> fixedBubble;
    Ref<Label> clearType;
    Ref<engine::CanvasField> rubberDuckCount;
    Ref<engine::CanvasToggle> isSpinner;
    Ref<Label> shape;
    Ref<engine::CanvasField> shapeSize;
    Ref<Label> package;
    // The other level of a swap or copy.
    Ref<engine::CanvasField> otherLevel;

    // Colours as letters (R G B Y P O), other codes as numbers, separated by blanks.
    static std::string ColorsText(const std::vector<BubbleColor>& colors);
    static std::vector<BubbleColor> ReadColors(const std::string& text);
    static std::string NumbersText(const std::vector<int>& numbers);
    static std::vector<int> ReadNumbers(const std::string& text);
    static std::string_view NameOf(EditClearType type);
    static std::string_view NameOf(BOARD_SHAPE shape);
    static std::string_view NameOf(GENERATOR_PACKAGE_NAME package);

    // Connects the fields to the panel's values.
    void Bind();
    void NextClearType();
    void NextShape();
    void NextPackage();
    int OtherLevel() const;
    // Shows the panel's values in every control without focus.
    void Refresh();

protected:
    void OnFrame() override { Refresh(); }
};
