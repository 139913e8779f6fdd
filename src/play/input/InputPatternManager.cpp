/*
 * Turns a path drawn over the screen into a string of cell digits and runs the action registered
 * for exactly that string. A press starts the string, a drag into another cell adds a digit, and a
 * release inside a cell looks the string up. The handlers share patternIndex: a press outside the
 * cells leaves kNoCell in it, which makes the drags and the release that follow do nothing.
 */
#include "play/input/InputPatternManager.h"

#include "play/input/InputManager.h"
#include "services/diagnostics/Debugger.h"

namespace {

bool CheckArguments(const std::string& pattern, const InputPatternManager::Action& callback) {
    const bool hasCallback = callback && *callback;
    Debugger::Assert(!pattern.empty());
    Debugger::Assert(hasCallback);
    return !pattern.empty() && hasCallback;
}

// -1, 0 or 1.
int ThirdOf(float offset, float halfExtent) {
    // With a half extent of 3 the limits are -1 and 1: -1.5 gives -1, 0.5 gives 0 and 1 gives 1.
    if (offset < -halfExtent / 3) return -1;
    return offset < halfExtent / 3 ? 0 : 1;
}

}  // namespace

void InputPatternManager::RegisterPattern(const std::string& pattern, const Action& callback) {
    if (CheckArguments(pattern, callback)) Instance().map.emplace(pattern, callback);
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, const Action& callback) {
    if (!CheckArguments(pattern, callback)) return;
    std::erase_if(Instance().map,
                  [&](const auto& entry) { return entry.first == pattern && entry.second == callback; });
}

void InputPatternManager::OnStart() {
    InputManager::Instance().Idle();
    InputManager::onMouseDown.Subscribe(*this, &InputPatternManager::OnMouseDown);
    InputManager::onMouseDrag.Subscribe(*this, &InputPatternManager::OnMouseDrag);
    InputManager::onMouseUp.Subscribe(*this, &InputPatternManager::OnMouseUp);
}

int InputPatternManager::PatternIndex(Vec3 screenPosition) const {
    const Camera* camera = viewCamera ? viewCamera.Get() : Camera::Main();
    if (!camera) return kNoCell;

    const Vec2 point = camera->ScreenToWorld(screenPosition) - Vec2(camera->Owner().Position());
    const Vec2 half = camera->ViewSize() / 2.0f;
    const int column = ThirdOf(point.x, half.x);
    const int row = ThirdOf(point.y, half.y);
    const Vec2 cellCentre = Vec2(column, row) * half * (2.0f / 3);
    const float cellRadius = (half.x + half.y) / 10;
    // Half extents of 3 and 6 put the centre of the top right cell at (2, 4) with a radius of 0.9;
    // a point there gives 5 + 1 + 3 = 9. The gaps between the circles belong to no cell.
    return glm::distance(point, cellCentre) < cellRadius ? 5 + column + 3 * row : kNoCell;
}

void InputPatternManager::OnMouseDown(Vec3 position) {
    patternIndex = PatternIndex(position);
    if (patternIndex != kNoCell) pattern = std::to_string(patternIndex);
}

void InputPatternManager::OnMouseDrag(Vec3 position) {
    const int cell = PatternIndex(position);
    if (patternIndex == kNoCell || cell == kNoCell || cell == patternIndex) return;
    patternIndex = cell;
    pattern += std::to_string(cell);
}

void InputPatternManager::OnMouseUp(Vec3 position) {
    if (patternIndex == kNoCell || PatternIndex(position) == kNoCell) return;
    if (const auto found = map.find(pattern); found != map.end()) {
        // The action may well take itself back.
        const Action action = found->second;
        (*action)();
    }
}
