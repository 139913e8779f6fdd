/*
 * Moves the panel between its rest position and a point one screen away. A show first puts the
 * panel back at rest, then comes in from the side opposite to its direction; a close leaves from
 * wherever the panel is and leaves it there until SkipShowAnimation() resets it. With direction
 * NONE the sequence has no move, but still carries the completion.
 */
#include "ui/popup/PopupAnimation.h"

namespace {

constexpr float kAmplitude = 0.8f;

}  // namespace

void PopupAnimation::SkipShowAnimation() {
    if (bg) bg->SetActive(true);
    KillAnimation();
    target->SetLocalPosition(originalPos);
}

void PopupAnimation::AnimateShow(Action onComplete) {
    SkipShowAnimation();
    const Sequence sequence = NewSequence();
    if (showDirection != DIRECTION::NONE) {
        // UP on a screen 10 high starts at y = -10. A random start needs no minus, as its four
        // directions mirror each other.
        const Vec3 start = showDirection == DIRECTION::RANDOM ? GetRandomDestination() : -Travel(showDirection);
        sequence.Append(
            target->Tween().LocalPosition(start, showDuration).From().Ease(showEase, kAmplitude, AdjustedShowTime()));
    }
    AppendCompletionCheck(sequence, std::move(onComplete));
}

void PopupAnimation::AnimateClose(Action onComplete) {
    if (bg) bg->SetActive(false);
    const Sequence sequence = NewSequence();
    if (closeDirection != DIRECTION::NONE) {
        sequence.Append(target->Tween()
                            .LocalPosition(Travel(closeDirection), closeDuration)
                            .Ease(closeEase, kAmplitude, AdjustedCloseTime()));
    }
    // No check for a panel astray, since a close is meant to end far from the rest position.
    sequence.OnComplete(std::move(onComplete));
}

Vec3 PopupAnimation::GetRandomDestination() const {
    // RANDOM is left out, or Travel() and this method could call each other again.
    constexpr std::array kDirections{DIRECTION::UP, DIRECTION::DOWN, DIRECTION::LEFT, DIRECTION::RIGHT};
    return Travel(kDirections[Random::Range(0, static_cast<int>(kDirections.size()))]);
}

// Relies on the screenSize that OnWake() reads.
Vec3 PopupAnimation::Travel(DIRECTION direction) const {
    switch (direction) {
        case DIRECTION::UP: return {0, screenSize.y, 0};
        case DIRECTION::DOWN: return {0, -screenSize.y, 0};
        case DIRECTION::LEFT: return {-screenSize.x, 0, 0};
        case DIRECTION::RIGHT: return {screenSize.x, 0, 0};
        case DIRECTION::RANDOM: return GetRandomDestination();
        default: return Vec3(0);
    }
}
