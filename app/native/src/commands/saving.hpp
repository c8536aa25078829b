#pragma once
// Writing a file the user named: one save to a file at a time, and the questions every save asks.

#include <optional>
#include <string>

#include "crewlark/app/commands.hpp"
#include "crewlark/export.hpp"

namespace crewlark::commands {

// Saves through the safe save. Saves to one file run one after another in this process, so that the
// file holds the save last reported done.
std::optional<std::string> save_file(const std::string& target, const export_::Producer& produce,
                                     export_::SaveOptions options);

// What became of the name chosen: write to it (replacing a file there only when `replace`), choose
// again, or refuse with a sentence.
struct Target {
    enum class Next { Write, ChooseAgain, Refuse } next = Next::Write;
    bool replace = false;
    std::string refusal;
};
// Refuses the file the check was opened from; asks before replacing any other existing file, however
// its name was entered (a name typed into the dialog and Enter, or one that gained an extension).
Target check_target(AppState& state, app::Shell& shell, const std::string& target);

}  // namespace crewlark::commands
