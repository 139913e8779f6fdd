#pragma once

#include <string_view>

// Which generator package the editor draws a random level from: one of the ten, or ALL of them.
enum class GENERATOR_PACKAGE_NAME {
    ALL = 0,
    HEXA = 1,
    QUAD = 2,
    TRI = 3,
    VER = 4,
    HEXA_QUAD = 5,
    HEXA_TRI = 6,
    HEXA_VER = 7,
    QUAD_TRI = 8,
    QUAD_VER = 9,
    TRI_VER = 10,
};

// The enumerator's name in lower case ("all", "quad_ver"), which is also the package's key; empty for other values.
std::string_view GeneratorKey(GENERATOR_PACKAGE_NAME name);
