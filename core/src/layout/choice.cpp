#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "crewlark/classify.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/lexicon.hpp"
#include "layout/absence.hpp"
#include "layout/choice.hpp"
#include "layout/crew_legend.hpp"
#include "layout/drawing.hpp"
#include "layout/leave_register.hpp"
#include "layout/log.hpp"
#include "layout/noted_jobs.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {

namespace {

// A candidate with its score, computed once for the sorts and comparisons.
struct Scored {
    Candidate candidate;
    float score = 0;
};

bool has_content(const Candidate& c) { return !c.assignments.empty() || !c.jobs.empty(); }

// A reading that finds the days scores at least this share of one that puts every entry on one day
// to take its place: it reads nearly as much, and dates it.
constexpr float kDaysShare = 0.9f;

// The number of distinct days the entries of a candidate fall on, counted up to two.
std::size_t entry_days(const Candidate& c) {
    if (c.assignments.empty()) return 0;
    const Date first = c.assignments.front().date;
    for (const auto& a : c.assignments)
        if (a.date != first) return 2;
    return 1;
}

// A crew list that writes a name the schedule goes by in brackets («Mike Tran (Big Mike)») says who
// that name is: the entries written «Big Mike» are Mike Tran, and the list names him plainly. A
// bracket that is not written as a name in the schedule («(apprentice)», «(sub)») stays as it is.
std::vector<std::string> settle_roster_aliases(const std::vector<std::string>& roster, Candidate& reading) {
    std::vector<std::string> out;
    out.reserve(roster.size());
    for (const auto& entry : roster) {
        const std::size_t open = entry.rfind('(');
        const std::string_view full = open == std::string::npos ? std::string_view() : std::string_view(entry).substr(0, open);
        if (open == std::string::npos || !entry.ends_with(")") || text::clean(full).empty()) {
            out.push_back(entry);
            continue;
        }
        const std::string alias_key = text::key(std::string_view(entry).substr(open + 1, entry.size() - open - 2));
        std::string name = text::clean(full);
        std::size_t renamed = 0;
        for (auto& a : reading.assignments)
            if (a.person && !alias_key.empty() && text::key(*a.person) == alias_key) {
                a.person = name;
                ++renamed;
            }
        if (renamed == 0) {
            out.push_back(entry);
            continue;
        }
        reading.notes.push_back(fmt::format("\u201c{}\u201d is {}, as the crew list says.",
                                            text::clean(std::string_view(entry).substr(open + 1, entry.size() - open - 2)), name));
        out.push_back(std::move(name));
    }
    return out;
}

// The roster note counts its names; one name reads in the singular.
std::string roster_note(std::size_t names) {
    return fmt::format("Using the roster block ({} name{}) as the full crew list.", names, names == 1 ? "" : "s");
}

// The question about a close call between two layouts of different families; none when the chosen
// one clearly wins, the runner-up is weak, or both read the sheet the same way round.
std::optional<model::Question> layout_question(const Scored& chosen, const Scored& runner_up) {
    if (!(chosen.score - runner_up.score < 0.03f)) return std::nullopt;
    if (runner_up.candidate.assignments.empty() || !(runner_up.score > 0.5f)) return std::nullopt;
    if (model::layout_family(chosen.candidate.layout) == model::layout_family(runner_up.candidate.layout))
        return std::nullopt;
    // A reading that puts every entry on one day, beside one that found the sheet's days, missed them.
    if (entry_days(runner_up.candidate) == 1 && entry_days(chosen.candidate) > 1) return std::nullopt;
    const std::string chosen_label(model::layout_label(chosen.candidate.layout));
    return model::question::PickLayout{{chosen_label, std::string(model::layout_label(runner_up.candidate.layout))},
                                       chosen_label};
}

// A purchase-list header word as a cell writes it: «QTY:», «Part #», «Order No.».
std::string purchase_word_of(std::string_view cell_text) {
    std::string k = text::key(cell_text);
    while (!k.empty() && (k.back() == ' ' || k.back() == '#' || k.back() == '.' || k.back() == ':')) k.pop_back();
    return std::string(unicode::trim(k));
}

// The words of a sheet name's key: maximal runs of alphabetic or numeric characters.
std::vector<std::string> name_words(std::string_view name) {
    const std::string k = text::key(name);
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < k.size();) {
        const auto d = unicode::decode_at(k, i);
        if (unicode::is_alphabetic(d.cp) || unicode::is_numeric(d.cp)) {
            word.append(k, i, d.len);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        i += d.len;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// One sheet that gave a candidate, with its score and how much its people look like names (worked
// out once: every test of the sheet below asks for it).
struct Weighed {
    SheetCandidate sheet;
    float score = 0;
    float likeness = 0;
};

// Among sheets that are equally the schedule (a tab per week), the one a user means today: the sheet
// whose weeks hold today, else the one whose dates begin soonest after it within a few weeks (next
// week's sheet, made ahead), else the tab the workbook was left on: a check made far from every tab's
// weeks says nothing of which one is meant. None when nothing tells them apart; the first of several equal ones wins. Only dates
// the sheet gives itself count (its headers, its titles, its tab's name).
std::optional<std::size_t> sheet_for_today(const std::vector<Weighed*>& rivals, const SheetDefault& by) {
    if (by.today) {
        const Date today = *by.today;
        std::optional<std::size_t> coming, holding;
        Date coming_first{}, holding_first{};
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            const auto& dates = rivals[i]->sheet.candidate.dates;
            // A tab whose weekdays name no week of their own is dated by the week of the check: that
            // says nothing of which week it holds.
            if (dates.empty() || rivals[i]->sheet.candidate.undated_weekdays) continue;
            // Whole weeks: a Monday-to-Friday tab still holds the Saturday it is checked on.
            const Date first = calendar::monday_of(*dates.begin());
            const Date last = calendar::add_days(calendar::monday_of(*dates.rbegin()), 6);
            // Two tabs may hold the week of today (December's last days and January's first): the one
            // that begins later is the one made ahead, which the user is looking at.
            if (first <= today && today <= last) {
                if (!holding || *dates.begin() > holding_first) {
                    holding = i;
                    holding_first = *dates.begin();
                }
                continue;
            }
            const bool soon = calendar::days_between(today, first) <= 7L * dates::kNearWeeks;
            if (first > today && soon && (!coming || first < coming_first)) {
                coming = i;
                coming_first = first;
            }
        }
        if (holding) return holding;
        if (coming) return coming;
    }
    if (by.active_sheet)
        for (std::size_t i = 0; i < rivals.size(); ++i)
            if (rivals[i]->sheet.sheet == *by.active_sheet) return i;
    return std::nullopt;
}

// The names spreadsheet programs give new sheets, before the number they count them by.
constexpr std::array<std::string_view, 16> kDefaultSheetWords = {
        "sheet", "hoja",  "feuil", "tabelle", "foglio", "planilha", "folha",    "blad",
        "ark",   "arkusz", "list", "лист",    "sayfa",  "munkalap", "taulukko", "tabel"};

// Whether a sheet's name is one a spreadsheet program gave it: its word for a sheet and a number.
bool default_sheet_name(std::string_view name) {
    const auto words = name_words(name);
    if (words.empty() || words.size() > 2) return false;
    std::string word = words.front();
    std::string number = words.size() == 2 ? words[1] : std::string();
    if (number.empty()) {
        const auto digits = word.find_first_of("0123456789");
        if (digits == std::string::npos || digits == 0) return false;
        number = word.substr(digits);
        word.resize(digits);
    }
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
           std::find(kDefaultSheetWords.begin(), kDefaultSheetWords.end(), word) != kDefaultSheetWords.end();
}

// The most days from first to last that one tab of a schedule split over tabs covers.
constexpr long kMaxPartDays = 31;

// Whether two sheets are parts of one schedule: the same kind of table over the same weeks, each
// dated by its own words, holding different entries (a tab per site, crew, person or day). Tabs
// whose weekdays name no week of their own could be any weeks, and a tab that repeats most of
// another's entries is a copy or an older version of it, not a part.
bool one_schedule(const Candidate& a, const Candidate& b, std::string_view a_name, std::string_view b_name) {
    if (a.dates.empty() || b.dates.empty() || a.undated_weekdays || b.undated_weekdays) return false;
    // Tabs of a day each are told apart by their days; tabs of the same days only by their names, and a
    // name the spreadsheet program gave («Sheet2») says nothing of what its tab holds: the tabs may as
    // well be two versions of the week.
    const bool days = a.dates.size() == 1 && b.dates.size() == 1 && a.dates != b.dates;
    if (!days && (default_sheet_name(a_name) || default_sheet_name(b_name))) return false;
    // A part covers a week, a fortnight or a month; dates spread wider are read from something else.
    for (const Candidate* c : {&a, &b})
        if (calendar::days_between(*c->dates.begin(), *c->dates.rbegin()) > kMaxPartDays) return false;
    if (model::layout_family(a.layout) != model::layout_family(b.layout)) return false;
    if (calendar::monday_of(*a.dates.begin()) != calendar::monday_of(*b.dates.begin()) ||
        calendar::monday_of(*a.dates.rbegin()) != calendar::monday_of(*b.dates.rbegin()))
        return false;
    const Candidate& small = a.assignments.size() <= b.assignments.size() ? a : b;
    const Candidate& large = &small == &a ? b : a;
    auto entry = [](const model::Assignment& x) {
        return std::tuple(text::key(x.person.value_or("")), text::key(x.job.value_or("")), x.date);
    };
    std::set<std::tuple<std::string, std::string, Date>> held;
    for (const auto& x : large.assignments) held.insert(entry(x));
    std::size_t shared = 0;
    for (const auto& x : small.assignments) shared += held.count(entry(x));
    return 2 * shared <= small.assignments.size();
}

// Whether every person a candidate reads is written in the letters names are made of, if nothing more
// («GOIRI», «UGARTE»: surnames the lexicon does not know).
bool all_name_like(const Candidate& c) {
    std::set<std::string_view> people;
    for (const auto& a : c.assignments)
        if (a.person) people.insert(*a.person);
    return std::all_of(people.begin(), people.end(),
                       [](std::string_view p) { return classify::person_score(p) >= 0.4f; });
}

// Whether a sheet may be a part of a schedule split over tabs: a table of people's names, however few.
// A tab that opens with another tab's very headings is the same table: its names need only each be
// written as a name may be.
bool may_be_part(const Weighed& w) {
    if (w.sheet.purchase_list || w.sheet.candidate.assignments.empty()) return false;
    return w.likeness >= 0.6f || (w.sheet.twin_tab && all_name_like(w.sheet.candidate));
}

// The name a schedule read from several tabs goes by: its tabs' names in workbook order.
std::string tabs_label(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " + ") + n;
    return out;
}

// The note that says which tabs were read together.
std::string tabs_note(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
        list += fmt::format("“{}”", names[i]);
    }
    return fmt::format("The tabs {} hold the same kind of table for the same week, so I read them together as one "
                       "schedule.",
                       list);
}

