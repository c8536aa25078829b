// Crews a schedule defines in its own legend, and what a cell that names one means.

#include "layout/crew_legend.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "crewlark/classify.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"
#include "layout/internal.hpp"

namespace crewlark::layout {

namespace {

// A legend's member passes as a person's name from this person score on, as a crew list's does.
constexpr float kMemberScore = 0.4f;
// Longer texts are notes or whole schedules, never a legend.
constexpr std::size_t kMaxLegendText = 4000;
constexpr std::size_t kMaxLabel = 30;

bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The words that name a crew in the languages the lexicon reads; a label «<word> X» is also written
// «X» or with the word's initial («C1» for «Crew 1», «G2» for «Gang 2»).
bool is_crew_word(std::string_view token) {
    static constexpr std::string_view kWords[] = {"crew",  "team",   "gang",    "equipo", "equipe",
                                                  "grupo", "brigada", "cuadrilla"};
    return std::find(std::begin(kWords), std::end(kWords), token) != std::end(kWords);
}

// A code written in capitals and digits, one to four of them with a capital among them («C1», «G2»,
// «A», «HV»): how an office labels a crew it keys below.
bool is_code(std::string_view label) {
    if (label.empty() || label.size() > 4) return false;
    bool upper = false;
    for (char c : label) {
        if (is_ascii_upper(c)) upper = true;
        else if (!is_ascii_digit(c)) return false;
    }
    return upper;
}

// The label without a parenthetical after it («Equipo A (mantenimiento)» is «Equipo A»).
std::string_view label_core(std::string_view label) {
    label = unicode::trim(label);
    if (!label.empty() && label.back() == ')') {
        if (const auto open = label.rfind('('); open != std::string_view::npos && open > 0)
            label = unicode::trim(label.substr(0, open));
    }
    return unicode::trim(text::strip(label, ".:=-#*"));
}

// Whether a label may name a crew: a crew name, or a code. Weekdays, statuses («PTO: Dan, Kai») and
// column headers list people for another reason.
// Within a key block of crews, a label in words of its own names one too («Poda (arbolado)»); even a
// lead's name there («Dan (lead): Kai, Tyler») labels the crew he leads.
bool may_label_crew(std::string_view label, bool in_key) {
    if (label.empty() || label.size() > kMaxLabel) return false;
    const std::string key = text::key(label);
    if (lexicon::crew_name(key)) return true;
    if (lexicon::status_word(key) || lexicon::header_role(key) || dates::is_day_not_name(label)) return false;
    if (is_code(label)) return true;
    return in_key && !key.empty();
}

// Where the label of a legend part ends and its people begin: the first «:», «=» or spaced dash.
std::optional<std::pair<std::size_t, std::size_t>> label_separator(std::string_view part) {
    std::size_t best = std::string_view::npos;
    std::size_t width = 0;
    auto consider = [&](std::string_view sep) {
        const auto at = part.find(sep);
        if (at != std::string_view::npos && at < best) {
            best = at;
            width = sep.size();
        }
    };
    for (std::string_view sep : {":", "=", " - ", " \u2013 ", " \u2014 "}) consider(sep);
    if (best == std::string_view::npos || best == 0) return std::nullopt;
    return std::pair{best, width};
}

// The parts of a text a legend may write one crew in: its lines, and within a line the parts set
// apart by a tab or a gap of three spaces or more («CREW 1 = Jono + Baz     CREW 2 = Pete + Simmo»).
std::vector<std::string_view> legend_parts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        const auto part = unicode::trim(text.substr(start, end - start));
        if (!part.empty()) parts.push_back(part);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || c == '\t') {
            flush(i);
            start = i + 1;
        } else if (c == ' ' && i + 2 < text.size() && text[i + 1] == ' ' && text[i + 2] == ' ') {
            flush(i);
            while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
            start = i + 1;
        }
    }
    flush(text.size());
    return parts;
}

// The other keys a label is written by in the cells: «Crew 1» as «C1», «Equipo A» as «A» and «EA».
std::vector<std::string> alias_keys(std::string_view label) {
    const auto words = text::tokens(label);
    if (words.size() != 2) return {};
    const bool word_first = is_crew_word(words[0]);
    if (!word_first && !is_crew_word(words[1])) return {};
    const std::string& crew_word = word_first ? words[0] : words[1];
    const std::string& mark = word_first ? words[1] : words[0];
    if (mark.empty() || mark.size() > 2 || is_crew_word(mark)) return {};
    // A bare number is no label a cell would name a crew by: «2» is a count or a day.
    if (std::all_of(mark.begin(), mark.end(), is_ascii_digit)) return {crew_word.substr(0, 1) + mark};
    return {mark, crew_word.substr(0, 1) + mark};
}

