#pragma once

#include <string>

namespace Quentara {

// Cleans texts that were pasted into a spreadsheet or a settings field.
class MyAPIExtention {
public:
    // The text without its carriage returns.
    static std::string CheckCorrect(std::string input) {
        std::erase(input, '\r');
        return input;
    }
};

}  // namespace Quentara