// Adds another tab's reading of the same schedule to `into`: its entries, dates, jobs, idle days,
// crew list, questions and notes, each once.
void add_tab(Candidate& into, Candidate&& part) {
    into.assignments.insert(into.assignments.end(), std::make_move_iterator(part.assignments.begin()),
                            std::make_move_iterator(part.assignments.end()));
    into.dates.insert(part.dates.begin(), part.dates.end());
    for (auto& j : part.jobs)
        if (std::find(into.jobs.begin(), into.jobs.end(), j) == into.jobs.end()) into.jobs.push_back(std::move(j));
    for (auto& d : part.inactive_days)
        if (std::find(into.inactive_days.begin(), into.inactive_days.end(), d) == into.inactive_days.end())
            into.inactive_days.push_back(std::move(d));
    if (part.crew_list) {
        if (!into.crew_list) into.crew_list.emplace();
        for (auto& n : *part.crew_list)
            if (std::find(into.crew_list->begin(), into.crew_list->end(), n) == into.crew_list->end())
                into.crew_list->push_back(std::move(n));
    }
    for (auto& p : part.person_ids) into.person_ids.push_back(std::move(p));
    for (auto& q : part.questions) model::push_question(into.questions, std::move(q));
    for (auto& n : part.notes)
        if (std::find(into.notes.begin(), into.notes.end(), n) == into.notes.end()) into.notes.push_back(std::move(n));
}

}  // namespace

