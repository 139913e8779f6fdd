/*
 * Joins the editing board, the settings panel and the numbered level files of the current data
 * set. LoadFile reads a file into the level member and LoadLevel spreads it over board and panel;
 * in the other direction GetLevel gathers both into a new level, which Save numbers and writes.
 * The panel's events are bound on entering the scene and released on leaving. Its level number
 * decides which file is meant, and most operations that change files end in Reread, so that the
 * screen shows what is on disk.
 */
#include "editor/scene/EditSceneHandler.h"

#include <fmt/format.h>

#include "board/bubble/BubbleHandler.h"
#include "core/director/Director.h"
#include "core/platform/Context.h"
#include "core/pool/TWPool.h"
#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "device/Device.h"
#include "editor/board/EditCtrl.h"
#include "editor/panel/EditLevelConditions.h"
#include "editor/scene/EditorAlerts.h"
#include "services/ads/AdManager.h"
#include "services/store/Coffrel.h"
#include "ui/scene/Scene.h"

namespace {

constexpr const char* kYes = "네";
constexpr const char* kNo = "아니요";
constexpr const char* kWarning = "경고";
constexpr const char* kError = "error";

// The panel keeps colours as enum values and the level data keeps them as numbers; this and Colors
// convert each way, keeping order and repeats. Neither checks the range.
std::vector<int> Codes(const std::vector<BubbleColor>& colors) {
    std::vector<int> codes;
    for (const BubbleColor color : colors) codes.push_back(static_cast<int>(color));
    return codes;
}

std::vector<BubbleColor> Colors(const std::vector<int>& codes) {
    std::vector<BubbleColor> colors;
    for (const int code : codes) colors.push_back(static_cast<BubbleColor>(code));
    return colors;
}

}  // namespace

EditSceneHandler* EditSceneHandler::Current() {
    Node* scene = Scene::CurrentScene();
    return scene ? scene->Find<EditSceneHandler>() : nullptr;
}

void EditSceneHandler::OnWake() {
    // One place more than the loader's list: the first is kept for the master set. The names are
    // filled in when the scene is entered.
    dataSetNames.assign(DataSetLoader::dataSetNames.size() + 1, {});
    generator.emplace(device::Device::Get().launch.assetsDir);
}

// Built anew on each call, because OnClickDataSet changes the postfix while the scene is open; a
// stored folder would go on pointing at the former data set.
LevelFolder EditSceneHandler::Folder() const {
    return LevelFolder(LevelFolder::Of(device::Device::Get().launch.assetsDir, Root::GetPostfix()));
}

void EditSceneHandler::OnEnterScene(const Value& /*param*/) {
    // The banner would cover the palette.
    Tarnwell::Context::AdManager->HideBanner();
    // Popups, such as the offer that follows a test play's interstitials, show whole beside the panel.
    if (editCtrl->boardArea) Scene::SetPopupArea(editCtrl->boardArea());
    Subscribe();
    editCtrl->Init();
    // Uses the level number that the panel holds at this point, after the board has been set up.
    Reread();
    ShowDataSet();
    // The master set comes first, so stepping on from the last data set wraps round to it.
    dataSetNames[0] = DataSetLoader::kMasterName;
    for (std::size_t i = 0; i < DataSetLoader::dataSetNames.size(); ++i) {
        dataSetNames[i + 1] = DataSetLoader::dataSetNames[i];
    }
    const auto root = Root::Data();
    // Prefers the package in play, then the first package of the data set; without data or
    // packages it is null.
    editPackage = root && root->currentPackage      ? root->currentPackage
                  : root && !root->packages.empty() ? root->packages.front()
                                                    : nullptr;
}

