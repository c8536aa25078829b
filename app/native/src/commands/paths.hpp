#pragma once
// File names as the commands show and test them.

#include <string>
#include <string_view>

namespace crewlark::commands {

// The path's last component as text; empty for no ordinary name (the root, "." or "..").
std::string file_name_text(const std::string& path);
// The text after the last dot of a name, lower-cased; empty without a dot, when the only dot
// leads the name, and for "..".
std::string extension_of(std::string_view name);

}  // namespace crewlark::commands