// The members a part lists: two or more people (one where a crew of one is known to be meant), none of
// them a crew, a status or a number.
std::optional<std::vector<std::string>> legend_members(std::string_view people, const cells::SurnameFirst& sf,
                                                       bool one_member) {
    const auto parsed = cells::parse_cell(people, cells::Mode::People, sf);
    if (parsed.status || parsed.open_slot || parsed.items.size() < (one_member ? 1u : 2u)) return std::nullopt;
    std::vector<std::string> members;
    for (const auto& item : parsed.items) {
        if (std::any_of(item.text.begin(), item.text.end(), is_ascii_digit)) return std::nullopt;
        if (classify::person_score(item.text) < kMemberScore || lexicon::crew_name(text::key(item.text)))
            return std::nullopt;
        auto bare = classify::name_without_contact(item.text);
        members.push_back(bare ? std::move(*bare) : text::clean(item.text));
    }
    return members;
}

// The keys of a name as it may be written short: the whole key, and its first word.
bool names_member(std::string_view name_key, std::string_view member_key) {
    if (name_key.empty()) return false;
    if (name_key == member_key) return true;
    return member_key.size() > name_key.size() && member_key.starts_with(name_key) &&
           member_key[name_key.size()] == ' ';
}

// Whether a text writes a member's first name as a word of its own.
bool names_in(std::string_view text, std::string_view member_key) {
    const auto words = text::tokens(text);
    const auto name = text::tokens(member_key);
    return !name.empty() && std::find(words.begin(), words.end(), name.front()) != words.end();
}

// The members `names` (a people text) picks out of `members`, spelled as the legend spells them.
std::vector<std::string> picked(std::string_view names, const std::vector<std::string>& members) {
    std::vector<std::string> out;
    for (const auto& item : cells::parse_cell(names, cells::Mode::People).items) {
        const std::string k = text::key(item.text);
        const auto it = std::find_if(members.begin(), members.end(),
                                     [&](const std::string& m) { return names_member(k, text::key(m)); });
        out.push_back(it != members.end() ? *it : text::clean(item.text));
    }
    return out;
}

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (is_ascii_upper(c)) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A word or words that open a remark (lower case, a space after each).
std::optional<std::string_view> after_opening(std::string_view low, std::string_view original,
                                              std::initializer_list<std::string_view> openings) {
    for (std::string_view w : openings)
        if (low.starts_with(w)) return unicode::trim(original.substr(w.size()));
    return std::nullopt;
}
std::optional<std::string_view> before_closing(std::string_view low, std::string_view original,
                                               std::initializer_list<std::string_view> closings) {
    for (std::string_view w : closings)
        if (low.ends_with(w)) return unicode::trim(original.substr(0, original.size() - w.size()));
    return std::nullopt;
}

// What a remark beside a crew's label makes of its members: «Jono only», «minus Dale», «all 3». The
// flag says whether the remark itself names who is there (the members it picks, or all of them).
// The members of a crew that a text's people leave out.
std::vector<std::string> members_left_out(const std::vector<std::string>& members, const std::vector<std::string>& people) {
    std::vector<std::string> out;
    for (const auto& m : members)
        if (std::find(people.begin(), people.end(), m) == people.end()) out.push_back(m);
    return out;
}

std::vector<std::string> adjusted(std::string_view remark, const std::vector<std::string>& members, bool& said,
                                  std::string* rest = nullptr) {
    said = false;
    remark = unicode::trim(text::strip(unicode::trim(remark), "-\u2013,;"));
    const bool bracketed = remark.size() >= 2 && remark.front() == '(' && remark.back() == ')';
    if (bracketed) remark = unicode::trim(remark.substr(1, remark.size() - 2));
    if (remark.empty()) return members;
    const std::string low = lower_ascii(remark);
    if (auto only = before_closing(low, remark, {" only", " solo", " solamente", " seulement"}); only && !only->empty()) {
        said = true;
        return picked(*only, members);
    }
    if (auto only = after_opening(low, remark, {"only ", "just ", "solo ", "solamente ", "seulement "});
        only && !only->empty()) {
        said = true;
        return picked(*only, members);
    }
    if (auto less = after_opening(low, remark,
                                  {"minus ", "without ", "w/o ", "less ", "except ", "but not ", "no ", "not ", "sin ",
                                   "menos ", "sans ", "excepto "})) {
        const auto gone = picked(*less, members);
        std::vector<std::string> out;
        for (const auto& m : members)
            if (std::find(gone.begin(), gone.end(), m) == gone.end()) out.push_back(m);
        return out.empty() ? members : out;
    }
    // «(all 3)», «(full crew)», «todos»: the whole crew, whatever else the day says of one of them.
    for (std::string_view all : {"all", "full", "whole", "everyone", "todos", "todo el", "tous", "toute"})
        if (low.starts_with(all) && (low.size() == all.size() || low[all.size()] == ' ')) said = true;
    // Else a note about the crew («(app)»), or words after the label that say no more of its people
    // («C1 Lara»): the whole crew.
    if (!said && !bracketed && rest) *rest = std::string(remark);
    return members;
}