// Every line here has its counterpart in OnLeaveScene; a new event needs both.
void EditSceneHandler::Subscribe() {
    EditLevelConditions& panel = *conditions;
    panel.OnLevelLoad.Subscribe(*this, &EditSceneHandler::OnLevelLoad);
    panel.OnDeleteLevel.Subscribe(*this, &EditSceneHandler::OnDeleteLevel);
    panel.OnChangeLevel.Subscribe(*this, &EditSceneHandler::OnChangeLevel);
    panel.OnNew.Subscribe(*this, &EditSceneHandler::OnNew);
    panel.OnAdd.Subscribe(*this, &EditSceneHandler::OnAdd);
    panel.OnSaveLevel.Subscribe(*this, &EditSceneHandler::OnSaveLevel);
    panel.OnCopyLevel.Subscribe(*this, &EditSceneHandler::OnCopyLevel);
    panel.OnStarCheck.Subscribe(*this, &EditSceneHandler::OnClickStarCheck);
    panel.OnSetSpinner.Subscribe(*this, &EditSceneHandler::OnSetSpinner);
    panel.OnMakeBoard.Subscribe(*this, &EditSceneHandler::OnMakeBoard);
    panel.OnMakeLevelInfo.Subscribe(*this, &EditSceneHandler::OnMakeLevelInfo);
    panel.OnGenerator.Subscribe(*this, &EditSceneHandler::OnGenerator);
    panel.OnRandomGenerator.Subscribe(*this, &EditSceneHandler::OnRandomGenerator);
    panel.OnGetRandomGeneratorLevel.Subscribe(*this, &EditSceneHandler::OnGetRandomGeneratorLevel);
}

// Undoes OnEnterScene. The panel's events are released before the board is deleted, so none of
// them can reach a handler that would use it.
void EditSceneHandler::OnLeaveScene() {
    EditLevelConditions& panel = *conditions;
    panel.OnLevelLoad.Unsubscribe(*this);
    panel.OnDeleteLevel.Unsubscribe(*this);
    panel.OnChangeLevel.Unsubscribe(*this);
    panel.OnNew.Unsubscribe(*this);
    panel.OnAdd.Unsubscribe(*this);
    panel.OnSaveLevel.Unsubscribe(*this);
    panel.OnCopyLevel.Unsubscribe(*this);
    panel.OnStarCheck.Unsubscribe(*this);
    panel.OnSetSpinner.Unsubscribe(*this);
    panel.OnMakeBoard.Unsubscribe(*this);
    panel.OnMakeLevelInfo.Unsubscribe(*this);
    panel.OnGenerator.Unsubscribe(*this);
    panel.OnRandomGenerator.Unsubscribe(*this);
    panel.OnGetRandomGeneratorLevel.Unsubscribe(*this);
    editCtrl->Delete();
    Scene::SetPopupArea({});
    // Play counts every bubble out of the pool as its own.
    if (currentBubble) TWPool::Abandon(currentBubble->Owner());
    // A later ShowBrush tests this pointer, and must take a new bubble instead of touching the
    // abandoned one.
    currentBubble = nullptr;
}

void EditSceneHandler::OnEscape() {
    // The answer comes later, when this handler may be gone, so the callback holds a Ref and tests
    // it before use.
    EditorAlerts::Confirm(kWarning, "정말로 나가겠습니까?", kYes, kNo, [self = Ref(*this)] {
        if (self) self->LeaveForMap();
    });
}

// The map plays the device's data set merged over MASTER, as at start-up, and chooses its own level.
void EditSceneHandler::LeaveForMap() {
    DataSetLoader::Load();
    Director::InitLevelNumber();
    // Asked for after Load, so that the package and level are cleared on the data now in force.
    if (const auto root = Root::Data()) {
        root->currentPackage = nullptr;
        root->currentLevel = nullptr;
    }
    // The banner was hidden on entering the scene; it comes back unless IsRich holds.
    if (!Tarnwell::Store::Coffrel::IsRich()) Tarnwell::Context::AdManager->ShowBanner();
    Scene::ChangeTo("LevelScene");
}

void EditSceneHandler::ShowDataSet() {
    if (dataSet) dataSet->SetText("DataSet : " + Root::GetPostfix());
}

void EditSceneHandler::ShowBrush() {
    const Data::Bubble& brush = editCtrl->currentBubble;
    // The preview is taken from the pool once, on first use, and afterwards only gets new data.
    // Without a pool item the method ends here and leaves the label as it was, so a later call can
    // try again.
    if (!currentBubble) {
        currentBubble = TWPool::GetItem<BubbleHandler>("Bubble", &Owner());
        if (!currentBubble) return;
        currentBubble->Owner().SetName("currentBubble");
        currentBubble->Owner().SetLocalPosition(previewPlace);
        currentBubble->Owner().SetLocalScale(previewScale);
    }
    currentBubble->SetData(brush, BubbleState::Stay);
    const std::string_view type = ToString(TypeFromCode(brush.t));
    if (brushName) brushName->SetText(fmt::format("Brush: {} ({}), colour {}", type, brush.t, brush.c));
}