float person_likeness(const Candidate& candidate) {
    std::set<std::string> people;  // byte order, each text once
    // A grid's assignments come a person's row at a time: a repeat of the one before is passed at once.
    const std::string* last = nullptr;
    for (const auto& a : candidate.assignments) {
        if (!a.person || (last && *last == *a.person)) continue;
        people.insert(*a.person);
        last = &*a.person;
    }
    if (people.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& p : people) sum += classify::person_score(p);
    return sum / static_cast<float>(people.size());
}

float score(const Candidate& candidate) { return score(candidate, person_likeness(candidate)); }

float score(const Candidate& candidate, float people_likeness) {
    const std::size_t n = candidate.assignments.size();
    if (n == 0) return 0.0f;
    const bool any_person = std::any_of(candidate.assignments.begin(), candidate.assignments.end(),
                                        [](const model::Assignment& a) { return a.person.has_value(); });
    const float likeness = any_person ? 0.5f * people_likeness + 0.5f : 1.0f;
    const float read = static_cast<float>(candidate.cells_read);
    const float seen = static_cast<float>(candidate.cells_read + candidate.cells_unplaced);
    const float fit = seen > 0.0f ? read / seen : 0.0f;
    const float entries = static_cast<float>(n);
    return likeness * ((entries / (entries + 2.0f)) * fit);
}

