#include "layout/joiners.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "crewlark/classify.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {
namespace {

// How a note opens when it adds people: a plus, or the word. «w/ Shane» beside a job says whom the
// row's person works beside, who has his own row, and adds nobody.
constexpr std::array<std::string_view, 3> kPlusWords = {"plus", "mas", "ainsi que"};

// How many names one such note may add: more is a list of something else.
constexpr std::size_t kMaxJoining = 4;

// The note without its opening plus or its word, or none when it has neither.
std::optional<std::string_view> after_opening(std::string_view note) {
    note = unicode::trim(note);
    if (note.starts_with('+')) return unicode::trim(note.substr(1));
    for (const std::string_view w : kPlusWords) {
        if (note.size() <= w.size() + 1 || note[w.size()] != ' ') continue;
        if (text::key(note.substr(0, w.size())) != w) continue;
        return unicode::trim(note.substr(w.size()));
    }
    return std::nullopt;
}

// A part of the list that reads as one person's name.
bool reads_as_name(std::string_view part) {
    const std::string key = text::key(part);
    if (key.empty() || lexicon::status_word(key) || lexicon::is_placeholder(key)) return false;
    return classify::person_score(part) >= 0.8f;
}

// The names of one part of a note that opens with a plus.
std::vector<std::string> joining_in(std::string_view part) {
    const auto rest = after_opening(part);
    if (!rest || rest->empty()) return {};
    // The list's own separators: «Sam, Ben», «Sam & Ben», «Sam + Ben», «Sam and Ben», «Sam y Ben».
    std::string list;
    for (std::size_t i = 0; i < rest->size();) {
        bool joined = false;
        for (const std::string_view word : {" and ", " y ", " et ", " i "})
            if (rest->substr(i, word.size()) == word) {
                list += ',';
                i += word.size();
                joined = true;
                break;
            }
        if (!joined) list += (*rest)[i++];
    }
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t end = list.find_first_of(",&+/;", from);
        if (end == std::string::npos) end = list.size();
        const std::string name = text::clean(std::string_view(list).substr(from, end - from));
        from = end + 1;
        if (name.empty()) continue;
        if (!reads_as_name(name) || names.size() == kMaxJoining) return {};
        names.push_back(name);
    }
    return names;
}

}  // namespace

std::vector<std::string> people_joining(std::string_view note) {
    // A cell's notes come joined by «; », and the plus may stand in a bracket of a longer note
    // («bed refresh (+ Sam)»).
    std::vector<std::string> out;
    for (std::size_t from = 0; from < note.size();) {
        std::size_t end = note.find(';', from);
        if (end == std::string_view::npos) end = note.size();
        const std::string_view part = note.substr(from, end - from);
        from = end + 1;
        std::vector<std::string> names = joining_in(part);
        if (names.empty())
            if (const std::size_t open = part.rfind('('); open != std::string_view::npos) {
                const std::size_t close = part.find(')', open);
                names = joining_in(part.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
            }
        for (auto& n : names) out.push_back(std::move(n));
    }
    return out;
}

}  // namespace crewlark::layout