// Reading.

bool EditSceneHandler::LoadFile(int levelNumber) {
    // With 0 in the panel no file is read: the level already held stays, and the answer says
    // whether there is one. The test looks at the panel's number, not at the argument, so a caller
    // must set the panel first, as MoveTo does.
    if (conditions->levelNumber == 0) return level != nullptr;
    const LevelFolder folder = Folder();
    LevelFolder::Reading reading = folder.Read(levelNumber);
    // Replaced before the fault is known, so a failed read does not keep the former level. A
    // caller that wants it back must save it beforehand.
    level = reading.level;
    switch (reading.fault) {
        case LevelFolder::Fault::None:
            // The label changes only on success, so it goes on naming the last level that was
            // really read.
            if (levelIndex) levelIndex->SetText(std::to_string(levelNumber));
            return true;
        case LevelFolder::Fault::Malformed:
            EditorAlerts::Error(kError,
                                folder.NameOf(levelNumber) + ".txt 파일을 읽을 수 없습니다. (" + reading.detail + ")");
            break;
        case LevelFolder::Fault::OffBoard:
            EditorAlerts::Error(
                kError, folder.NameOf(levelNumber) + ".txt 파일의 " + reading.detail + " 칸이 보드 밖에 있습니다.");
            break;
        // A missing file gives false without an alert.
        case LevelFolder::Fault::Missing: break;
    }
    return false;
}

void EditSceneHandler::LoadLevel() {
    // Without a level, board and panel keep what they show.
    if (!level) return;
    editCtrl->Init();
    editCtrl->LevelLoad(*level);

    EditLevelConditions& panel = *conditions;
    const Data::BoardCondition& condition = level->boardCondition;
    panel.isSpinner = level->isSpinner;
    panel.author = level->author;
    panel.move = condition.moveCount;
    panel.color = Colors(condition.color);
    // The goal is not stored as such but worked out from the level: the spinner flag wins, then a
    // duck count above 0, and anything else is AllBurst. GetLevel writes the same fields back, so
    // the two must change together.
    panel.clearType = level->isSpinner             ? EditClearType::Spinner
                      : level->rubberDuckCount > 0 ? EditClearType::CollectRubberDuck
                                                   : EditClearType::AllBurst;
    // The panel shows 0 ducks for the other goals: a spinner level with a count of 2 in its file
    // still gives 0 here.
    panel.rubberDuckCount = panel.clearType == EditClearType::CollectRubberDuck ? level->rubberDuckCount : 0;
    panel.fixedBubble = Colors(condition.startColor);
    panel.starCount = condition.starScore;
    ShowBrush();
}

void EditSceneHandler::Reread() {
    LoadFile(conditions->levelNumber);
    // Runs whatever LoadFile answered; it does its own test for a level.
    LoadLevel();
}

// Empties board and panel for a fresh level. Save("add") reads the panel's level number after
// this, so it depends on the number surviving the panel's Init.
void EditSceneHandler::Init() {
    editCtrl->Init();
    conditions->Init();
}

// The reverse of LoadLevel: makes a separate level from the panel's settings and the board's three
// lists, leaving the level member alone. Number and index are not filled in here; Save sets them
// once the target is known.
Data::LevelPtr EditSceneHandler::GetLevel() const {
    const EditLevelConditions& panel = *conditions;
    auto built = std::make_shared<Data::Level>();
    built->author = panel.author;
    built->isSpinner = panel.isSpinner;
    built->boardCondition.moveCount = panel.move;
    // Written as 0 for the other goals, because LoadLevel takes a count above 0 on a level without
    // spinner to mean the duck goal.
    built->rubberDuckCount = panel.clearType == EditClearType::CollectRubberDuck ? panel.rubberDuckCount : 0;
    built->boardCondition.color = Codes(panel.color);
    built->boardCondition.startColor = Codes(panel.fixedBubble);
    built->boardCondition.starScore = panel.starCount;
    built->bubbles = editCtrl->GetBubbles();
    built->covers = editCtrl->GetCovers();
    built->creators = editCtrl->GetCreators();
    return built;
}

