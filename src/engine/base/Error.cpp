/*
 * Records the call stack as text when an Error is constructed, and turns exceptions and symbol
 * names into readable text. The constructor calls StackTrace, which passes each name it finds
 * through Demangle.
 */
#include "engine/base/Error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine {

Error::Error(const std::string& message) : std::runtime_error(message), message(message), trace(StackTrace()) {}

std::string MessageOf(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const Error*>(&failure)) return error->Message();
    return failure.what();
}

std::string StackTrace() {
    constexpr std::size_t kMaxDepth = 32;
    constexpr std::size_t kMaxNameLength = 160;
    std::array<void*, kMaxDepth> addresses{};
    const int depth = backtrace(addresses.data(), kMaxDepth);

    std::string trace;
    // Frame 0 is StackTrace itself, so the walk starts at 1.
    for (int i = 1; i < depth; ++i) {
        Dl_info symbol{};
        if (!dladdr(addresses[i], &symbol)) continue;
        const std::string name = symbol.dli_sname ? Demangle(symbol.dli_sname) : "?";
        if (name.starts_with("std::")) continue;
        // Counted from where the module is loaded, not from the function's start, so the number
        // does not change with the load address.
        const auto offset = static_cast<char*>(addresses[i]) - static_cast<char*>(symbol.dli_fbase);
        trace += fmt::format("   at {} [+{:#x}]\n", name.substr(0, kMaxNameLength), offset);
    }
    return trace;
}

std::string Demangle(const char* name) {
    // __cxa_demangle allocates with malloc, hence std::free. It gives null for a name it cannot
    // read, and the name is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                               &std::free);
    return readable ? readable.get() : name;
}

}  // namespace engine
