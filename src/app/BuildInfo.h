// What the build knows, so that its programs start from any working directory.
#pragma once

struct BuildInfo {
    static const char* const kVersion;
    static const char* const kAssetsDir;
    static const char* const kBuildDir;
    static const char* const kBakedDir;
};