// Writing.

int EditSceneHandler::GetLastNumber() {
    const LevelFolder folder = Folder();
    const int last = folder.HighestNumber();
    // The files must run from 1 without a gap for shifting to work. Files 1, 2 and 4 make a count
    // of 3 against a highest number of 4, which raises the alert and gives -1; callers must stop
    // on -1.
    if (folder.CountTextFiles() == last) return last;
    EditorAlerts::Error(kError, "경로 (" + folder.Text() + ")에 파일 개수와 마지막 레벨이 일치하지 않습니다.");
    return -1;
}

void EditSceneHandler::AlertMissing(int number) {
    EditorAlerts::Error(kError, Folder().NameOf(number) + ".txt 파일이 존재하지 않습니다.");
}

void EditSceneHandler::AlertWriteFailure(int number) {
    Log::Error("EditSceneHandler cannot write " + Folder().FileOf(number).string());
    EditorAlerts::Error(kError, Folder().NameOf(number) + ".txt 파일을 쓸 수 없습니다.");
}

bool EditSceneHandler::CopyFileOver(int from, int to) {
    const LevelFolder folder = Folder();
    if (!folder.CopyOver(from, to)) {
        AlertWriteFailure(to);
        return false;
    }
    return true;
}

// From the last file down, so that a file is always copied before it is overwritten.
bool EditSceneHandler::ShiftUpFrom(int first, int last) {
    const LevelFolder folder = Folder();
    // With first 3 and last 5 the copies are 5 to 6, 4 to 5 and 3 to 4. File 3 then still holds
    // its old level, which Save overwrites. A failed copy ends the loop and leaves the files moved
    // so far in their new places.
    for (int i = last; i >= first; --i) {
        if (!folder.CopyOver(i, i + 1, i + 1)) {
            AlertWriteFailure(i + 1);
            return false;
        }
    }
    return true;
}

// Writes board and panel to a file chosen by type: "new" goes after the last file, "add" takes the
// current number after moving that file and the later ones up, and any other word updates the
// current file if PrepareUpdate agrees. False means that the level was not written.
bool EditSceneHandler::Save(const std::string& type) {
    // Taken before any file moves or the panel's number changes, so it holds what the designer had
    // at the call.
    const Data::LevelPtr saveLevel = GetLevel();
    EditLevelConditions& panel = *conditions;
    if (type == "new") {
        const int last = GetLastNumber();
        if (last == -1) return false;
        // The panel moves to the new number, so the write below and the caller's Reread both use
        // the new file.
        panel.levelNumber = last + 1;
    } else if (type == "add") {
        const int last = GetLastNumber();
        if (last == -1 || !ShiftUpFrom(panel.levelNumber, last)) return false;
    } else if (!PrepareUpdate(*saveLevel)) {
        return false;
    }
    // num counts from 0 and index from 1: level 12 gets num 11 and index 12.
    saveLevel->num = panel.levelNumber - 1;
    saveLevel->index = panel.levelNumber;
    if (!Folder().Write(panel.levelNumber, *saveLevel)) {
        AlertWriteFailure(panel.levelNumber);
        return false;
    }
    return true;
}

void EditSceneHandler::OnLevelLoad(int /*levelNumber*/) {
    Reread();
}

void EditSceneHandler::OnNew() {
    if (conditions->levelNumber <= 0) return;
    // Emptied before saving, since Save collects whatever board and panel show; otherwise the new
    // file would be a copy of the current level.
    Init();
    if (Save("new")) Reread();
}

void EditSceneHandler::OnAdd() {
    if (conditions->levelNumber <= 0) return;
    // Emptied first for the same reason as in OnNew. The level that had this number moves up by
    // one, and the empty one takes its place.
    Init();
    if (Save("add")) Reread();
}

void EditSceneHandler::OnSaveLevel() {
    if (conditions->levelNumber <= 0) return;
    if (Save("update")) Reread();
}

void EditSceneHandler::OnDeleteLevel() {
    EditorAlerts::Confirm(kWarning, "Level을 Delete 하시겠습니까?", kYes, kNo, [self = Ref(*this)] {
        if (!self) return;
        self->Delete();
        // The panel's number stays, so after deleting 3 the editor shows the former level 4.
        self->Reread();
    });
}

