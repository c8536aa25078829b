// Work that is written on the schedule and then called off for that day: cancelled, postponed, put on
// hold, or moved to another day. What a cell says of it is read here, in the languages the other word
// tables speak.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/dates.hpp"
#include "crewlark/lexicon.hpp"

namespace crewlark::lexicon {

namespace {

using namespace std::string_view_literals;

// Words that call work off wherever they stand in a phrase: every form of cancelled and postponed.
constexpr std::array kCalledOff = {
    "cancelled"sv, "canceled"sv, "cancel"sv, "cancels"sv, "cancellation"sv, "cancelation"sv, "cxl"sv, "cxld"sv,
    "cxl'd"sv, "canx"sv, "postponed"sv, "deferred"sv, "rescheduled"sv, "resched"sv, "cancelado"sv,
    "cancelada"sv, "cancelados"sv, "canceladas"sv, "anulado"sv, "anulada"sv, "aplazado"sv, "aplazada"sv,
    "pospuesto"sv, "pospuesta"sv, "postergado"sv, "postergada"sv, "reprogramado"sv, "reprogramada"sv, "annule"sv,
    "annulee"sv, "canceled/rescheduled"sv};

// Words that call work off only alone or set off at the head of the phrase: «suspended» also names a
// kind of ceiling, «hold» a hold point.
constexpr std::array kCalledOffAlone = {"suspended"sv, "suspendido"sv, "suspendida"sv, "suspendu"sv,
                                        "suspendue"sv, "hold"sv, "called off"sv, "on hold"sv};

// Words that move work elsewhere: to another day they call it off for this one, to another place or
// person they do not.
constexpr std::array kMoved = {"moved"sv, "move"sv, "pushed"sv, "push"sv, "bumped"sv, "shifted"sv, "rebooked"sv,
                               "rebook"sv, "movido"sv,
                               "movida"sv, "cambiado"sv, "cambiada"sv, "deplace"sv,
                               "deplacee"sv, "reporte"sv, "reportee"sv};
// The word before where it moves to.
constexpr std::array kTowards = {"to"sv, "till"sv, "til"sv, "until"sv, "a"sv, "al"sv, "para"sv, "au"sv,
                                 "hasta"sv, "jusqu'au"sv, "->"sv, "\u2192"sv, ">"sv};
// Days named without a date.
constexpr std::array kLaterDays = {"tomorrow"sv, "tmrw"sv, "tmw"sv, "next"sv, "later"sv, "tbd"sv, "tbc"sv,
                                   "tba"sv, "manana"sv, "proxima"sv, "proximo"sv, "siguiente"sv, "demain"sv,
                                   "prochain"sv, "prochaine"sv, "lundi"sv, "mardi"sv, "mercredi"sv, "jeudi"sv,
                                   "vendredi"sv, "samedi"sv};
// The word after a called-off or moved word that says the work came here from elsewhere: «rescheduled
// from Tue» is work on this day.
constexpr std::array kFrom = {"from"sv, "de"sv, "del"sv, "desde"sv, "du"sv};
// Words before a called-off word that say it is not.
constexpr std::array kNot = {"not"sv, "no"sv, "never"sv, "sin"sv, "pas"sv, "dont"sv, "don't"sv};

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& words, std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// One word of a key and where it ends.
struct KeyWord {
    std::string_view text;
    std::size_t end = 0;
};

// The words of a key: runs between spaces and the marks that set a phrase off. «->» and «→» stay words.
std::vector<KeyWord> words_of(std::string_view key) {
    static constexpr std::string_view kBreaks = " ,;:()[]{}!?\"*|";
    std::vector<KeyWord> out;
    std::size_t i = 0;
    while (i < key.size()) {
        while (i < key.size() && kBreaks.find(key[i]) != std::string_view::npos) ++i;
        std::size_t j = i;
        while (j < key.size() && kBreaks.find(key[j]) == std::string_view::npos) ++j;
        std::string_view w = key.substr(i, j - i);
        // A dash or a dot at either end of a word sets it off: «-cxl-», «cancelled.».
        while (!w.empty() && (w.front() == '-' || w.front() == '.' || w.front() == '\'')) w.remove_prefix(1);
        while (!w.empty() && (w.back() == '-' || w.back() == '.' || w.back() == '\'')) w.remove_suffix(1);
        if (!w.empty()) out.push_back({w, j});
        else if (key.substr(i, j - i).find("->") != std::string_view::npos) out.push_back({"->", j});
        i = j;
    }
    return out;
}

// Whether what follows position `at` of a key sets the words before it off as a phrase of their own:
// nothing, a mark («ON HOLD - pool inspector», «CXL: client») or where it lasts («hold till March»).
bool set_off(std::string_view key, std::size_t at, const std::vector<KeyWord>& words, std::size_t next) {
    const std::string_view rest = key.substr(std::min(at, key.size()));
    const std::size_t first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) return true;
    const char c = rest[first];
    if (c == '-' || c == ':' || c == '(' || c == ',' || c == ';' || c == '/' || c == '[' || rest.substr(first).starts_with("\u2013") ||
        rest.substr(first).starts_with("\u2014"))
        return true;
    return next < words.size() && one_of(kTowards, words[next].text);
}

// Whether a word begins the name of a day: a date («16/7», «3/30», «May 4»), a weekday, a month, or a
// day named without a date («tomorrow», «next week»).
bool names_a_day(std::string_view w) {
    // A date has a day and a month («16/7», «3-30», «15.09») or an ordinal day («16th»); a bare number
    // is a machine, a unit or a count («move 360»).
    const bool digits = std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
        if (w.find_first_of("/-.") != std::string_view::npos) return true;
        return w.ends_with("st") || w.ends_with("nd") || w.ends_with("rd") || w.ends_with("th");
    }
    // Two-letter weekday codes («do», «we») are everyday words here.
    if (w.size() >= 3 && dates::weekday_word(w)) return true;
    if (is_month_word(w)) return true;
    return one_of(kLaterDays, w);
}

