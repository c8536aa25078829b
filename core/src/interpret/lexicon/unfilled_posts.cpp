// A row kept for a post nobody holds yet: a hire not made or not started, a vacancy. Whatever its
// cells say, nobody stands there to do the work.

#include <algorithm>
#include <string_view>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

namespace crewlark::lexicon {

namespace {

constexpr std::string_view kUnfilledPosts[] = {
    "new hire", "new hires", "new guy", "new man", "new starter", "new start", "new employee", "new worker",
    "to hire", "to be hired", "tbh", "vacant", "vacancy", "vacante", "puesto vacante", "plaza vacante", "vacantes",
    "nuevo", "nueva", "nuevo ingreso", "nueva contratacion", "por contratar", "a contratar", "poste vacant",
    "a recruter", "nouvelle recrue", "nouvel employe"};

}  // namespace

bool is_unfilled_post(std::string_view key) {
    // What a bracket or a dash adds says when or where («new hire (starts 1/5)», «vacant - B4»); a
    // count after the words says how many («vacant x3», «new guy #2»).
    for (std::string_view cut : {"(", " - ", ",", ":"}) key = key.substr(0, key.find(cut));
    key = text::strip(key, " .!*");
    const std::size_t last = key.rfind(' ');
    if (last != std::string_view::npos) {
        const std::string_view tail = text::strip_front(key.substr(last + 1), "x#");
        if (!tail.empty() && std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }))
            key = text::strip(key.substr(0, last), " .");
    }
    return std::find(std::begin(kUnfilledPosts), std::end(kUnfilledPosts), key) != std::end(kUnfilledPosts);
}

}  // namespace crewlark::lexicon
