#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/toolkit/SingletonComponent.h"

// Recognises hidden gestures: paths drawn over a three-by-three grid of screen cells, written as the cells' digits.
// The bottom row reads 1 2 3, the middle one 4 5 6 and the top one 7 8 9.
class InputPatternManager : public SingletonComponent<InputPatternManager> {
public:
    // Shared, so that the action can be recognised when it is taken back.
    using Action = std::shared_ptr<const std::function<void()>>;

    static constexpr int kNoCell = -1;

    // The main camera when none is set.
    Ref<Camera> viewCamera;

    // The first registration of a pattern stays.
    static void RegisterPattern(const std::string& pattern, const Action& callback);
    // Only when it is registered with that very action.
    static void UnRegisterPattern(const std::string& pattern, const Action& callback);

    int PatternIndex(Vec3 screenPosition) const;

protected:
    void OnStart() override;

private:
    void OnMouseDown(Vec3 position);
    void OnMouseDrag(Vec3 position);
    void OnMouseUp(Vec3 position);

    int patternIndex = kNoCell;  // The last cell touched, unless the touch began outside every cell.
    std::string pattern;
    std::map<std::string, Action> map;
};