std::optional<Candidate> choose_layout(std::vector<Candidate> candidates, const model::Answers& answers,
                                       const std::optional<std::vector<std::string>>& roster) {
    std::vector<Scored> list;
    for (auto& c : candidates) {
        if (!has_content(c)) continue;
        const float s = score(c);
        list.push_back({std::move(c), s});
    }
    if (list.empty()) return std::nullopt;
    std::stable_sort(list.begin(), list.end(), [](const Scored& x, const Scored& y) { return x.score > y.score; });
    // Of two readings that score nearly alike, one that puts every entry on a single day has missed the
    // days the other found (a list read without the day headings above its rows).
    bool found_days = false;
    if (list.size() >= 2 && list[1].score >= kDaysShare * list[0].score && entry_days(list[0].candidate) == 1 &&
        entry_days(list[1].candidate) > 1) {
        std::swap(list[0], list[1]);
        found_days = true;
    }

    std::vector<std::string> options;
    for (const auto& s : list) {
        std::string label(model::layout_label(s.candidate.layout));
        if (std::find(options.begin(), options.end(), label) == options.end()) options.push_back(std::move(label));
    }

    // A layout the user picked wins when some reader found it on this sheet; otherwise the answer is ignored.
    std::size_t pick = 0;
    bool forced = false;
    if (const auto* answer = answers.get_subject("pick_layout"); answer && answer->kind == model::Answer::Kind::Pick) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (model::layout_label(list[i].candidate.layout) == answer->picked) {
                pick = i;
                forced = true;
                break;
            }
        }
    }
    Scored chosen = std::move(list[pick]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));

    // No question when the chosen reading found days the other missed: the other is plainly wrong.
    if (!list.empty() && !forced && !(found_days && pick == 0)) {
        if (auto q = layout_question(chosen, list.front())) model::push_question(chosen.candidate.questions, *q);
    }

    Candidate result = std::move(chosen.candidate);
    settle_crews(result);
    if (roster) {
        result.notes.push_back(roster_note(roster->size()));
        result.crew_list = settle_roster_aliases(*roster, result);
    }
    // The options and the question keep the reader's own label: crews are a reading of it, not a rival.
    if (result.crew_expanded) result.layout = model::Layout::CrewBased;
    result.layout_options = std::move(options);
    return result;
}

std::optional<Candidate> read_sheet(const grid::Grid& grid, const settings::Settings& settings,
                                    const model::Answers& answers, const matching::Tiebreaker& tiebreaker,
                                    const Crews* elsewhere, std::shared_ptr<const TextFactTable> facts,
                                    std::optional<Date> stated) {
    const grid::Grid flipped = grid.transposed();
    // Dates written without a year are read nearest the day the sheet states of itself, so that a
    // file that says its dates reads the same on whatever day it is checked.
    const Date today = stated.value_or(settings.today);
    SheetCtx upright(grid, today, answers, tiebreaker, std::move(facts), settings.today);
    // Both orientations hold the same texts, numbered alike: their facts are worked out once.
    SheetCtx transposed(flipped, today, answers, tiebreaker, upright.facts, settings.today);
    if (elsewhere) {
        upright.crews.add_missing(*elsewhere);
        transposed.crews.add_missing(*elsewhere);
    }
    static const std::optional<std::vector<std::string>> kNoRoster;
    auto candidates = reader_candidates(upright, transposed);
    // A tab that names its site and a reading that puts the table's entries there: a reading that finds
    // other jobs across the top has taken the table's trades or roles for sites.
    if (tab_names_site(grid) && std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return !c.assignments.empty() && c.jobs.size() <= 1 &&
                   std::all_of(c.assignments.begin(), c.assignments.end(), [&](const model::Assignment& a) {
                       return !a.job || *a.job == grid.name;
                   });
        }))
        std::erase_if(candidates, [](const Candidate& c) {
            return model::layout_family(c.layout) == model::LayoutFamily::JobsByDays;
        });
    // A board whose every job is a heading word («Crew», «Job 1», «Job 2») has read the fields of a list
    // as its jobs: where a list reading of the same sheet heads its columns with those words, it wins.
    const auto heading_word = [](std::string_view t) {
        const std::string key = text::key(t);
        return lexicon::header_role(key) || lexicon::header_role(text::strip_back(key, " 0123456789#"));
    };
    const auto fields_as_jobs = [&](const Candidate& c) {
        return model::layout_family(c.layout) == model::LayoutFamily::JobsByDays && !c.jobs.empty() &&
               std::all_of(c.jobs.begin(), c.jobs.end(), heading_word);
    };
    if (std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return !c.assignments.empty() && !fields_as_jobs(c) &&
                   std::count_if(c.columns.begin(), c.columns.end(), [&](const model::ColumnReading& col) {
                       return (col.role == "Person" || col.role == "Job") && heading_word(col.header);
                   }) >= 2;
        }))
        std::erase_if(candidates, fields_as_jobs);
    auto chosen = choose_layout(std::move(candidates), answers,
                                grid.is_transposed ? kNoRoster : upright.roster);
    if (chosen) {
        add_absences(*chosen, upright);
        add_noted_jobs(*chosen, upright);
    }
    return chosen;
}

bool is_purchase_list(const grid::Grid& grid) {
    const std::size_t rows = std::min<std::size_t>(grid.rows(), 6);
    for (std::size_t r = 0; r < rows; ++r) {
        std::set<std::string> words;
        for (std::size_t c = 0; c < grid.columns(); ++c) {
            std::string w = purchase_word_of(grid.cell(r, c).text);
            if (std::find(PURCHASE_WORDS.begin(), PURCHASE_WORDS.end(), w) != PURCHASE_WORDS.end())
                words.insert(std::move(w));
        }
        if (words.size() > 1) return true;
    }
    return false;
}

