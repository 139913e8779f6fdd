#pragma once

#include <memory>

namespace Tarnwell::Native {

// Logs the Android plug-in's warnings that memory is running short.
class MemoryReporter {
public:
    static constexpr const char* kJavaInterface = "com.tarnwell.tarnwellext.MemoryListener";

    // Registers the one reporter with the application.
    static void StartReporting();

    // `pss` is the memory in use, in megabytes.
    void onTrimMemory(int level, int pss) const;

private:
    static inline std::shared_ptr<MemoryReporter> mr;
};

}  // namespace Tarnwell::Native
