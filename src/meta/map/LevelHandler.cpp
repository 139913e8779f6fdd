/*
 * Draws one level's button on the map from the level's record, and passes taps on to the map.
 * SetData must come first, as drawing and tapping read the package and level that it stores. With
 * the cheat profile, a tap first opens the way to the level.
 */
#include "meta/map/LevelHandler.h"

#include "core/Common.h"
#include "data/DataContainer.h"
#include "data/profile/Profile.h"
#include "meta/map/LevelSceneHandler.h"
#include "meta/rush/VivraRush.h"
#include "ui/popup/StandardPopup.h"

namespace {

// By package.
constexpr std::array colors{"green", "yellow", "blue", "purple", "red", "orange"};

}  // namespace

void LevelHandler::SetData(Data::PackagePtr newPackage, Data::LevelPtr newLevel, int levelTotalCount) {
    package = std::move(newPackage);
    level = std::move(newLevel);
    DoDataExchange(levelTotalCount);
}

void LevelHandler::DoDataExchange(int levelTotalCount) {
    const Data::LevelRecord& record = level->record();
    const bool isBox = IsClearBoxLevel(level->levelNumber) && !record.isClear;
    ShowNumber(isBox);

    box->SetActive(isBox);
    lockObj->SetActive(!isBox);
    unlockObj->SetActive(!isBox && !record.locked);
    // The colours repeat after six packages, so index 7 is yellow again. A locked level's picture
    // is left as it was.
    if (!record.locked) btnSprite->SetPicture(std::string("bbl_") + colors[package->index % colors.size()]);
    for (int i = 0; i < std::ssize(star); ++i) star[i]->SetActive(i < record.starCount);

    curEffect->SetActive(!record.locked && !record.isClear);
    const bool hasMarker = HasMarker(levelTotalCount);
    me->SetActive(hasMarker);
    if (hasMarker) SetMedalActive(VivraRush::Instance().IsUnderWay());
}

void LevelHandler::ShowNumber(bool isBox) {
    constexpr float kLockedShrink = 0.9f;
    const int number = level->levelNumber + 1;
    const float size = number >= 100 ? 6.0f : 6.4f;
    levelnum->SetText(std::to_string(number));
    // Three digits get a smaller size, and a locked level shrinks it further: level 100 is 6.0
    // when open and 5.4 when locked.
    levelnum->SetFontSize(level->record().locked ? size * kLockedShrink : size);
    levelnum->Owner().SetLocalPosition({-0.002f, isBox ? -0.36f : -0.26f, -0.15f});
}

void LevelHandler::SetMedalActive(bool active) {
    const int medals = VivraRush::Instance().medalCount;
    const bool isShown = active && medals > 0;
    medal->Owner().SetActive(isShown);
    // One medal takes the first picture; the check above keeps a count of 0 from asking for index
    // -1.
    if (isShown) medal->SetPicture(VivraRush::kHangingSprites.at(medals - 1));
}

bool LevelHandler::HasMarker(int levelTotalCount) const {
    if (!level) return false;
    const Data::LevelRecord& record = level->record();
    // The marker stands on an open level that is not yet cleared. Once all are cleared it stays on
    // the last: of 50 levels, the one with levelNumber 49.
    return record.isClear ? level->levelNumber + 1 == levelTotalCount : !record.locked;
}

bool LevelHandler::IsClearBoxLevel(int levelNum) {
    return (levelNum + 1) % Common::REPEAT_REWARD_LEVEL == 0;
}

void LevelHandler::OnClick_Self() {
    PlayButtonSound();
    auto& map = Ref<Node>(Scene::FindSceneRoot(Owner()))->Get<LevelSceneHandler>();
    if (Tarnwell::Profile::IsEnableCheat()) {
        // Unlocks the level before the map is told, so even a locked one can be opened.
        Cheat(package, level);
    } else if (level->record().locked) {
        return;
    }
    map.OnClickLevel(package, level);
}

// Walks the packages in order and stops at the goal, which is unlocked but not marked clear. For a
// goal in package 2, packages 0 and 1 end up clear. Levels are compared by pointer, so the goal
// must be the very object held in its package.
void LevelHandler::Cheat(const Data::PackagePtr& goalPackage, const Data::LevelPtr& goalLevel) {
    const auto& packages = Root::Data()->packages;
    for (int i = 0; i <= goalPackage->index; ++i) {
        packages[i]->record().locked = false;
        packages[i]->SaveContext();
        if (i > 0) {
            packages[i - 1]->record().isClear = true;
            packages[i - 1]->SaveContext();
        }

        for (const Data::LevelPtr& passed : packages[i]->levels) {
            Data::LevelRecord& record = passed->record();
            record.locked = false;
            if (passed != goalLevel) {
                const auto& thresholds = passed->boardCondition.starScore;
                record.isClear = true;
                record.starCount = 3;
                if (thresholds.size() > 2) record.bestScore = thresholds[2];
            }
            passed->SaveContext();
            if (passed == goalLevel) return;
        }
    }
}
