#pragma once
// The command line: the one-shot scratch-removal form and the options of an ordinary start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::options {

struct Options {
    bool self_test = false;
    std::optional<std::string> json_out;       // where the self test also writes its result
    std::uint64_t linger_seconds = 0;          // how long a self test stays up after its result
    std::optional<std::string> install_model;  // given with a value: the process ends at once
};

// The folder named by `--remove-scratch FOLDER PID` when that is the whole command line
// (`args` holds the program name first); nothing for any other line.
std::optional<std::string> remove_scratch_folder(const std::vector<std::string>& args);

// Reads the options after the program name. An option's value is always the next argument,
// whatever it looks like; anything unrecognised is passed over.
Options parse(const std::vector<std::string>& args);

// An unsigned decimal with an optional leading "+"; anything else, or too large, is 0.
std::uint64_t parse_seconds(std::string_view text);

}  // namespace crewlark::options
