// The editor's checks, its generators and its report, which the scene's buttons reach. The rules themselves lie in
// editor/rules; here they meet the board, the panel and the dialogs.
#include "board/bubble/BubbleHandler.h"
#include "data/DataContainer.h"
#include "device/Device.h"
#include "editor/board/EditCtrl.h"
#include "editor/panel/EditLevelConditions.h"
#include "editor/rules/Generators.h"
#include "editor/rules/LevelReport.h"
#include "editor/rules/LevelValidation.h"
#include "editor/scene/EditSceneHandler.h"
#include "editor/scene/EditorAlerts.h"

namespace {

const std::filesystem::path& Assets() {
    return device::Device::Get().launch.assetsDir;
}

}  // namespace

// The first star score is recomputed even when the check then refuses the level, and the panel shows it.
bool EditSceneHandler::PrepareUpdate(Data::Level& saveLevel) {
    std::vector<int>& stars = saveLevel.boardCondition.starScore;
    if (!stars.empty()) {
        stars.front() = GetStar1Score(saveLevel);
        if (!conditions->starCount.empty()) conditions->starCount.front() = stars.front();
    }
    const LevelValidation validation = IsValidLevel(saveLevel, conditions->clearType);
    for (const EditorAlert& alert : validation.alerts) EditorAlerts::Show(alert);
    return validation.isValid;
}

void EditSceneHandler::OnClickRubberDuck() {
    Data::Bubble& brush = editCtrl->currentBubble;
    if (const std::optional<EditorAlert> refusal = RefuseRubberDuck(conditions->clearType, brush.c)) {
        return EditorAlerts::Show(*refusal);
    }
    brush.t = TypeCode(BubbleType::RubberDuck);
    ShowBrush();
}

void EditSceneHandler::OnClickStarCheck() {
    if (editPackage) Log::Info(StarCheckLine(*editPackage));
}

// The question reminds the designer that the report reads the packaged levels; it does not wait for the answer.
void EditSceneHandler::OnMakeLevelInfo() {
    EditorAlerts::Show(LevelInfoQuestion(), [] {});
    const std::string& postfix = Root::GetPostfix();
    WriteLevelInfo(DataSetPackageReader(Assets(), postfix), LevelInfoPath(Assets(), postfix));
}

void EditSceneHandler::OnGenerator() {
    EditorAlerts::Show(LevelGenerator::RebuildQuestion(), [self = Ref(*this)] {
        if (self) self->generator->MakeGeneratorPackages(Random::Stream());
    });
}

void EditSceneHandler::OnRandomGenerator() {
    if (Data::LevelPtr made = generator->MakeRandomLevel(Random::Stream())) {
        level = std::move(made);
        LoadLevel();
    }
}

void EditSceneHandler::OnGetRandomGeneratorLevel() {
    Data::LevelPtr drawn = generator->DrawGeneratorLevel(conditions->selectGeneratorPackageName, Random::Stream());
    if (!drawn) return EditorAlerts::Show(LevelGenerator::NoLevelAlert());
    level = std::move(drawn);
    LoadLevel();
}