bool names_schedule(std::string_view sheet_name) {
    const auto words = name_words(sheet_name);
    return std::any_of(words.begin(), words.end(), [](const std::string& w) {
        return std::find(SHEET_NAME_WORDS.begin(), SHEET_NAME_WORDS.end(), w) != SHEET_NAME_WORDS.end();
    });
}

bool tab_names_site(const grid::Grid& g) {
    if (!g.twin_tab || g.name.empty() || layout::names_schedule(g.name)) return false;
    bool letter = false;
    std::string word;
    auto names_time = [&] {
        return !word.empty() && (dates::weekday_word(word) || lexicon::is_month_word(word));
    };
    const std::string k = text::key(g.name);
    for (std::size_t i = 0; i < k.size();) {
        const auto d = unicode::decode_at(k, i);
        if (unicode::is_numeric(d.cp)) return false;
        if (unicode::is_alphabetic(d.cp)) {
            letter = true;
            word.append(k, i, d.len);
        } else {
            if (names_time()) return false;
            word.clear();
        }
        i += d.len;
    }
    return letter && !names_time();
}

namespace {

// The sheets in the order offered: those that read as a schedule first, then the others, each
// group in workbook order.
std::vector<std::string> offered_sheets(const std::vector<std::string>& names, const std::vector<bool>& schedule_like) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const bool first : {true, false})
        for (std::size_t i = 0; i < names.size(); ++i)
            if ((i < schedule_like.size() && schedule_like[i]) == first) out.push_back(names[i]);
    return out;
}

}  // namespace

