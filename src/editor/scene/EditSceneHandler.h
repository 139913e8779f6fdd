// The level editor's scene ("EditScene"): it owns the board and the condition panel, reads and writes the level files
// of the current data set (LevelFolder), validates before it saves, switches the data set and test-plays a level in
// "PlayScene", which comes back here. Level numbers are 1-based file numbers; 0 means no level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/levels/Package.h"
#include "editor/files/LevelFolder.h"
#include "editor/rules/LevelGenerator.h"
#include "ui/scene/SceneHandler.h"

class BubbleHandler;
class EditCtrl;
class EditLevelConditions;

class EditSceneHandler : public SceneHandler {
public:
    // A palette button: the brush's new type, and its colour unless the button keeps it.
    struct PaletteEntry {
        const char* name;
        int t;
        std::optional<int> c;
    };
    static const std::vector<PaletteEntry>& Palette();

    Ref<EditCtrl> editCtrl;
    Ref<EditLevelConditions> conditions;
    // Shows the brush.
    Ref<BubbleHandler> currentBubble;
    Ref<Label> dataSet;
    Ref<Label> levelIndex;
    // Names the brush.
    Ref<Label> brushName;
    // Where the brush's bubble shows, in the scene root's space, and its size.
    Vec3 previewPlace{0};
    float previewScale = 1;
    // Makes and keeps the generated levels, for the life of the handler.
    std::optional<LevelGenerator> generator;
    // Scanned by the star check: the current package, else the first.
    Data::PackagePtr editPackage;
    // Last read from a file or made by a generator; null when the last read found no file.
    Data::LevelPtr level;
    // "MASTER" and the data sets' names.
    std::vector<std::string> dataSetNames;

    // Null while another scene is current.
    static EditSceneHandler* Current();

    void OnEnterScene(const Value& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;

    // The panel's events.
    void OnLevelLoad(int levelNumber);
    void OnDeleteLevel();
    void OnChangeLevel(int levelNumber1, int levelNumber2);
    void OnNew();
    void OnAdd();
    void OnSaveLevel();
    void OnCopyLevel(int toLevel, int fromLevel);
    void OnSetSpinner(bool isSpinner);
    void OnMakeBoard();
    void OnClickStarCheck();
    void OnMakeLevelInfo();
    void OnGenerator();
    void OnRandomGenerator();
    void OnGetRandomGeneratorLevel();

    // The scene's buttons.
    void OnClickPlay();
    void OnClickClear();
    void OnClickLeft();
    void OnClickRight();
    void OnClickDataSet();
    // A palette button by its name ("OnClickRed"); the rubber duck has rules of its own.
    void OnClickPalette(std::string_view name);
    void OnClickRubberDuck();

    void MakeHexagon();
    void MakeTriangle();
    void MakeStar();
    void MakeCircle();
    void MakeDiamond();
    void MakeParallelogram();
    void MakeRectangle();

    // Reads level file n into `level`; false, with `level` null, when there is none or it cannot be used.
    bool LoadFile(int levelNumber);
    void LoadLevel();
    void Init();
    // "new" appends, "add" inserts at the current number, anything else updates the current number.
    bool Save(const std::string& type);
    // The folder's last number, or -1 after an alert when its file count disagrees.
    int GetLastNumber();
    Data::LevelPtr GetLevel() const;

    LevelFolder Folder() const;

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;

private:
    void Subscribe();
    void Reread();
    void MoveTo(int number);
    void ShowBrush();
    void ShowDataSet();
    void Delete();
    void Swap(int a, int b);
    void Copy(int toLevel, int fromLevel);
    bool ShiftUpFrom(int first, int last);
    bool CopyFileOver(int from, int to);
    void AlertMissing(int number);
    void AlertWriteFailure(int number);
    void LeaveForMap();
    void BuildShape(void (EditCtrl::*builder)(int));
    // The recomputed first star score and the checks of an "update" save; false when the level must not be written.
    bool PrepareUpdate(Data::Level& saveLevel);
};
