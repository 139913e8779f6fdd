#pragma once

#include <vector>

#include "playscene/tutorial/TutorialInfo.h"
#include "ui/scene/PopupHandler.h"

// "TutorialPopup": shows one row of TutorialInfo, as a message box with holes, an arrow and a finger over the screen
// below, or as a picture card.
class TutorialPopupHandler : public PopupHandler {
public:
    // `camera` is that of the screen which holds the target nodes. The first target is the one pointed at.
    static Value MakeParam(const TutorialInfo::Tutorial& row, Camera& camera, Value::Array targets);

    void OnEnterPopup(const Value& param) override;
    void OnDidEnterPopup() override { isCloseable = true; }
    void OnLeavePopup() override;
    void OnEscape() override { Close(); }
    void Close();
    // The same from a button, with its click.
    void Close2();

    Ref<Node> small;
    Ref<Node> smallBg;
    Ref<HitBox> smallBtnBoxCollider;
    Ref<Label> smallMessage;
    // A press closes the one and goes on as the player's aim; the other waits for a whole tap.
    Ref<Node> smallBtnDown;
    Ref<Node> smallBtnClick;
    Ref<Node> full;
    Ref<Label> fullTitle;
    Ref<Label> fullMessage;
    Ref<Sprite> fullSprite;
    Ref<Node> maskRoot;
    std::vector<Ref<Node>> masks;
    Ref<Node> arrow;
    Ref<Node> arrowImg;
    Ref<Node> finger;
    Ref<Node> fingerImg;
    Ref<Node> curtainBg;

    TutorialInfo::Tutorial tutorial;
    // The finger is aiming the shooter.
    bool isGuide = false;
    bool isCloseable = false;

protected:
    void Describe(ClassTable& table) const override;

private:
    void OnFrame() override;
    void ShowMessageBox();
    void ShowCard();
    void CutHoles(const Value::Array& targets);
    Vec2 InView(const Value& target) const;
    void StartArrow(ArrowDirection direction);
    void StopArrow();
    void StartFinger();
    void StopFinger();
    void AnimateGuide() { SweepFinger({-3, 3}, {0, 4}, {3, 3}, 6); }
    void AnimateGuide2() { SweepFinger({1, 2}, {1, 0}, {1, -2}, 4); }
    // From a through b to c and back, for ever; the points are relative to the target.
    void SweepFinger(Vec2 a, Vec2 b, Vec2 c, float seconds);
    void ShowFinger(Vec3 at);

    Ref<Camera> sceneCamera;
    Vec2 tutorialPosition{0};
};