model::Reading choose_sheet(std::vector<SheetCandidate> sheets, const std::vector<std::string>& sheet_names,
                            const std::vector<std::string>& workbook_notes, const model::Answers& answers,
                            const SheetDefault& by, const JoinedTabs& joined) {
    model::Reading reading;
    if (sheets.empty()) {
        reading.notes = workbook_notes;
        return reading;
    }
    auto name_of = [&sheet_names](const SheetCandidate& s) -> std::string {
        return s.sheet < sheet_names.size() ? sheet_names[s.sheet] : std::string();
    };

    std::vector<Weighed> order;
    for (auto& s : sheets) {
        const float likeness = person_likeness(s.candidate);
        const float sc = score(s.candidate, likeness);
        order.push_back({std::move(s), sc, likeness});
    }
    // Purchase lists last: a material list full of names and dates must not pass for the schedule.
    std::stable_sort(order.begin(), order.end(), [](const Weighed& x, const Weighed& y) {
        if (x.sheet.purchase_list != y.sheet.purchase_list) return !x.sheet.purchase_list;
        if (x.score != y.score) return x.score > y.score;
        return x.sheet.sheet < y.sheet.sheet;
    });

    std::vector<std::size_t> plausible;
    std::vector<std::size_t> named;
    std::vector<bool> schedule_like(sheet_names.size(), false);  // by sheet index
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& w = order[i];
        if (w.sheet.purchase_list || w.sheet.candidate.assignments.size() < 3 || !(w.score >= 0.5f) ||
            !(w.likeness >= 0.6f))
            continue;
        plausible.push_back(i);
        if (w.sheet.sheet < schedule_like.size()) schedule_like[w.sheet.sheet] = true;
        if (names_schedule(name_of(w.sheet))) named.push_back(i);
    }
    auto to_front = [&order](std::size_t i) {
        std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i),
                    order.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    };
    bool ask = false;
    if (named.size() == 1) {
        to_front(named.front());
    } else {
        ask = plausible.size() >= 2;
        if (ask) {
            const std::vector<Weighed*> rivals = [&] {
                std::vector<Weighed*> out;
                for (const std::size_t i : plausible) out.push_back(&order[i]);
                return out;
            }();
            if (const auto i = sheet_for_today(rivals, by)) to_front(plausible[*i]);
        }
    }

    // The tabs that make one schedule with a plausible sheet, in workbook order (indices into `order`);
    // the sheet alone when no other is a part of it.
    auto parts_of = [&](std::size_t i) {
        std::vector<std::size_t> parts{i};
        if (!may_be_part(order[i])) return parts;
        // A part need not hold as much as a schedule alone (a day with two calls): being one with it says so.
        for (std::size_t j = 0; j < order.size(); ++j)
            if (j != i && may_be_part(order[j]) &&
                one_schedule(order[i].sheet.candidate, order[j].sheet.candidate, name_of(order[i].sheet),
                             name_of(order[j].sheet)))
                parts.push_back(j);
        std::sort(parts.begin(), parts.end(),
                  [&](std::size_t x, std::size_t y) { return order[x].sheet.sheet < order[y].sheet.sheet; });
        return parts;
    };
    auto names_of = [&](const std::vector<std::size_t>& parts) {
        std::vector<std::string> out;
        for (const std::size_t i : parts) out.push_back(name_of(order[i].sheet));
        return out;
    };

    std::size_t pick = 0;
    bool single = false;  // the user picked one tab of several read together: that tab alone is read
    std::optional<std::string> unreadable_pick;  // a picked sheet that gave nothing to read
    if (const auto* answer = answers.get_subject("pick_sheet"); answer && answer->kind == model::Answer::Kind::Pick) {
        const std::string wanted = text::key(answer->picked);
        bool found = false;
        for (std::size_t i = 0; i < order.size() && !found; ++i) {
            if (text::key(name_of(order[i].sheet)) == wanted) {
                pick = i;
                found = single = true;
            }
        }
        for (std::size_t k = 0; k < plausible.size() && !found; ++k) {
            const auto parts = parts_of(plausible[k]);
            if (parts.size() > 1 && text::key(tabs_label(names_of(parts))) == wanted) {
                pick = plausible[k];
                found = true;
            }
        }
        if (!found) {
            const auto named_sheet = std::find_if(sheet_names.begin(), sheet_names.end(),
                                                  [&](const std::string& n) { return text::key(n) == wanted; });
            if (named_sheet != sheet_names.end()) unreadable_pick = *named_sheet;
        }
    }
    const std::vector<std::size_t> parts = single ? std::vector<std::size_t>{pick} : parts_of(pick);
    // A week split over tabs outweighs fewer tabs of other weeks: the question stays only while as
    // many plausible sheets lie outside the schedule as make it.
    if (parts.size() > 1) {
        const auto outside = std::count_if(plausible.begin(), plausible.end(), [&](std::size_t i) {
            return std::find(parts.begin(), parts.end(), i) == parts.end();
        });
        if (static_cast<std::size_t>(outside) < parts.size()) ask = false;
    }
    std::vector<std::string> tab_names = names_of(parts);
    SheetCandidate chosen = std::move(order[parts.front()].sheet);
    Candidate& c = chosen.candidate;
    hours_after_jobs(c);
    for (std::size_t k = 1; k < parts.size(); ++k) {
        Candidate& part = order[parts[k]].sheet.candidate;
        hours_after_jobs(part);
        add_tab(c, std::move(part));
    }
    if (parts.size() > 1 && joined) {
        std::vector<uint16_t> tabs;
        tabs.push_back(chosen.sheet);
        for (std::size_t k = 1; k < parts.size(); ++k) tabs.push_back(order[parts[k]].sheet.sheet);
        joined(c, tabs);
    }

    reading.sheet = parts.size() > 1 ? tabs_label(tab_names) : name_of(chosen);
    if (sheet_names.size() > 1) reading.sheets = offered_sheets(sheet_names, schedule_like);
    if (parts.size() > 1) {
        reading.sheets.insert(reading.sheets.begin(), reading.sheet);
        c.notes.insert(c.notes.begin(), tabs_note(tab_names));
    }
    // The question stays while the choice is close, answered or not, so the user can change it.
    if (ask) reading.questions.push_back(model::question::PickSheet{reading.sheets, reading.sheet});
    reading.columns = std::move(c.columns);
    reading.assignments = std::move(c.assignments);
    reading.dates.assign(c.dates.begin(), c.dates.end());
    reading.jobs = std::move(c.jobs);
    reading.inactive_days = std::move(c.inactive_days);
    reading.crew_list = std::move(c.crew_list);
    reading.person_ids = std::move(c.person_ids);
    for (auto& q : c.questions) reading.questions.push_back(std::move(q));
    // Each note once, however many sheets or rows gave it.
    std::unordered_set<std::string> seen;
    for (const auto& n : workbook_notes)
        if (seen.insert(n).second) reading.notes.push_back(n);
    for (auto& n : c.notes)
        if (seen.insert(n).second) reading.notes.push_back(std::move(n));
    // The user picked a sheet that cannot be read: say so, rather than seem to obey.
    if (unreadable_pick)
        reading.notes.push_back(fmt::format("The sheet “{}” holds no schedule I can read, so I'm checking “{}”.",
                                            *unreadable_pick, reading.sheet));
    reading.layout_options = std::move(c.layout_options);
    reading.arrangement = c.arrangement;
    reading.layout = c.layout;
    return reading;
}

