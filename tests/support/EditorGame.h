// The game started in the level editor, on a copy of the designers' folder, so that its level files may be changed.
// It paints as a designer does, through the pointer and held keys, and reads the board and the files back.
#pragma once

#include <string>
#include <vector>

#include "board/grid/Point.h"
#include "data/levels/Level.h"
#include "editor/board/EditCtrl.h"
#include "editor/panel/EditLevelConditions.h"
#include "editor/scene/EditSceneHandler.h"
#include "support/Puzzle.h"

// A copy of Assets/, with the level folder of the data set tamskA, in which the editor starts, as given.
struct AssetsCopy {
    // Empty keeps the shipped levels; otherwise the files 1.txt.. with these texts.
    explicit AssetsCopy(const std::vector<std::string>& levelTexts = {}, bool keepShipped = true);

    std::filesystem::path LevelFile(int number, const std::string& set = "tamskA") const;
    std::filesystem::path LevelFolder(const std::string& set = "tamskA") const;
    // The copy, in a folder of its own, since the report goes beside it.
    std::filesystem::path Path() const { return folder / "Assets"; }

    TempDir folder;
};

// A Puzzle, so that a test play can be played.
class EditorGame : public AssetsCopy, public Puzzle {
public:
    // On a screen of the given size, in pixels.
    explicit EditorGame(const std::vector<std::string>& levelTexts = {}, bool keepShipped = true, int width = 640,
                        int height = 1136);

    EditSceneHandler& Editor() const;
    EditCtrl& EditBoard() const { return *Editor().editCtrl; }
    EditLevelConditions& Panel() const { return *Editor().conditions; }

    // Where a cell lies on the screen.
    Vec2 CellPoint(Point cell) const;
    // A left press and release on a cell, with keys held for it.
    void Paint(Point cell, const std::vector<Key>& keys = {});
    void Erase(Point cell, const std::vector<Key>& keys = {});
    // Clicks a panel or palette control by name.
    void Click(std::string_view name);
    // The bubble layer as "x,y:t/c" words, row by row.
    std::string Layer(EditCtrl::Layer layer = EditCtrl::Layer::Bubble) const;
    // The alert on top, as "title|message"; empty when none shows.
    std::string AlertText() const;
    void Answer(bool positive);

    // Level file `number` of the data set being edited, read as the editor reads it.
    Data::LevelPtr ReadLevel(int number) const;
    std::vector<int> Numbers() const;

private:
    void Click(Point cell, MouseButton button, const std::vector<Key>& keys);
};

// A small level as the editor writes it: rows of colour letters (R G B Y P O, "." for none) from the top.
std::string LevelText(const std::vector<std::string>& rows, int index = 0, const std::string& author = "test");