// A word that quickly tells a key holds none of the words above: most cells hold none.
bool may_call_off(std::string_view key) {
    static constexpr std::array kStems = {"canc"sv, "cxl"sv, "canx"sv, "postpon"sv, "defer"sv, "resched"sv,
                                          "rebook"sv, "anul"sv, "aplaz"sv, "pospu"sv, "poster"sv, "reprogram"sv,
                                          "annul"sv, "suspend"sv, "hold"sv, "called off"sv, "mov"sv,
                                          "push"sv, "bump"sv, "shift"sv, "cambiad"sv, "deplac"sv,
                                          "report"sv};
    return std::any_of(kStems.begin(), kStems.end(), [&](std::string_view s) { return key.find(s) != std::string_view::npos; });
}

}  // namespace

bool is_called_off(std::string_view key) {
    if (!may_call_off(key)) return false;
    const std::vector<KeyWord> words = words_of(key);
    if (words.empty()) return false;
    // «on hold», «called off»: two words read as one, alone or set off at the head of the phrase.
    if (words.size() >= 2) {
        const std::string pair = std::string(words[0].text) + " " + std::string(words[1].text);
        if (one_of(kCalledOffAlone, pair) && set_off(key, words[1].end, words, 2)) return true;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words[i].text;
        const bool negated = (i > 0 && one_of(kNot, words[i - 1].text)) || (i + 1 < words.size() && one_of(kFrom, words[i + 1].text));
        if (negated) continue;
        if (one_of(kCalledOff, w)) return true;
        if (i == 0 && one_of(kCalledOffAlone, w) && set_off(key, words[0].end, words, 1)) return true;
        if (one_of(kMoved, w) && i + 1 < words.size()) {
            // «moved to Thu», «pushed till next week», «moved 16/7»: a day it moves to.
            std::size_t at = i + 1;
            if (at < words.size() && one_of(kTowards, words[at].text)) ++at;
            if (at < words.size() && names_a_day(words[at].text)) return true;
        }
    }
    return false;
}

}  // namespace crewlark::lexicon