namespace {

// The rows at the top of a sheet whose texts make its headings: a title, the week, the column heads.
constexpr std::size_t kHeadingRows = 8;
constexpr std::size_t kHeadingColumns = 64;
// The most tabs compared for their headings; a workbook of more is no office's tab per site.
constexpr std::size_t kMaxTwinTabs = 64;
// The headings two tabs share to be one table: more than a title and a week.
constexpr std::size_t kTwinHeadings = 3;

// Marks the tabs that open with the same headings as another tab: each of them holds at least
// kTwinHeadings texts in its top rows that another tab holds in the same cells.
void mark_twin_tabs(std::vector<grid::Grid>& grids) {
    if (grids.size() < 2 || grids.size() > kMaxTwinTabs) return;
    using Heading = std::tuple<std::size_t, std::size_t, std::string>;
    std::vector<std::vector<Heading>> heads(grids.size());
    std::map<Heading, std::size_t> tabs_holding;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const grid::Grid& g = grids[i];
        if (!g.named_tab) continue;
        for (std::size_t r = 0; r < std::min(g.rows(), kHeadingRows); ++r)
            for (std::size_t c = 0; c < std::min(g.columns(), kHeadingColumns); ++c)
                if (std::string k = text::key(g.cell(r, c).text); !k.empty()) heads[i].emplace_back(r, c, std::move(k));
        for (const auto& h : heads[i]) ++tabs_holding[h];
    }
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const auto shared = std::count_if(heads[i].begin(), heads[i].end(),
                                          [&](const Heading& h) { return tabs_holding[h] > 1; });
        grids[i].twin_tab = static_cast<std::size_t>(shared) >= kTwinHeadings;
    }
}

// The day a tab's name names, in the year nearest `near`: the whole name is one date («Tue 13 Jan»,
// «Mon 7-14»). A weekday written beside it must fall on it, and so decides how «3-4» reads; a name that
// still reads as two days names none.
std::optional<Date> named_day(std::string_view name, Date near) {
    const auto tok = dates::parse(name);
    if (!tok || !dates::is_dated(*tok) || std::holds_alternative<dates::SerialDay>(*tok)) return std::nullopt;
    const auto weekday = dates::written_weekday(*tok);
    std::optional<Date> found;
    for (const bool day_first : {false, true}) {
        const auto d = dates::resolve(*tok, day_first, near);
        if (!d || (weekday && calendar::weekday(*d) != dates::number(*weekday))) continue;
        if (found && *found != *d) return std::nullopt;
        found = d;
    }
    return found;
}

// Gives each tab of a workbook kept a tab per day its day: two or more tabs each named by a different
// day, two of them less than a week apart. Tabs named a week apart («10 Mar», «17 Mar») are a tab per
// week named by its first day, whose dates their own headers give.
void mark_tab_days(std::vector<grid::Grid>& grids, const std::vector<std::optional<Date>>& stated, Date today) {
    std::vector<std::optional<Date>> days(grids.size());
    std::set<Date> seen;
    std::size_t named = 0;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        if (!grids[i].named_tab || grids[i].rows() == 0) continue;
        days[i] = named_day(grids[i].name, stated[i].value_or(today));
        if (!days[i]) continue;
        ++named;
        if (!seen.insert(*days[i]).second) return;  // two tabs of one day: versions, not a tab per day
    }
    if (named < 2) return;
    bool near = false;
    for (auto it = seen.begin(); std::next(it) != seen.end(); ++it)
        near = near || calendar::days_between(*it, *std::next(it)) < 7;
    if (!near || calendar::days_between(*seen.begin(), *seen.rbegin()) > kMaxPartDays) return;
    for (std::size_t i = 0; i < grids.size(); ++i) grids[i].tab_day = days[i];
}

}  // namespace

