/*
 * Registers one listener with the Android application and logs its memory warnings.
 */
#include "core/native/MemoryReporter.h"

#include <fmt/format.h>

#include "core/native/DeviceInfo.h"
#include "core/native/JavaObject.h"
#include "engine/base/Log.h"

namespace Tarnwell::Native {

void MemoryReporter::StartReporting() {
    // The static pointer doubles as the mark that reporting has begun, and it keeps the listener
    // alive.
    if (mr) return engine::Log::Warning("MemoryReporter aleady running...");
    mr = std::make_shared<MemoryReporter>();
    JavaObject::CurrentActivity().CallForObject("getApplication").Call("SetListener", {mr});
}

void MemoryReporter::onTrimMemory(int level, int pss) const {
    // Level 10 with 300 in use on a 4096 MB device logs "(10) : 300/4096mb".
    engine::Log::Info(
        fmt::format("MemoryReporter.OnTrimMemory({}) : {}/{}mb", level, pss, DeviceInfo::MemoryMegabytes()));
}

}  // namespace Tarnwell::Native