// Each file moves down by one before the last is removed, so an interruption leaves a level twice, never missing.
void EditSceneHandler::Delete() {
    const int last = GetLastNumber();
    const int number = conditions->levelNumber;
    // Stops when the numbering has gaps or when the panel's number has no file in the run from 1
    // to last.
    if (last == -1 || number < 1 || number > last) return;
    // With five files, deleting 3 copies 4 to 3 and 5 to 4, then removes file 5. A failed copy
    // returns before the removal, so the last file is not lost.
    for (int i = number; i < last; ++i) {
        if (!CopyFileOver(i + 1, i)) return;
    }
    if (!Folder().Remove(last)) AlertWriteFailure(last);
}

void EditSceneHandler::OnChangeLevel(int levelNumber1, int levelNumber2) {
    Swap(levelNumber1, levelNumber2);
    Reread();
}

void EditSceneHandler::Swap(int a, int b) {
    if (a <= 0 || b <= 0) return;
    const LevelFolder folder = Folder();
    // Both files are checked before either is read, so a missing file gets its own alert, apart
    // from one that cannot be read.
    for (const int number : {a, b}) {
        if (!folder.Exists(number)) return AlertMissing(number);
    }
    // Both levels are in memory before Exchange writes, so neither depends on a file that has
    // already been replaced.
    const Data::LevelPtr first = folder.Read(a).level;
    const Data::LevelPtr second = folder.Read(b).level;
    for (const auto& [read, number] : {std::pair{first, a}, std::pair{second, b}}) {
        if (!read) {
            return EditorAlerts::Error(kError, folder.NameOf(number) + ".txt 파일을 읽을 수 없습니다.");
        }
    }
    // Each level takes the number of its new place, counted from 0: swapping 3 and 7 gives the
    // former level 3 the num 6 and the former level 7 the num 2.
    first->num = b - 1;
    second->num = a - 1;
    if (!folder.Exchange(b, *first, a, *second)) AlertWriteFailure(a);
}

void EditSceneHandler::OnCopyLevel(int toLevel, int fromLevel) {
    if (toLevel <= 0 || fromLevel <= 0) return;
    // The two numbers are captured by value, so the copy uses those given when the question was
    // asked, even if the panel changes meanwhile.
    EditorAlerts::Confirm(kWarning, "Level을 Copy 하시겠습니까?", kYes, kNo, [self = Ref(*this), toLevel, fromLevel] {
        if (!self) return;
        self->Copy(toLevel, fromLevel);
        self->Reread();
    });
}

void EditSceneHandler::Copy(int toLevel, int fromLevel) {
    const LevelFolder folder = Folder();
    if (!folder.Exists(fromLevel)) return AlertMissing(fromLevel);
    const Data::LevelPtr copied = folder.Read(fromLevel).level;
    if (!copied) return EditorAlerts::Error(kError, folder.NameOf(fromLevel) + ".txt 파일을 읽을 수 없습니다.");
    // The copy must carry the number of its target, not of its source: copying 3 to 7 writes num
    // 6.
    copied->num = toLevel - 1;
    if (!folder.Write(toLevel, *copied)) AlertWriteFailure(toLevel);
}

// The buttons.

void EditSceneHandler::OnClickPlay() {
    // A level that cannot be saved is not played; the editor stays open as it is.
    if (conditions->levelNumber <= 0 || !Save("update")) return;
    Reread();
    const auto root = Root::Data();
    if (!level || !root) return;
    // Play gets the level as read back from the file just written, not the one gathered from the
    // board.
    root->currentLevel = level;
    Scene::ChangeTo("PlayScene", Value::Dictionary{{"isEdit", true}, {"addMoveCount", 0}});
}

void EditSceneHandler::OnClickClear() {
    // Only the board is emptied; the panel's settings and the file stay as they are.
    editCtrl->Init();
    ShowBrush();
}

void EditSceneHandler::OnClickLeft() {
    // Stops at level 1. The upper end needs no such test in OnClickRight, because MoveTo ignores a
    // number without a file.
    if (conditions->levelNumber >= 2) MoveTo(conditions->levelNumber - 1);
}

void EditSceneHandler::OnClickRight() {
    MoveTo(conditions->levelNumber + 1);
}

