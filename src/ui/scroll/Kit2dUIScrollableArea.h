// An area scrolled by swiping, which coasts and rubber-bands past its ends. Lengths are local units along the axis. At
// value 0 the content lies at the origin; towards 1 it moves up (YAxis) or to the left (XAxis).
#pragma once

#include <string>

#include "engine/Vocabulary.h"
#include "ui/touch/Kit2dUIItem.h"

class Kit2dUILayout;
class Kit2dUILayoutContainer;
class Kit2dUIScrollbarExt;

class Kit2dUIScrollableArea : public Component {
public:
    enum class Axes { XAxis, YAxis };

    static constexpr float BOUNCEBACKTIME = 0.2f;
    static constexpr float SCROLLDAMPING = 2;
    // Visible lengths a second.
    static constexpr float SWIPE_VEL_LIMIT = 7;

    Ref<Node> contentContainer;
    Ref<Kit2dUIScrollbarExt> scrollBar;
    Ref<Kit2dUIItem> backgroundUIItem;
    Axes scrollAxes = Axes::YAxis;
    bool allowSwipeScrolling = true;
    bool createAutoScrollBar = false;
    bool autoContentAndVisibleLength = false;
    bool limitScrollRange = false;
    // When set, the visible length follows the first and the content length the second.
    Ref<Kit2dUILayout> backgroundLayoutItem;
    Ref<Kit2dUILayoutContainer> contentLayoutContainer;

    std::string SendMessageOnScrollMethodName;
    Event<Kit2dUIScrollableArea&> OnScroll;

    float Value() const { return Clamp01(percent); }
    // A change also ends any press or swipe.
    void SetValue(float value);
    void SetScrollPercentWithoutEvent(float value);

    // Changing either keeps the content where it is.
    float ContentLength() const { return contentLength; }
    void SetContentLength(float length) { SetLengths(length, visibleAreaLength); }
    float VisibleAreaLength() const { return visibleAreaLength; }
    void SetVisibleAreaLength(float length) { SetLengths(contentLength, length); }
    // Measures what is drawn in the content, and from this node to the right or bottom edge of the view.
    void CalculateContentAndVisibleLength(float contentOffset = 0, float visibleOffset = 0);

    bool IsMovingScroll() const { return isMovingScroll; }
    // The content's local position with x negated, so that it grows with the value on both axes.
    Vec3 ContentContainerOffset() const;
    void SetContentContainerOffset(Vec3 offset);
    Node* SendMessageTarget() const { return backgroundUIItem ? backgroundUIItem->sendMessageTarget.Get() : nullptr; }

protected:
    void Describe(ClassTable& table) const override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    int Axis() const { return scrollAxes == Axes::XAxis ? 0 : 1; }
    float MaxOffset() const { return contentLength - visibleAreaLength; }
    void SetLengths(float content, float visible);
    void PlaceContent();
    void SendScrollMessage();

    void BackgroundButtonDown();
    void BackgroundButtonRelease();
    void BackgroundOverUpdate();
    Vec3 PointerOffset() const;
    void FollowPointer();
    float Resisted(float offset) const;
    float Coasted(float offset);
    void StartListening();
    void StopListening();

    float contentLength = 1;
    float visibleAreaLength = 1;
    // Beyond 0..1 while overscrolled.
    float percent = 0;
    bool isBackgroundButtonDown = false;
    bool isSwipeScrollingInProgress = false;
    bool isMovingScroll = false;
    Vec3 swipeScrollingPressDownStartLocalPos{0};
    Vec3 swipeScrollingContentStartLocalPos{0};
    Vec3 swipeScrollingContentDestLocalPos{0};
    Vec3 swipePrevScrollingContentPressLocalPos{0};
    float swipeCurrVelocity = 0;
    int swipeFingerId = 0;
};
