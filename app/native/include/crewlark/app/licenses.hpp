#pragma once
// The components the program is built from, each with its licence, for About; their licence texts
// are copied into a folder "licenses" beside the program when it is built.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace crewlark::app {

struct Component {
    std::string_view name;
    std::string_view license;
};

// Every component, in the order About lists them.
std::span<const Component> components();

// The folder of licence texts beside the running program, when it is there.
std::optional<std::string> licenses_folder();

}  // namespace crewlark::app
