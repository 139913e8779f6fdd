#pragma once

#include <string>

// A dialog of the level editor, as the rules word it: the scene shows it through the system alert. An empty `negative`
// means the one button `positive`; the error alerts have only "확인", and their answer changes nothing.
struct EditorAlert {
    std::string title;
    std::string message;
    std::string positive = "확인";
    std::string negative;

    bool operator==(const EditorAlert&) const = default;
};
