#pragma once
// A call from the page as the window receives it: the JSON text of `[name, args]`.

#include <optional>
#include <string>
#include <string_view>

namespace crewlark::window {

struct Call {
    std::string name;
    std::string args;  // the arguments' JSON text as sent, not decoded
};

// The command's name and its arguments' text, or none when the text is not a two-element array
// that begins with a string. Only the name is decoded: the arguments may be large or nested
// without limit, and are decoded (and refused when they must be) by the command's own task, off
// the window's thread. Linear in the text, and it keeps no tree of it.
std::optional<Call> split_call(std::string_view text);

}  // namespace crewlark::window
