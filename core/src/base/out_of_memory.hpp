#pragma once
// The last line of defence against a file that needs more memory than the machine has: the readers
// bound what a file may make them hold, and should memory run out all the same, that one file is
// unreadable here and the program goes on.

#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace crewlark {

// The result of `work`, or nothing when it ran out of memory (or asked for more than a container
// can hold).
template <class Work>
std::optional<std::invoke_result_t<Work>> unless_out_of_memory(Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace crewlark