// Moving does not save the level shown. A file that cannot be used leaves the editor where it was.
void EditSceneHandler::MoveTo(int number) {
    if (!Folder().Exists(number)) return;
    // The panel gets the new number first, since LoadFile tests the panel. The former number and
    // level are kept because LoadFile replaces the level even when it fails; both are then put
    // back together, so that a later save cannot write to the wrong file.
    const int previousNumber = std::exchange(conditions->levelNumber, number);
    const Data::LevelPtr previous = level;
    if (!LoadFile(number)) {
        conditions->levelNumber = previousNumber;
        level = previous;
        return;
    }
    OnClickClear();
    LoadLevel();
}

// Reads the chosen data set alone, as the designers edit it, and numbers its levels for the play scene.
void EditSceneHandler::OnClickDataSet() {
    // Steps to the next name in the list and wraps from the last to the first. A postfix that is
    // not in the list also leads to the first, which exists because the list has at least the
    // master's place.
    const auto found = std::ranges::find(dataSetNames, Root::GetPostfix());
    const auto next = found == dataSetNames.end() || found + 1 == dataSetNames.end() ? dataSetNames.begin() : found + 1;
    // The postfix must change first: the reload, the label and the folder that Reread uses all
    // depend on it.
    Root::SetPostfix(*next);
    Root::Reload();
    Director::InitLevelNumber();
    ShowDataSet();
    Reread();
    if (const auto root = Root::Data()) root->currentLevel = level;
}

// The board.

const std::vector<EditSceneHandler::PaletteEntry>& EditSceneHandler::Palette() {
    using enum BubbleType;
    // Each entry ties a method name to the type and colour that it puts on the brush; nullopt
    // keeps the brush's present colour. The three Wood entries differ only in c. The name is the
    // key under which Describe registers the method, so its spelling must match what the button
    // calls. The rubber duck is absent because it has a method of its own.
    static const std::vector<PaletteEntry> entries{
        {"OnClickRamdomColor", TypeCode(Normal), ColorCode::kAny},
        {"OnClickRed", TypeCode(Normal), 0},
        {"OnClickGreen", TypeCode(Normal), 1},
        {"OnClickBlue", TypeCode(Normal), 2},
        {"OnClickYellow", TypeCode(Normal), 3},
        {"OnClickPurple", TypeCode(Normal), 4},
        {"OnClickOrange", TypeCode(Normal), 5},
        {"OnClickRandomFusion", TypeCode(Fusion), ColorCode::kAny},
        {"OnClickGhostEnable", TypeCode(GhostEnable), std::nullopt},
        {"OnClickGhostDisable", TypeCode(GhostDisable), std::nullopt},
        {"OnClickBomb", TypeCode(Bomb), 0},
        {"OnClickLightning", TypeCode(Lightning), 0},
        {"OnClickLego", TypeCode(Lego), 0},
        {"OnClickCopy", TypeCode(Copy), 0},
        {"OnClickSpike", TypeCode(Spike), 0},
        {"OnClickMorph", TypeCode(Morph), 0},
        {"OnClickRainbow", TypeCode(Rainbow), 0},
        {"OnClickCloud", TypeCode(Cloud), 0},
        {"OnClickSpikeEnable", TypeCode(SpikeEnable), 0},
        {"OnClickSpikeDisable", TypeCode(SpikeDisable), 0},
        {"OnClickWood1", TypeCode(Wood), 0},
        {"OnClickWood2", TypeCode(Wood), 1},
        {"OnClickWood3", TypeCode(Wood), 2},
        {"OnClickPlus", TypeCode(Plus), std::nullopt},
        {"OnClickMinus", TypeCode(Minus), std::nullopt},
        {"OnClickPaint", TypeCode(Paint), std::nullopt},
        {"OnClickHoney", TypeCode(Honey), std::nullopt},
        {"OnClickWaterBomb", TypeCode(WaterBomb), std::nullopt},
        {"OnClickWaterballoon", TypeCode(Waterballoon), std::nullopt},
        {"OnClickBeachball", TypeCode(Beachball), 0},
        {"OnClickPinata", TypeCode(Pinata), 1},
        {"OnClickRope", TypeCode(Rope), std::nullopt},
        {"OnClickFrogOpen", TypeCode(FrogOpen), 0},
        {"OnClickFrogClose", TypeCode(FrogClose), 0},
        {"OnClickLeaves", TypeCode(Leaves), 0},
        {"OnClickWing", TypeCode(Wing), std::nullopt},
        {"OnClickPlusTurn", TypeCode(PlusTurn), 0},
        {"OnClickMinusTurn", TypeCode(MinusTurn), 0},
        {"OnClickBee", TypeCode(Bee), std::nullopt},
        {"OnClickLadybird", TypeCode(Ladybird), std::nullopt},
    };
    return entries;
}