const Crew* crew_by_key(const Crews& crews, std::string_view key) {
    if (const auto it = crews.by_key.find(key); it != crews.by_key.end()) return &it->second;
    // A legend that keys its crews by a bare code («A = Lee, Ricky») under a title such as «GANGS» is
    // named in the cells with the crew word before the code («Gang A», «Crew 2»).
    const auto space = key.find(' ');
    if (space == std::string_view::npos || !is_crew_word(key.substr(0, space))) return nullptr;
    const std::string_view code = key.substr(space + 1);
    if (code.empty() || code.size() > 4 || code.find(' ') != std::string_view::npos) return nullptr;
    const auto it = crews.by_key.find(code);
    return it == crews.by_key.end() ? nullptr : &it->second;
}

}  // namespace

std::vector<LegendCrew> legend_crews(std::string_view text, const cells::SurnameFirst& surname_first, bool in_key,
                                     bool one_member) {
    if (text.size() < 5 || text.size() > kMaxLegendText) return {};
    if (text.find_first_of(":=-\u2013\u2014") == std::string_view::npos) return {};
    // Every part defines a crew, but for a title such as «CREWS:»: a day's box that writes «BM - Tyrell,
    // Eddie» among its other lines, or a key of jobs with one crew among them, is no legend.
    std::vector<LegendCrew> out;
    for (std::string_view part : legend_parts(text)) {
        if (part.back() == ':' && part.size() <= kMaxLabel) continue;
        const auto sep = label_separator(part);
        if (!sep) return {};
        const std::string_view label = label_core(part.substr(0, sep->first));
        if (!may_label_crew(label, in_key)) return {};
        auto members = legend_members(part.substr(sep->first + sep->second), surname_first, one_member);
        if (!members) return {};
        out.push_back(LegendCrew{text::clean(label), alias_keys(label), std::move(*members)});
    }
    return out;
}

std::optional<CrewUse> crew_people(const Crews& crews, std::string_view text, const std::optional<std::string>& remark) {
    if (crews.by_key.empty()) return std::nullopt;  // most sheets define no crew; spare the key
    const std::string whole = text::clean(text);
    if (const Crew* crew = crew_by_key(crews, text::key(whole))) {
        if (!remark) return CrewUse{crew->members};
        bool said = false;
        auto people = adjusted(*remark, crew->members, said);
        auto left_out = members_left_out(crew->members, people);
        return CrewUse{std::move(people), !said, {}, {}, std::move(left_out)};
    }
    if (whole.size() > 200) return std::nullopt;
    const std::string low = lower_ascii(whole);

    // «Ben w/ C1»: Ben works with the crew that day, the crew's own people are booked by its own line.
    for (std::string_view with : {" w/ ", " with ", " con ", " avec "}) {
        const auto at = low.find(with);
        if (at == std::string::npos || at == 0) continue;
        const std::string_view after = unicode::trim(std::string_view(whole).substr(at + with.size()));
        const std::string_view before = unicode::trim(std::string_view(whole).substr(0, at));
        if (crew_by_key(crews, text::key(label_core(after))) && !crew_by_key(crews, text::key(before)))
            return CrewUse{{std::string(before)}, false};
    }

    // The label first, then a remark: the longest beginning that names a crew, at a space or a bracket.
    const Crew* crew = nullptr;
    std::size_t label_end = 0;
    for (std::size_t i = 1; i < whole.size(); ++i) {
        if (whole[i] != ' ' && whole[i] != '(') continue;
        if (const Crew* found = crew_by_key(crews, text::key(std::string_view(whole).substr(0, i)))) {
            crew = found;
            label_end = i;
        }
    }
    if (!crew) return std::nullopt;
    const std::string_view label = unicode::trim(std::string_view(whole).substr(0, label_end));
    const std::string_view beside = unicode::trim(std::string_view(whole).substr(label_end));
    // A bare word after a one-letter label is a name of its own («A Smith» is no crew «A»).
    if (label.size() < 2 && beside.front() != '(') return std::nullopt;
    // «C1 (Jono only) Lara»: a bracket about the people, then the words that begin the job.
    std::string_view about = beside;
    std::string_view after;
    if (beside.front() == '(') {
        if (const auto close = beside.find(')'); close != std::string_view::npos) {
            about = beside.substr(0, close + 1);
            after = unicode::trim(beside.substr(close + 1));
        }
    }
    bool said = false;
    std::string rest;
    auto people = adjusted(about, crew->members, said, &rest);
    if (!after.empty()) rest = std::string(after);
    // Only plain words begin a job: «+ Eddie (demo)» adds a person the line's reading takes on its own.
    if (rest.find_first_of("+,&/()") != std::string::npos) rest.clear();
    auto left_out = members_left_out(crew->members, people);
    return CrewUse{std::move(people), !said, std::string(label), std::move(rest), std::move(left_out)};
}

