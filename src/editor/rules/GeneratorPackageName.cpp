/*
 * Turns a package choice into the key that GeneratorPackagePath puts in a file name and that
 * drawing compares with the packages it keeps; "all" matches no single package.
 */
#include "editor/rules/GeneratorPackageName.h"

std::string_view GeneratorKey(GENERATOR_PACKAGE_NAME name) {
    using enum GENERATOR_PACKAGE_NAME;
    switch (name) {
        case ALL: return "all";
        case HEXA: return "hexa";
        case QUAD: return "quad";
        case TRI: return "tri";
        case VER: return "ver";
        case HEXA_QUAD: return "hexa_quad";
        case HEXA_TRI: return "hexa_tri";
        case HEXA_VER: return "hexa_ver";
        case QUAD_TRI: return "quad_tri";
        case QUAD_VER: return "quad_ver";
        case TRI_VER: return "tri_ver";
    }
    // Reached only by a value outside the enumerators.
    return {};
}
