/*
 * Turns one tutorial row into what the player sees. Entering first clears what an earlier opening
 * left, then lays out the box or card, finds the target's place in the camera's view, and only
 * then cuts the holes and starts the arrow or finger, which depend on that place. While a guiding
 * finger sweeps, every frame passes its position to the running controller as the aim. Closing is
 * refused until the popup has fully entered, and leaving stops the endless tweens.
 */
#include "playscene/tutorial/TutorialPopupHandler.h"

#include <algorithm>

#include "board/grid/Coordinate.h"
#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"
#include "playscene/tutorial/PointingArrow.h"

namespace {

// Shared by the sweep and the pulse, so StopFinger ends whichever is running.
constexpr const char* kFingerTweenId = "StartFingerAnimation";
constexpr float kPointerZ = -10;
// By ArrowDirection.
constexpr std::array<float, 8> kArrowDegrees{0, 180, 315, 215, 90, 0, 45, 135};
// Their lines are too long for the usual font.
constexpr std::array kWordyCardLevels{231, 251, 271};

void HideAimGuide() {
    if (PuzzleCtrl* ctrl = Coordinate::Running()) ctrl->DirectionActive(false);
}

}  // namespace

// OnEnterPopup reads these by index: the row, the camera, then the targets as one nested array.
// The row is copied, so the caller's need not outlive the call.
Value TutorialPopupHandler::MakeParam(const TutorialInfo::Tutorial& row, Camera& camera, Value::Array targets) {
    return Value::Array{std::make_shared<TutorialInfo::Tutorial>(row), camera, Value(std::move(targets))};
}

void TutorialPopupHandler::Describe(ClassTable& table) const {
    PopupHandler::Describe(table);
    table.Method("Close", &TutorialPopupHandler::Close).Method("Close2", &TutorialPopupHandler::Close2);
}

void TutorialPopupHandler::OnEnterPopup(const Value& param) {
    tutorial = *ParamOr(param[0], std::make_shared<TutorialInfo::Tutorial>(), "its tutorial");
    isGuide = false;
    // OnDidEnterPopup sets this, so a tap or escape during the opening does not close the popup.
    isCloseable = false;
    StopArrow();
    StopFinger();
    HideAimGuide();
    if (tutorial.popupType == "small") ShowMessageBox();
    if (tutorial.popupType == "full") ShowCard();

    // Has to be set before InView, which measures against this camera.
    sceneCamera = param[1].Or(Scene::SceneCamera());
    Value::Array targets = param[2].Or(Value::Array{});
    // A pointed bubble may be gone by the time a queued tutorial opens.
    std::erase_if(targets, [](const Value& target) { return !target.Is<Node*>(); });
    // Missing targets are already erased, so if the first of three bubbles is gone, the second is
    // the one pointed at.
    if (!targets.empty()) tutorialPosition = InView(targets.front());
    CutHoles(targets);
    curtainBg->SetActive(tutorial.isShowBg);

    // The default type "null" passes this test too; it is the direction None that keeps the arrow
    // hidden.
    if (tutorial.arrowType != "none") StartArrow(tutorial.arrowDirection);
    if (!tutorial.isFinger) return;
    if (tutorial.arrowType == "guide") {
        AnimateGuide();
    } else if (tutorial.arrowType == "guide2") {
        AnimateGuide2();
    } else {
        StartFinger();
    }
}

void TutorialPopupHandler::ShowMessageBox() {
    full->SetActive(false);
    small->SetActive(true);
    smallMessage->SetText(tutorial.message);
    smallBtnBoxCollider->Owner().SetLocalPosition(Vec3(0));
    smallBtnBoxCollider->size = {30, 30, 1};
    smallBg->SetLocalPosition({0, tutorial.posY, -1});

    // A "guide" row has no curtain, so it closes on the press that starts the aim. "guide2" has
    // none either but waits for a tap, as do the rows with a curtain.
    const bool closesOnPress = !tutorial.isShowBg && tutorial.arrowType != "guide2";
    smallBtnDown->SetActive(closesOnPress);
    smallBtnClick->SetActive(!closesOnPress);
}