void EditSceneHandler::OnClickPalette(std::string_view name) {
    const auto entry = std::ranges::find(Palette(), name, &PaletteEntry::name);
    // An unknown name leaves the brush unchanged.
    if (entry == Palette().end()) return;
    editCtrl->currentBubble.t = entry->t;
    // A blue brush that becomes Honey keeps c 2, while one that becomes Bomb gets c 0.
    if (entry->c) editCtrl->currentBubble.c = *entry->c;
    ShowBrush();
}

void EditSceneHandler::OnSetSpinner(bool isSpinner) {
    editCtrl->SetSpinnerBoard(isSpinner);
}

// Runs the builder for the shape chosen in the panel; a shape without a case leaves the board
// untouched.
void EditSceneHandler::OnMakeBoard() {
    switch (conditions->shape) {
        case BOARD_SHAPE::HEXAGON: return MakeHexagon();
        case BOARD_SHAPE::TRIANGLE: return MakeTriangle();
        case BOARD_SHAPE::STAR: return MakeStar();
        case BOARD_SHAPE::CIRCLE: return MakeCircle();
        case BOARD_SHAPE::DIAMOND: return MakeDiamond();
        case BOARD_SHAPE::PARALLELOGRAM: return MakeParallelogram();
        case BOARD_SHAPE::RECTANGLE: return MakeRectangle();
        default: return;
    }
}

// Shared by all the shapes, which differ only in the builder passed in. The board is emptied
// first, so the new shape replaces the old cells instead of adding to them, and the size comes
// from the panel.
void EditSceneHandler::BuildShape(void (EditCtrl::*builder)(int)) {
    editCtrl->Init();
    ((*editCtrl).*builder)(conditions->shapeSize);
    ShowBrush();
}

void EditSceneHandler::MakeHexagon() {
    BuildShape(&EditCtrl::MakeHexagon);
}
void EditSceneHandler::MakeTriangle() {
    BuildShape(&EditCtrl::MakeTriangle);
}
void EditSceneHandler::MakeStar() {
    BuildShape(&EditCtrl::MakeStar);
}
void EditSceneHandler::MakeCircle() {
    BuildShape(&EditCtrl::MakeCircle);
}
void EditSceneHandler::MakeDiamond() {
    BuildShape(&EditCtrl::MakeDiamond);
}
void EditSceneHandler::MakeParallelogram() {
    BuildShape(&EditCtrl::MakeParallelogram);
}
void EditSceneHandler::MakeRectangle() {
    BuildShape(&EditCtrl::MakeRectangle);
}

void EditSceneHandler::Describe(ClassTable& table) const {
    // The base class fills in its own entries before this class adds to the table.
    SceneHandler::Describe(table);
    table.Method("OnClickPlay", &EditSceneHandler::OnClickPlay)
        .Method("OnClickClear", &EditSceneHandler::OnClickClear)
        .Method("OnClickLeft", &EditSceneHandler::OnClickLeft)
        .Method("OnClickRight", &EditSceneHandler::OnClickRight)
        .Method("OnClickDataSet", &EditSceneHandler::OnClickDataSet)
        .Method("OnClickRubberDuck", &EditSceneHandler::OnClickRubberDuck);
    for (const PaletteEntry& entry : Palette()) {
        // One method for each palette entry, all leading to OnClickPalette. The lambda owns a copy
        // of the name, so it does not depend on the entry's storage. The cast is to a reference
        // and throws std::bad_cast if the table is used with a component of another class.
        table.methods[entry.name] = [name = std::string(entry.name)](Component& self, const Value&) {
            dynamic_cast<EditSceneHandler&>(self).OnClickPalette(name);
            return ClassTable::Result{};
        };
    }
}