namespace {

// The last row of each sheet that a crew's cell stands in.
std::map<uint16_t, uint32_t> last_crew_rows(const Gathered& reading) {
    std::map<uint16_t, uint32_t> last;
    for (const auto& b : reading.crew_bookings) {
        auto [it, added] = last.try_emplace(b.cell.sheet, b.cell.row);
        if (!added) it->second = std::max(it->second, b.cell.row);
    }
    return last;
}

// Whether a cell stands below every crew row of its sheet: a note under the table. Time off noted
// there was written after the crews were drawn up and leaves them as they stand («Marcelino de
// vacaciones miércoles» under a row that still lists him): the member's crew job and his absence
// both hold, a clash for the office to settle. Time off above the table, or in its cells, is what
// the crews were drawn up around.
bool written_after(const std::map<uint16_t, uint32_t>& last, model::CellRef cell) {
    const auto it = last.find(cell.sheet);
    return it != last.end() && cell.row > it->second;
}

}  // namespace

void settle_crews(Gathered& reading) {
    if (reading.crew_bookings.empty()) return;
    using Booking = std::tuple<std::string_view, Date, std::string_view, model::CellRef>;
    std::map<Booking, std::size_t> left;
    std::vector<std::string> members;  // every member a crew's name booked, by key, once
    for (const auto& b : reading.crew_bookings) {
        ++left[Booking{b.person, b.date, b.job, b.cell}];
        members.push_back(text::key(b.person));
    }
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    // A short form that stands for exactly one member is that member, as the legend spells it.
    auto member_for = [&](const std::string& name) -> const std::string* {
        const std::string* found = nullptr;
        for (const auto& m : members) {
            if (!names_member(name, m)) continue;
            if (found) return nullptr;
            found = &m;
        }
        return found;
    };
    std::map<std::string, std::string> spelled;  // member key -> the name as the crew booked it
    for (const auto& b : reading.crew_bookings) spelled.try_emplace(text::key(b.person), b.person);
    const auto after_table = last_crew_rows(reading);

    // Which entries the crews booked, and the members each day says are off.
    std::vector<char> by_crew(reading.assignments.size(), 0);
    std::map<Date, std::vector<std::string>> off;
    for (std::size_t i = 0; i < reading.assignments.size(); ++i) {
        model::Assignment& a = reading.assignments[i];
        if (!a.person || a.person->empty()) continue;
        if (!a.status) {
            const std::string_view job = a.job ? std::string_view(*a.job) : std::string_view();
            const auto it = left.find(Booking{*a.person, a.date, job, a.cell});
            if (it != left.end() && it->second > 0) {
                --it->second;
                by_crew[i] = 1;
                continue;
            }
        }
        const std::string key = text::key(*a.person);
        const std::string* member = member_for(key);
        if (member && *member != key) a.person = spelled[*member];
        if (a.status && member && !written_after(after_table, a.cell)) off[a.date].push_back(*member);
    }
    if (off.empty()) return;
    // Members the sheet wrote out of their crew on a day they were off.
    std::set<std::string> cut_by_hand;
    for (const auto& left : reading.crew_left_out) {
        const auto day = off.find(left.date);
        const std::string member = text::key(left.person);
        if (day != off.end() && std::find(day->second.begin(), day->second.end(), member) != day->second.end())
            cut_by_hand.insert(member);
    }
    std::size_t i = 0;
    std::erase_if(reading.assignments, [&](const model::Assignment& a) {
        if (!by_crew[i++]) return false;
        const auto day = off.find(a.date);
        if (day == off.end()) return false;
        const std::string member = text::key(*a.person);
        if (std::find(day->second.begin(), day->second.end(), member) == day->second.end()) return false;
        if (cut_by_hand.contains(member)) return false;
        // A cell that names the member himself books him whatever his crew does («Hank: Domain
        // backflow retest» on his day off): that is the clash to report.
        return !(a.job && names_in(*a.job, member));
    });
}

}  // namespace crewlark::layout
