// Built-in name lists (a short stand-in until the generated lists arrive).

#include "crewlark/lexicon.hpp"

namespace crewlark::lexicon {

namespace {
constexpr std::string_view kFirstNames = R"(# First names and nicknames, lower case, one per line.
# Stand-in list.
aaron
adrián
albert
allen
anderson
anna
bob
césar
james
maria
mike
)";

constexpr std::string_view kSurnames = R"(# Surnames, lower case, most common first.
smith
johnson
williams
allen
anderson
albert
alvarez
lopez
rivera
)";
}  // namespace

std::string_view first_name_list() { return kFirstNames; }
std::string_view surname_list() { return kSurnames; }

}  // namespace crewlark::lexicon