model::Reading read_workbook(const read::Workbook& workbook, const settings::Settings& settings,
                             const model::Answers& answers, const matching::Tiebreaker& tiebreaker) {
    std::vector<std::string> names;
    names.reserve(workbook.sheets.size());
    for (const auto& sheet : workbook.sheets) names.push_back(sheet.name);

    // A cell's sheet is a 16-bit index; sheets past that could not be pointed at.
    const std::size_t count = std::min<std::size_t>(workbook.sheets.size(), UINT16_MAX + std::size_t{1});
    std::vector<SheetCandidate> found;
    const bool tabs = workbook.kind == read::SourceKind::Spreadsheet || workbook.kind == read::SourceKind::Numbers;
    if (count < 2) {
        for (std::size_t i = 0; i < count; ++i) {
            // A chat log saved as text is read as what its messages say, each dated by its stamp.
            const auto log = workbook.kind == read::SourceKind::Text ? chat_log(workbook.sheets[i], settings.today)
                                                                      : std::nullopt;
            DrawnGrid drawn = drawn_grid(log ? log->sheet : workbook.sheets[i], static_cast<uint16_t>(i),
                                         workbook.formats_read);
            grid::Grid& grid = drawn.grid;
            grid.named_tab = tabs;
            if (grid.rows() == 0) continue;
            if (log) part_messages(grid, *log);
            const bool purchase = is_purchase_list(grid);
            const auto stated = log && log->stated ? log->stated : stated_day(grid, workbook.file_name);
            if (auto candidate = read_sheet(grid, settings, answers, tiebreaker, nullptr, nullptr, stated)) {
                candidate->notes.insert(candidate->notes.begin(), drawn.notes.begin(), drawn.notes.end());
                found.push_back({static_cast<uint16_t>(i), purchase, std::move(*candidate)});
            }
        }
        auto reading =
                choose_sheet(std::move(found), names, workbook.notes, answers, {settings.today, workbook.active_sheet});
        // A workbook of one sheet still names it, so that the user sees which sheet was read; a text
        // file or a document has no sheets to speak of.
        const bool sheets_shown =
                workbook.kind == read::SourceKind::Spreadsheet || workbook.kind == read::SourceKind::Numbers;
        if (sheets_shown && !reading.sheet.empty()) reading.sheets = {reading.sheet};
        return reading;
    }

    // A workbook may list its crews (or spell out its initials) on a tab of their own: every sheet's
    // lists are gathered first, so that a board naming «Crew 1» finds the crew on the Crews tab.
    std::vector<grid::Grid> grids;
    std::vector<std::vector<std::string>> drawing_notes(count);
    grids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        DrawnGrid drawn = drawn_grid(workbook.sheets[i], static_cast<uint16_t>(i), workbook.formats_read);
        grids.push_back(std::move(drawn.grid));
        grids.back().named_tab = tabs;
        drawing_notes[i] = std::move(drawn.notes);
    }
    mark_twin_tabs(grids);
    std::vector<Crews> own(count);
    std::vector<std::shared_ptr<const TextFactTable>> facts(count);
    std::vector<std::optional<Date>> stated(count);
    for (std::size_t i = 0; i < count; ++i)
        if (grids[i].rows() != 0) stated[i] = stated_day(grids[i], workbook.file_name);
    // A tab that states nothing of its time is one file with the tabs that do: read by the first of them.
    const auto first_stated = std::find_if(stated.begin(), stated.end(), [](const auto& d) { return d.has_value(); });
    if (first_stated != stated.end())
        for (auto& d : stated)
            if (!d) d = *first_stated;
    mark_tab_days(grids, stated, settings.today);
    for (std::size_t i = 0; i < count; ++i) {
        if (grids[i].rows() == 0) continue;
        facts[i] = text_facts(grids[i].texts(), stated[i].value_or(settings.today));
        // Most sheets name no crew and hold no key: their context is built once, when they are read.
        const bool lists = std::any_of(facts[i]->begin(), facts[i]->end(), [](const TextFacts& f) {
            return f.crew || f.named_crew_before_colon || f.key_title;
        });
        if (lists)
            own[i] = SheetCtx(grids[i], stated[i].value_or(settings.today), answers, tiebreaker, facts[i], settings.today)
                             .crews;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const grid::Grid& grid = grids[i];
        if (grid.rows() == 0) continue;
        Crews elsewhere;
        for (std::size_t j = 0; j < count; ++j)
            if (j != i) elsewhere.add_missing(own[j]);
        const bool purchase = is_purchase_list(grid);
        if (auto candidate = read_sheet(grid, settings, answers, tiebreaker, elsewhere.by_key.empty() &&
                                                                                     elsewhere.initials.empty()
                                                                                 ? nullptr
                                                                                 : &elsewhere,
                                        facts[i], stated[i])) {
            candidate->notes.insert(candidate->notes.begin(), drawing_notes[i].begin(), drawing_notes[i].end());
            found.push_back({static_cast<uint16_t>(i), purchase, std::move(*candidate), grid.twin_tab});
        }
    }
    // A tab that holds no schedule may still say who is off (a crew list with its time off): what it
    // says of a person by name holds for every reading of the workbook.
    for (std::size_t j = 0; j < count && !found.empty(); ++j) {
        if (grids[j].rows() == 0 || std::any_of(found.begin(), found.end(), [&](const SheetCandidate& s) {
                return s.sheet == j;
            }))
            continue;
        const SheetCtx notes(grids[j], stated[j].value_or(settings.today), answers, tiebreaker, facts[j],
                             settings.today);
        if (notes.absences.empty()) continue;
        for (auto& s : found) add_absences(s.candidate, notes, true);
    }
    fold_leave_registers(found, grids);
    // What one tab says of someone off (a footer standing people down) holds for the people the other
    // tabs of the schedule name: once the tabs are one, each tab's statements are heard again.
    const JoinedTabs joined = [&](Candidate& c, const std::vector<uint16_t>& tabs) {
        for (const uint16_t t : tabs) {
            const SheetCtx ctx(grids[t], stated[t].value_or(settings.today), answers, tiebreaker, facts[t],
                               settings.today);
            add_absences(c, ctx, true);
        }
    };
    return choose_sheet(std::move(found), names, workbook.notes, answers, {settings.today, workbook.active_sheet},
                        joined);
}

}  // namespace crewlark::layout