void TutorialPopupHandler::ShowCard() {
    full->SetActive(true);
    small->SetActive(false);
    fullTitle->SetText(tutorial.title);
    fullMessage->SetText(tutorial.message);
    fullSprite->SetPicture(tutorial.spriteName);

    // Two line breaks make three lines, which get size 6 and sit lower, at -2.01. The card of
    // level 231 has one break, so it gets size 6 for its long lines but stays at -1.92.
    const bool isTall = std::ranges::count(tutorial.message, '\n') >= 2;
    const bool isWordy = std::ranges::count(kWordyCardLevels, tutorial.num) > 0;
    fullMessage->SetFontSize(isTall || isWordy ? 6 : 6.7f);
    fullMessage->Owner().SetLocalPosition({0, isTall ? -2.01f : -1.92f, 0});
}

Vec2 TutorialPopupHandler::InView(const Value& target) const {
    return sceneCamera->Owner().WorldToLocal(target.As<Node*>()->Position());
}

// Masks beyond the number of targets are switched off, which also clears those of an earlier
// opening. Targets beyond the number of masks get no hole.
void TutorialPopupHandler::CutHoles(const Value::Array& targets) {
    maskRoot->SetActive(tutorial.isMask);
    for (std::size_t i = 0; i < masks.size(); ++i) {
        masks[i]->SetLocalScale(Vec3(static_cast<float>(tutorial.maskSize)));
        masks[i]->SetActive(i < targets.size());
        if (i < targets.size()) masks[i]->SetLocalPosition({InView(targets[i]), curtainBg->LocalPosition().z + 1});
    }
}

void TutorialPopupHandler::StartArrow(ArrowDirection direction) {
    if (direction == ArrowDirection::None) return;
    arrow->SetActive(true);
    arrow->SetLocalPosition({tutorialPosition, kPointerZ});
    // The table is indexed by the enum's value, so both must keep the same order: Down is 1 and
    // gives 180 degrees. The parent is turned and the picture inside it bobs, so the bob follows
    // the arrow's direction.
    arrow->SetLocalRotation(kArrowDegrees[static_cast<int>(direction)]);
    PointingArrow::Bob(*arrowImg);
}

void TutorialPopupHandler::StopArrow() {
    arrow->SetActive(false);
    PointingArrow::StopBobbing();
}

void TutorialPopupHandler::ShowFinger(Vec3 at) {
    finger->SetActive(true);
    finger->SetLocalPosition(at);
    // A pulse stopped halfway leaves the picture shrunk, so the scale is reset here.
    fingerImg->SetLocalScale(Vec3(1));
}

// For a target at (0, -5), the "guide" offsets run from (-3, -2) through (0, -1) to (3, -2) and
// back in six seconds. The path ends where it began, so the loop restarts without a jump.
void TutorialPopupHandler::SweepFinger(Vec2 a, Vec2 b, Vec2 c, float seconds) {
    const auto place = [this](Vec2 offset) { return Vec3(tutorialPosition + offset, kPointerZ); };
    isGuide = true;
    ShowFinger(place(a));
    Sequence(*finger)
        .Append(finger->Tween().LocalPath({place(b), place(c), place(b), place(a)}, seconds).Ease(Ease::Linear))
        .Loops(Tween::kForever)
        .Id(kFingerTweenId);
}

void TutorialPopupHandler::StartFinger() {
    ShowFinger({tutorialPosition, kPointerZ});
    Sequence(*finger)
        .Append(fingerImg->Tween().Scale(0.8f, 0.5f).Ease(Ease::Linear))
        .Loops(Tween::kForever, Loop::Yoyo)
        .Id(kFingerTweenId);
}

void TutorialPopupHandler::StopFinger() {
    finger->SetActive(false);
    Tweens::Kill(kFingerTweenId);
}

void TutorialPopupHandler::OnFrame() {
    PuzzleCtrl* ctrl = Coordinate::Running();
    if (isGuide && ctrl) ctrl->TutorialGuide(finger->LocalPosition());
}

void TutorialPopupHandler::Close() {
    if (!isCloseable || Scene::CurrentPopup() != &Owner()) return;
    // The flag is cleared first, so OnFrame cannot go on steering the aim after the guide has been
    // hidden.
    if (std::exchange(isGuide, false)) HideAimGuide();
    PopupHandler::Close();
}

void TutorialPopupHandler::Close2() {
    // Checked here as well as in Close, so that a tap during the opening makes no click.
    if (!isCloseable) return;
    TWSoundHelper::Play("common_button");
    Close();
}

void TutorialPopupHandler::OnLeavePopup() {
    StopArrow();
    StopFinger();
}
