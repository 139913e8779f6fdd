#include "core/toolkit/Guid.h"

#include <random>

std::string NewGuid() {
    // Version 4: x is any digit, and y is one of the four that name the variant.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    std::random_device entropy;
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}
