#pragma once
// The names of the system this program was built for, as the diagnostics text and the self-test
// result give them ("linux", "x86_64").

#include <string_view>

namespace crewlark::app {

constexpr std::string_view system_os() {
#if defined(__linux__)
    return "linux";
#elif defined(__APPLE__)
    return "macos";
#else
    return "unknown";
#endif
}

constexpr std::string_view system_arch() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "x86";
#elif defined(__arm__)
    return "arm";
#elif defined(__riscv) && __riscv_xlen == 64
    return "riscv64";
#else
    return "unknown";
#endif
}

}  // namespace crewlark::app
