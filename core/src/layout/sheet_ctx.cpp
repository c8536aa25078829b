// The sheet context: week titles, crew lists, the roster block, the day-first flag and the cells that
// state absences in words, of one grid, found once before any layout reader runs.
//
// Every scan here is linear in the cells of the grid. The transposed grid of a long list has a
// handful of rows tens of thousands of cells wide, so nothing may walk a whole row once per cell:
// each row's runs of side-by-side cells, and what each run holds, are worked out once per row.

#include <algorithm>
#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "crewlark/classify.hpp"
#include "crewlark/dates.hpp"
#include "layout/crew_legend.hpp"
#include "layout/internal.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::layout {

namespace {

using lexicon::HeaderRole;

// A text passes as a person's name from this person score on.
constexpr float kPersonScore = 0.4f;

bool looks_like_person(std::string_view text) { return classify::person_score(text) >= kPersonScore; }

// A key line whose words score this much as a person's name spells out initials, not a code's work
// («MB = Mike Brennan», not «OF = oficina técnica»).
constexpr float kInitialsName = 0.6f;

// Keys that may stand beside crew names in a row of crew headings without being crews themselves.
bool is_misc_heading(std::string_view key) {
    static constexpr std::string_view kWords[] = {"misc", "other", "others", "extra", "extras", "helpers", "floaters"};
    return std::find(std::begin(kWords), std::end(kWords), key) != std::end(kWords);
}

// A person's name as a list writes it, cleaned, without a phone number or a trade beside it: the
// entries name the person the same way (the reading accumulator drops them too).
std::string person_text(std::string_view text) {
    if (auto bare = classify::name_without_contact(text)) return std::move(*bare);
    return text::clean(text);
}

// The item texts of a cell that lists people.
std::vector<std::string> item_texts(const cells::Parsed& parsed) {
    std::vector<std::string> out;
    out.reserve(parsed.items.size());
    for (const auto& item : parsed.items) out.push_back(item.text);
    return out;
}

// The runs of one row: for every column, the first column of its run and one past its last.
struct RowRuns {
    std::vector<std::size_t> start;
    std::vector<std::size_t> end;
};

// «Key», «Legend:», «Color key»: the title of a block that explains the board's marks.
bool is_key_title(std::string_view key) {
    static constexpr std::string_view kTitles[] = {
        "key",         "legend",       "leyenda",     "clave",       "color key",     "colour key",
        "color code",  "colour code",  "color codes", "colour codes", "codes",        "abbreviations",
        "initials",    "key to initials", "legend/key", "key/legend",  "map key",     "simbolos",
        "legend / key", "key / legend", "color legend", "colour legend", "abbreviation key", "initials key",
        "claves",      "codigos",      "shift codes", "roster codes", "codes key"};
    if (key.size() > 20) return false;
    const std::string_view k = unicode::trim(text::strip_back(key, ": "));
    if (std::find(std::begin(kTitles), std::end(kTitles), k) != std::end(kTitles)) return true;
    // The codes of one kind of thing: «JOB CODES», «Site key», «códigos de obra», «clave de trabajos».
    if (std::count(k.begin(), k.end(), ' ') > 2) return false;
    static constexpr std::string_view kLast[] = {" codes", " code", " key", " legend", " abbreviations"};
    static constexpr std::string_view kFirst[] = {"codigos ", "claves ", "clave ", "leyenda ", "codes "};
    return std::any_of(std::begin(kLast), std::end(kLast), [k](std::string_view w) { return k.ends_with(w); }) ||
           std::any_of(std::begin(kFirst), std::end(kFirst), [k](std::string_view w) { return k.starts_with(w); });
}

// Initials are one to four capitals, dots allowed («MB», «J.R.»).
bool initials_form(std::string_view code) {
    const std::string_view c = unicode::trim(text::strip(unicode::trim(code), ".:=-"));
    return !c.empty() && c.size() <= 4 &&
           std::all_of(c.begin(), c.end(), [](char ch) { return (ch >= 'A' && ch <= 'Z') || ch == '.'; });
}

TextFacts facts_of(const std::string& text, Date today) {
    TextFacts f;
    if (text.empty()) {
        f.roster_title = lexicon::is_roster_title(f.key);
        return f;
    }
    f.key = text::key(text);
    // A title is at least six bytes long («Week of» and a date), a week number four («Wk 11»).
    if (text.size() >= 4 && text.size() <= 80) {
        if (auto title = dates::week_title(text, today); title && (text.size() >= 6 || title->week)) {
            f.week_anchor = dates::week_start(*title);
            if (title->year_stated) f.titled = title->named;
            f.title = title;
        } else if (auto number = dates::week_number(text, today); number && !number->monday) {
            f.far_week = number->week;
        }
    }
    if (!f.week_anchor) f.week_label = dates::week_label(text);
    f.role = lexicon::header_role(f.key);
    f.crew = lexicon::crew_name(f.key);
    f.roster_title = lexicon::is_roster_title(f.key);
    f.key_title = is_key_title(f.key);
    if (const auto colon = f.key.find(':'); colon != std::string::npos && colon > 0 && f.key.find('=') != std::string::npos)
        f.legend_line = is_key_title(std::string_view(f.key).substr(0, colon));
    // «X = todo el día · M = solo mañana»: a line of codes, each with its sign, that all say a time of
    // the day, a leave, on call or not rostered is a legend without a title; so is one mark alone
    // saying so («X = all day»).
    // Codes for places need the title: «A = B» alone may say anything.
    if (!f.legend_line && f.key.find('=') != std::string::npos) {
        const auto codes = legend_codes(text);
        const bool one_mark = codes.size() == 1 && unicode::length(codes.front().first) == 1;
        f.legend_line = (codes.size() >= 2 || one_mark) &&
                        static_cast<std::size_t>(std::count(text.begin(), text.end(), '=')) == codes.size() &&
                        std::all_of(codes.begin(), codes.end(), [](const auto& code) {
                            const auto kind = code_meaning(code.second).kind;
                            return kind != CodeMeaning::Kind::Work;
                        });
        // «D = Dwayne   T = Tasha   M = Miguel»: two names at least, each behind its capitals, and most
        // of the line's codes such, spell out the board's initials without a title.
        if (!f.legend_line) {
            const auto names = std::count_if(codes.begin(), codes.end(), [](const auto& code) {
                return initials_form(code.first) && classify::person_score(code.second) >= kInitialsName;
            });
            f.initials_line = names >= 2 && static_cast<std::size_t>(names) * 2 > codes.size();
        }
    }
    f.ditto = lexicon::is_ditto_mark(f.key);
    if (const auto colon = text.find(':'); colon != std::string::npos)
        f.named_crew_before_colon = lexicon::crew_name(text::key(std::string_view(text).substr(0, colon)));
    return f;
}

// Builds one context. What each step asks of a cell's text comes from the facts of its text id, so
// a long sheet that repeats its texts (the same names, the same jobs) has each text looked at once.
class Builder {
public:
    explicit Builder(SheetCtx& ctx)
        : ctx_(ctx), g_(ctx.grid), facts_(*ctx.facts), rows_(g_.rows()), cols_(g_.columns()),
          first_filled_(rows_), person_(facts_.size()) {
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c)
                if (filled(r, c)) {
                    first_filled_[r] = c;
                    break;
                }
    }

    void run() {
        // Whether the sheet's dates are day first is known before its titles are read by it.
        find_day_first();
        find_anchors();
        find_key_blocks();
        find_legend_lines();
        find_initials_lines();
        find_crews();
        find_legend_crews();
        find_member_columns();
        if (!find_titled_roster()) find_headed_roster();
        find_absences();
    }

private:
    SheetCtx& ctx_;
    const grid::Grid& g_;
    const TextFactTable& facts_;
    std::size_t rows_;
    std::size_t cols_;
    std::vector<std::optional<std::size_t>> first_filled_;
    IdMemo<bool> person_;         // per text id: whether it passes as a person's name
    RowRuns runs_;                // the runs of the row a step is looking at

    const TextFacts& facts(std::size_t r, std::size_t c) const { return facts_[g_.text_id(r, c)]; }
    const std::string& key(std::size_t r, std::size_t c) const { return facts(r, c).key; }
    bool crew(std::size_t r, std::size_t c) const { return facts(r, c).crew; }
    bool filled(std::size_t r, std::size_t c) const { return g_.is_filled_at(r, c); }
    bool has_text(std::size_t r, std::size_t c) const { return g_.text_id(r, c) != 0; }
    const std::string& text(std::size_t r, std::size_t c) const { return g_.cell(r, c).text; }
    bool has_token(std::size_t r, std::size_t c) const { return g_.day_token(r, c).has_value(); }
    void use(std::size_t r, std::size_t c) { ctx_.used.insert(Pos{r, c}); }

    // Whether the text of cell (r, c) passes as a person's name.
    bool person(std::size_t r, std::size_t c) {
        return person_.get(g_.text_id(r, c), [&](std::size_t) { return looks_like_person(text(r, c)); });
    }

    // Cells c and c + 1 of a row are joined when both are filled and stand side by side in the
    // sheet (a column dropped from the grid as empty breaks the run).
    bool joined(std::size_t r, std::size_t c) const {
        return filled(r, c) && filled(r, c + 1) && g_.column_numbers[c + 1] == g_.column_numbers[c] + 1;
    }

    // The runs of row r, into `runs_` (whose buffers every row reuses).
    const RowRuns& runs_of(std::size_t r) {
        runs_.start.resize(cols_);
        runs_.end.resize(cols_);
        for (std::size_t c = 0; c < cols_; ++c) runs_.start[c] = (c > 0 && joined(r, c - 1)) ? runs_.start[c - 1] : c;
        for (std::size_t c = cols_; c-- > 0;) runs_.end[c] = (c + 1 < cols_ && joined(r, c)) ? runs_.end[c + 1] : c + 1;
        return runs_;
    }

    std::optional<std::size_t> first_filled(std::size_t r) const { return first_filled_[r]; }

    // Whether some text of the grid has a fact. A step that looks for cells whose text has a fact
    // no text has (most sheets name no crew and hold no week title) is done without a scan.
    template <typename Pred>
    bool some_text(Pred pred) const {
        return std::any_of(facts_.begin(), facts_.end(), pred);
    }

    void register_crew(std::string_view name, const std::vector<std::string>& members) {
        std::vector<std::string> cleaned;
        for (const auto& m : members)
            if (auto t = person_text(m); !t.empty()) cleaned.push_back(std::move(t));
        if (cleaned.empty()) return;
        ctx_.crews.by_key.try_emplace(text::key(name), Crew{text::clean(name), std::move(cleaned)});
    }

    // ---- Step 1: week titles ----

    void find_anchors() {
        if (!some_text([](const TextFacts& f) { return f.week_anchor || f.week_label || f.far_week; })) return;
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c) {
                const TextFacts& f = facts(r, c);
                if (f.week_anchor && ctx_.day_first && f.title && f.title->day_first) {
                    dates::WeekTitle title = *f.title;
                    title.named = *title.day_first;
                    ctx_.anchors.push_back(Anchor{r, c, dates::week_start(title),
                                                  title.year_stated ? std::optional<Date>(title.named) : std::nullopt,
                                                  title, false});
                } else if (f.week_anchor) {
                    ctx_.anchors.push_back(Anchor{r, c, *f.week_anchor, f.titled, f.title, false});
                } else if (f.week_label) {
                    if (auto beside = date_beside(r, c)) {
                        const dates::WeekTitle title{beside->first, *f.week_label, beside->second, std::nullopt};
                        ctx_.anchors.push_back(
                            Anchor{r, c, dates::week_start(title),
                                   beside->second ? std::optional<Date>(beside->first) : std::nullopt, title, false});
                    }
                } else if (f.far_week && !ctx_.far_week) {
                    ctx_.far_week = FarWeek{*f.far_week, false};
                }
            }
    }

    // The date in the first filled cell right of a week label («Week of:» | 3/10/2025), if it is one,
    // and whether it writes its year.
    std::optional<std::pair<Date, bool>> date_beside(std::size_t r, std::size_t c) const {
        for (std::size_t x = c + 1; x < cols_; ++x) {
            if (!filled(r, x)) continue;
            const auto& tok = g_.day_token(r, x);
            if (!tok) return std::nullopt;
            const auto date = dates::resolve_title_date(*tok, ctx_.today);
            if (!date) return std::nullopt;
            return std::pair{*date, dates::writes_year(*tok)};
        }
        return std::nullopt;
    }

    // ---- Key and legend blocks ----

    // A key title starting a row that follows a blank row (or starts the sheet) heads a block that
    // runs down to the next blank row: its cells explain marks and are no schedule rows. Initials it
    // spells out («MB | Mike Brennan», «JR = Jose Ramirez») name the people the board writes them for.
    void find_key_blocks() {
        if (!some_text([](const TextFacts& f) { return f.key_title; })) return;
        for (std::size_t r = 0; r < rows_; ++r) {
            const auto first = first_filled(r);
            if (!first || !facts(r, *first).key_title || has_day_headers(r)) continue;
            // Below a blank row, or alone in its row: a title cell that shares its row may be a label.
            if (r > 0 && g_.row_numbers[r] == g_.row_numbers[r - 1] + 1 && g_.filled_counts[r] != 1) continue;
            std::size_t end = r + 1;
            while (end < rows_ && g_.row_numbers[end] == g_.row_numbers[end - 1] + 1 && !has_day_headers(end)) ++end;
            for (std::size_t x = r; x < end; ++x) {
                for (std::size_t c = 0; c < cols_; ++c)
                    if (filled(x, c)) use(x, c);
                read_key_line(x, x == r ? *first + 1 : 0);
                read_code_line(x, x == r ? *first + 1 : 0);
            }
            if (end < rows_ && g_.filled_counts[r] == 1 && has_day_headers(end)) read_key_beside_board(end, *first);
            r = end - 1;
        }
    }

    // A key whose title stands alone over the board's header row, its lines beside the board's rows
    // («KEY» over «DH | Dave Hughes», «Gaz | Gaz - Sparkforce agency» to the right of the jobs): the
    // lines from the header row down, in the title's column and after it, while that column is filled
    // and a blank column parts it from the board.
    void read_key_beside_board(std::size_t from, std::size_t column) {
        if (column == 0 || g_.column_numbers[column] == g_.column_numbers[column - 1] + 1) return;
        for (std::size_t x = from; x < rows_ && filled(x, column); ++x) {
            if (x > from && g_.row_numbers[x] != g_.row_numbers[x - 1] + 1) break;
            read_key_line(x, column);
        }
    }

    // The codes a line of a key defines: a code and its words in two cells side by side («A/L |
    // Annual leave»), or one or more in one cell («O = day off    V = vacation»).
    void read_code_line(std::size_t r, std::size_t from) {
        std::vector<std::size_t> cells;
        for (std::size_t c = from; c < cols_; ++c)
            if (has_text(r, c)) cells.push_back(c);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string& t = text(r, cells[i]);
            if (is_code_form(t) && i + 1 < cells.size() && !is_code_form(text(r, cells[i + 1]))) {
                define_code(t, text(r, cells[++i]));
                continue;
            }
            for (const auto& [code, meaning] : legend_codes(t)) define_code(code, meaning);
        }
    }

    // «Legend: D = Day 06:00-14:00; E = Evening …» in one cell, anywhere on the sheet.
    void find_legend_lines() { read_code_lines(&TextFacts::legend_line, &Builder::define_code); }

    // «D = Dwayne   T = Tasha» alone on the sheet: the initials it spells out.
    void find_initials_lines() { read_code_lines(&TextFacts::initials_line, &Builder::add_initials); }

    // Every cell the flag marks as a line of codes gives each code to `define`; a line of which one
    // code is taken is used.
    void read_code_lines(bool TextFacts::*flag, bool (Builder::*define)(std::string_view, std::string_view)) {
        if (!some_text([flag](const TextFacts& f) { return f.*flag; })) return;
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c) {
                if (!(facts(r, c).*flag)) continue;
                bool any = false;
                for (const auto& [code, meaning] : legend_codes(text(r, c))) any = (this->*define)(code, meaning) || any;
                if (any) use(r, c);
            }
    }

    // A code and what its words make of it; a code whose words pass as a person's name is initials.
    bool define_code(std::string_view code, std::string_view meaning) {
        const std::string_view c = unicode::trim(code);
        if (!is_code_form(c)) return false;
        CodeMeaning m = code_meaning(meaning);
        if (m.kind == CodeMeaning::Kind::Work && classify::person_score(m.meaning) >= kInitialsName) return false;
        ctx_.codes.by_key.try_emplace(text::key(c), std::move(m));
        return true;
    }

    // One line of a key: initials and the name they stand for, in one cell («MB = Mike Brennan»,
    // «MB  Mike Brennan», «Mike Brennan (MB)») or in two side by side; a line may hold several. On
    // the title's own row, the cells after the title.
    void read_key_line(std::size_t r, std::size_t from) {
        std::vector<std::size_t> cells;
        for (std::size_t c = from; c < cols_; ++c)
            if (filled(r, c)) cells.push_back(c);
        for (std::size_t i = 0; i < cells.size();) {
            const std::string_view t = unicode::trim(text(r, cells[i]));
            if (define_in_one(t)) {
                ++i;
                continue;
            }
            if (i + 1 < cells.size() && define(t, text(r, cells[i + 1]))) {
                i += 2;
                continue;
            }
            if (i + 1 < cells.size() && note_outside_worker(t, text(r, cells[i + 1]))) {
                i += 2;
                continue;
            }
            ++i;
        }
    }

    // A line of a key that says a name the board writes is labour from outside the staff: the name
    // and what is said of it in the next cell («Gaz | Gaz - Sparkforce agency», «Mo | agency»). The
    // remark is kept from its word for outside labour on, which the entries carry as their note.
    bool note_outside_worker(std::string_view name, std::string_view said) {
        name = unicode::trim(name);
        const std::string name_key = text::key(name);
        std::string said_key = text::key(said);
        if (name_key.empty() || name_key.size() > 40 || said_key.size() > 120 || !looks_like_person(name)) return false;
        // The remark may repeat the name before it («Gaz - Sparkforce agency»).
        if (said_key.starts_with(name_key) &&
            (said_key.size() == name_key.size() || !std::isalnum(static_cast<unsigned char>(said_key[name_key.size()]))))
            said_key.erase(0, name_key.size());
        for (std::size_t at = 0; at < said_key.size(); ++at) {
            if (at > 0 && std::isalnum(static_cast<unsigned char>(said_key[at - 1]))) continue;
            if (!std::isalpha(static_cast<unsigned char>(said_key[at]))) continue;
            const std::string_view rest = std::string_view(said_key).substr(at);
            if (!lexicon::marks_outside_worker(rest)) continue;
            ctx_.crews.outside.try_emplace(name_key, std::string(rest));
            return true;
        }
        return false;
    }

    bool define_in_one(std::string_view t) {
        if (t.ends_with(")"))
            if (const auto open = t.rfind('('); open != std::string_view::npos && open > 0)
                if (define(t.substr(open + 1, t.size() - open - 2), t.substr(0, open))) return true;
        for (std::string_view sep : {"=", ":", " - ", " \u2013 ", "  ", " "}) {
            const std::size_t at = t.find(sep);
            if (at == std::string_view::npos) continue;
            return define(t.substr(0, at), t.substr(at + sep.size()));
        }
        return false;
    }

    // Initials and a name, in either order («MB | Mike Brennan», «Mike Brennan = MB»).
    bool define(std::string_view a, std::string_view b) { return add_initials(a, b) || add_initials(b, a); }

    // Initials are one to four capitals (dots allowed); what they stand for must pass as a name.
    bool add_initials(std::string_view code, std::string_view meaning) {
        const std::string_view c = unicode::trim(text::strip(unicode::trim(code), ".:=-"));
        const std::string_view m = unicode::trim(text::strip(unicode::trim(meaning), ":=-"));
        if (!initials_form(c) || m.empty()) return false;
        const std::string_view name = named_before_remark(m);
        if (!looks_like_person(name) || text::key(name) == text::key(c)) return false;
        ctx_.crews.initials.try_emplace(text::key(c), person_text(name));
        return true;
    }

    // The name a key line gives before a remark set off by a dash («Capital Post Hole Boring (sub) -
    // auger truck Tue only»); the whole meaning when it passes as a name or has no such remark.
    static std::string_view named_before_remark(std::string_view meaning) {
        if (looks_like_person(meaning)) return meaning;
        for (const std::string_view dash : {" - ", " \u2013 ", " \u2014 "})
            if (const std::size_t at = meaning.find(dash); at != std::string_view::npos && at > 0)
                return unicode::trim(meaning.substr(0, at));
        return meaning;
    }

    // ---- Step 2: crew lists ----

    void find_crews() {
        auto may_name_crew = [](const TextFacts& f) { return f.crew || f.named_crew_before_colon; };
        if (!some_text(may_name_crew)) return;
        for (std::size_t r = 0; r < rows_; ++r) {
            const RowRuns* runs = nullptr;  // worked out only for rows that hold a crew name
            // Per run start: how many cells are crew names, and whether every cell is a crew heading.
            std::vector<std::size_t> crew_count;
            std::vector<char> all_headings;
            for (std::size_t c = 0; c < cols_; ++c) {
                if (!may_name_crew(facts(r, c))) continue;  // the empty text names none
                if (crew_in_one_cell(r, c)) continue;
                if (!crew(r, c)) continue;
                if (!runs) {
                    runs = &runs_of(r);
                    crew_count.assign(cols_, 0);
                    all_headings.assign(cols_, 1);
                    for (std::size_t x = 0; x < cols_; ++x) {
                        const bool named = crew(r, x);
                        crew_count[runs->start[x]] += named ? 1 : 0;
                        if (!named && !is_misc_heading(key(r, x))) all_headings[runs->start[x]] = 0;
                    }
                }
                if (crew_along_row(r, c, *runs)) continue;
                const std::size_t s = runs->start[c];
                if (all_headings[s] && crew_count[s] >= 2) crew_down_column(r, c);
            }
        }
    }

    // «Crew 2: Dana, Ben»: the name before the first colon, the people after it.
    bool crew_in_one_cell(std::size_t r, std::size_t c) {
        if (!facts(r, c).named_crew_before_colon) return false;  // also when the text has no colon
        const std::string& t = text(r, c);
        const auto colon = t.find(':');
        const std::string_view name = std::string_view(t).substr(0, colon);
        const std::string_view after = std::string_view(t).substr(colon + 1);
        if (unicode::is_blank(after)) return false;
        const auto parsed = people_in(ctx_, after);
        for (const auto& item : parsed.items)
            if (!looks_like_person(item.text)) return false;
        register_crew(name, item_texts(parsed));
        use(r, c);
        return true;
    }

    // «Crew A | Dana | Ben» at the start of a row.
    bool crew_along_row(std::size_t r, std::size_t c, const RowRuns& runs) {
        if (first_filled(r) != c) return false;
        const std::size_t end = runs.end[c];
        if (end <= c + 1) return false;
        std::vector<std::string> members;
        std::vector<std::string_view> member_keys;
        for (std::size_t m = c + 1; m < end; ++m) {
            if (has_token(r, m)) return false;
            const auto parsed = people_in(ctx_, text(r, m));
            if (parsed.items.empty() || parsed.status) return false;
            for (const auto& item : parsed.items) {
                if (!looks_like_person(item.text) || lexicon::crew_name(text::key(item.text))) return false;
                members.push_back(item.text);
            }
            member_keys.push_back(key(r, m));
        }
        std::sort(member_keys.begin(), member_keys.end());
        if (std::adjacent_find(member_keys.begin(), member_keys.end()) != member_keys.end()) return false;

        bool titled = false;
        for (std::size_t up = 1; up <= 3 && up <= r && !titled; ++up) {
            const std::size_t above = r - up;
            if (g_.filled_counts[above] != 1) continue;
            const auto only = first_filled(above);
            titled = only && lexicon::is_crew_roster_title(key(above, *only));
        }
        const bool comma_beside = c + 1 < cols_ && text(r, c + 1).find(',') != std::string::npos;
        if (!titled && end - c - 1 < 2 && !comma_beside && !under_crew_header(r, c)) return false;

        for (std::size_t m = c + 1; m < end; ++m) use(r, m);
        register_crew(text(r, c), members);
        use(r, c);
        return true;
    }

    // Whether the cell heads down from a «Crew» column header of a table above it, with no blank row
    // between: «Crew | Lead | Members» over «Crew 2 | Rosa Diaz», a crew of one.
    bool under_crew_header(std::size_t r, std::size_t c) const {
        for (std::size_t up = r; up > 0; --up) {
            if (g_.row_numbers[up] != g_.row_numbers[up - 1] + 1 || !filled(up - 1, c)) return false;
            const TextFacts& f = facts(up - 1, c);
            if (f.role == HeaderRole::Crew || lexicon::is_crew_roster_title(f.key)) return true;
            if (!f.crew) return false;
        }
        return false;
    }

    // Crews a legend defines by a label and its people, one a line or a wide-spaced part («C1 - Hector
    // Ruiz (lead), Luis Campos», «CREW 1 = Jono + Baz   CREW 2 = Pete + Simmo»), whatever the label's
    // words, in a cell whose every part defines a crew (legend_crews). A label the
    // sheet defines in two cells is a schedule line («RMN: Toni, José» day after day), not a legend,
    // and defines nothing.
    void find_legend_crews() {
        const auto& texts = g_.texts();
        std::vector<std::vector<LegendCrew>> defined(texts.size());
        std::set<std::string, std::less<>> ambiguous;
        bool any = false;
        for (std::size_t id = 1; id < texts.size(); ++id) {
            auto crews = legend_crews(texts[id], ctx_.surname_first);
            if (crews.empty()) continue;
            defined[id] = std::move(crews);
            any = true;
        }
        if (!any) return;
        // A line of the same key block, in the cell above or below one that defines a crew, defines one
        // by whatever label the office gave it («Poda (arbolado): Jesús Prieto, Marcos León» under
        // «Equipo C (riego): Rubén Castro, Álvaro Núñez»).
        std::vector<std::vector<LegendCrew>> keyed(texts.size());
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c) {
                const std::size_t id = g_.text_id(r, c);
                if (id == 0 || !defined[id].empty() || !keyed[id].empty()) continue;
                const bool beside_key = (r > 0 && !defined[g_.text_id(r - 1, c)].empty()) ||
                                        (r + 1 < rows_ && !defined[g_.text_id(r + 1, c)].empty());
                if (beside_key) keyed[id] = legend_crews(texts[id], ctx_.surname_first, true);
            }
        for (std::size_t id = 1; id < texts.size(); ++id)
            if (defined[id].empty() && !keyed[id].empty()) defined[id] = std::move(keyed[id]);
        // Down a column headed «Crew», where one label defines a crew with its people, every label so
        // written does, of one person too: «Irrigation - Hank», «Enhancements - Lia, Omar» under
        // «Crew 1 - Carlos, Ben».
        for (std::size_t r = 0; r + 1 < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c) {
                if (!filled(r, c) || facts(r, c).role != HeaderRole::Crew) continue;
                std::size_t end = r + 1;
                bool any_crew = false;
                for (; end < rows_ && filled(end, c); ++end) any_crew = any_crew || !defined[g_.text_id(end, c)].empty();
                if (!any_crew) continue;
                for (std::size_t below = r + 1; below < end; ++below) {
                    const std::size_t id = g_.text_id(below, c);
                    if (defined[id].empty()) defined[id] = legend_crews(texts[id], ctx_.surname_first, true, true);
                }
            }
        // A legend defines each crew once; a line that comes back in cell after cell is the schedule's.
        std::map<std::string, std::size_t, std::less<>> cells_by_label;
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c)
                for (const auto& crew : defined[g_.text_id(r, c)])
                    if (++cells_by_label[text::key(crew.label)] > 1) ambiguous.insert(text::key(crew.label));
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c) {
                const auto& crews = defined[g_.text_id(r, c)];
                if (crews.empty()) continue;
                bool kept = false;
                for (const auto& crew : crews) {
                    if (ambiguous.contains(text::key(crew.label))) continue;
                    register_crew(crew.label, crew.members);
                    if (const auto it = ctx_.crews.by_key.find(text::key(crew.label)); it != ctx_.crews.by_key.end()) {
                        const Crew registered = it->second;
                        for (const auto& alias : crew.alias_keys) ctx_.crews.by_key.try_emplace(alias, registered);
                    }
                    kept = true;
                }
                if (kept) use(r, c);
            }
    }

    // A table whose crew column is followed by a column of each crew's people («Cuadrilla | Integrantes
    // | Lun 12 …» over «C1 Colados | Efraín Ramírez (cabo), Luciano Torres | TMC …»): each row's label
    // names a crew of the people beside it, and the row's other cells are that crew's work. It takes
    // two such rows, most of them listing two people or more: a list of one person a row beside a
    // crew column names who is in which crew, not crews that stand for their people.
    void find_member_columns() {
        if (!some_text([](const TextFacts& f) { return f.role == HeaderRole::Crew; })) return;
        for (std::size_t r = 0; r + 1 < rows_; ++r)
            for (std::size_t c = 0; c + 1 < cols_; ++c) {
                const auto beside = facts(r, c + 1).role;
                if (facts(r, c).role != HeaderRole::Crew || has_token(r, c + 1) || (beside && *beside != HeaderRole::Person))
                    continue;
                if (g_.column_numbers[c + 1] != g_.column_numbers[c] + 1) continue;
                std::vector<std::pair<std::size_t, std::vector<std::string>>> crews;
                std::size_t several = 0;
                for (std::size_t below = r + 1; below < rows_; ++below) {
                    if (g_.row_numbers[below] != g_.row_numbers[below - 1] + 1) break;
                    if (!filled(below, c) || !filled(below, c + 1) || has_token(below, c) || has_token(below, c + 1)) break;
                    const auto parsed = people_in(ctx_, text(below, c + 1));
                    if (parsed.items.empty() || parsed.status) break;
                    std::vector<std::string> members;
                    for (const auto& item : parsed.items) {
                        if (!looks_like_person(item.text) || lexicon::crew_name(text::key(item.text))) break;
                        members.push_back(item.text);
                    }
                    if (members.size() != parsed.items.size()) break;
                    several += members.size() >= 2 ? 1 : 0;
                    crews.emplace_back(below, std::move(members));
                }
                if (crews.size() < 2 || several * 2 < crews.size()) continue;
                for (const auto& [row, members] : crews) {
                    register_crew(text(row, c), members);
                    use(row, c + 1);
                }
                use(r, c + 1);
            }
    }

    // «Crew A | Crew B» headings with each crew's people listed below its name. The list ends, as
    // the roster block does, at a blank row (a gap in the sheet row numbers, the grid drops empty
    // rows) or at a table's header row («Name | Date | Job», whose «Name» passes as a person).
    void crew_down_column(std::size_t r, std::size_t c) {
        std::vector<std::string> members;
        for (std::size_t below = r + 1; below < rows_; ++below) {
            if (g_.row_numbers[below] != g_.row_numbers[below - 1] + 1 || is_header_row(below) || facts(below, c).role)
                break;
            if (!filled(below, c) || has_token(below, c)) break;
            if (!person(below, c) || crew(below, c)) break;
            members.push_back(text(below, c));
            use(below, c);
        }
        if (members.empty()) return;
        register_crew(text(r, c), members);
        use(r, c);
    }

    // Whether row r heads a table: two or more of its cells are header words, or it holds day headers.
    bool is_header_row(std::size_t r) const {
        std::size_t roles = 0;
        for (std::size_t c = 0; c < cols_ && roles < 2; ++c) roles += facts(r, c).role ? 1 : 0;
        return roles >= 2 || has_day_headers(r);
    }

    // ---- Steps 3 and 4: the roster block ----

    // Whether a cell below a roster heading is one more employee.
    bool roster_name(std::size_t r, std::size_t c) {
        return has_text(r, c) && person(r, c) && !crew(r, c) && !lexicon::status_word(key(r, c));
    }

    // Whether grid row r carries on the roster that reaches down to row r - 1. The grid drops empty
    // rows, so a blank row left between the list and a table below it shows only as a gap in the
    // sheet row numbers; and a row of day headers is a table's head, whatever its first cell says
    // («Name» passes as a person). Either ends the list, or the table is swallowed as roster names.
    bool roster_continues(std::size_t r, std::size_t c) {
        return g_.row_numbers[r] == g_.row_numbers[r - 1] + 1 && !has_day_headers(r) && roster_name(r, c);
    }

    // «Employees» alone in its row, with one name per row below it.
    bool find_titled_roster() {
        if (!some_text([](const TextFacts& f) { return f.roster_title; })) return false;
        for (std::size_t r = 0; r < rows_; ++r) {
            if (g_.filled_counts[r] != 1) continue;
            const std::size_t c = *first_filled(r);
            if (!facts(r, c).roster_title) continue;
            std::vector<std::string> names;
            std::size_t below = r + 1;
            for (; below < rows_; ++below) {
                if (facts(below, c).roster_title || !roster_continues(below, c)) break;
                auto items = item_texts(people_in(ctx_, text(below, c)));
                for (auto& item : items) names.push_back(person_text(item));
            }
            if (names.empty()) continue;
            for (std::size_t x = r + 1; x < below; ++x)
                for (std::size_t col = 0; col < cols_; ++col) use(x, col);
            use(r, c);
            ctx_.roster = std::move(names);
            return true;
        }
        return false;
    }

    // Whether a row holds a run of day headers: at least two cells with a day token. Such a row is
    // the head of a grid, and a «Names» or «Staff» cell in it heads the grid's label column.
    bool has_day_headers(std::size_t r) const {
        std::size_t tokens = 0;
        for (std::size_t c = 0; c < cols_ && tokens < 2; ++c) tokens += has_token(r, c) ? 1 : 0;
        return tokens >= 2;
    }

    // Whether some cell of row r could head a roster below it: a person header or a roster title.
    // Nearly every row of a long list has neither, and need not be looked at further.
    // The test is made once per distinct cell of the grid, and each row then only looks its cells up.
    static bool may_head(const TextFacts& f) { return f.role == HeaderRole::Person || f.roster_title; }
    bool may_head_roster(std::size_t r, const std::vector<char>& may_head_cell) const {
        for (const uint32_t id : g_.cell_ids[r])
            if (may_head_cell[id]) return true;
        return false;
    }

    // The widest run of headed columns read as a roster block of its own: the names, and a trade or a
    // phone number beside them.
    static constexpr std::size_t kRosterBlockWidth = 3;

    // A roster heading inside a row: a «Name» column beside a table's other headers, or a roster title.
    void find_headed_roster() {
        if (!some_text(may_head)) return;
        const grid::DistinctCells& cells = *g_.distinct;
        std::vector<char> may_head_cell(cells.cells.size());
        for (std::size_t id = 0; id < cells.cells.size(); ++id) may_head_cell[id] = may_head(facts_[cells.text_ids[id]]);
        for (std::size_t r = 0; r < rows_; ++r) {
            if (g_.filled_counts[r] <= 1 || !may_head_roster(r, may_head_cell) || has_day_headers(r)) continue;
            const RowRuns& runs = runs_of(r);
            // Header roles left of each column, and how many of them are neither Person nor Crew.
            std::vector<std::size_t> roles_before(cols_ + 1, 0), others_before(cols_ + 1, 0), tokens_before(cols_ + 1, 0);
            std::vector<std::optional<HeaderRole>> roles(cols_);
            for (std::size_t c = 0; c < cols_; ++c) {
                roles[c] = facts(r, c).role;
                const bool other = roles[c] && *roles[c] != HeaderRole::Person && *roles[c] != HeaderRole::Crew;
                roles_before[c + 1] = roles_before[c] + (roles[c] ? 1 : 0);
                others_before[c + 1] = others_before[c] + (other ? 1 : 0);
                tokens_before[c + 1] = tokens_before[c] + (has_token(r, c) ? 1 : 0);
            }
            for (std::size_t c = 0; c < cols_; ++c) {
                const std::size_t s = runs.start[c];
                const std::size_t e = runs.end[c];
                const bool table_header = roles_before[s] >= 2 && others_before[s] >= 1 && s != 0 &&
                                          tokens_before[e] == tokens_before[s];
                const bool heading = (roles[c] == HeaderRole::Person && table_header) || facts(r, c).roster_title;
                if (!heading) continue;
                std::size_t below = r + 1;
                while (below < rows_ && roster_continues(below, c)) ++below;
                if (below - r - 1 < 2) continue;

                if (table_header) {
                    for (std::size_t x = r; x < below; ++x)
                        for (std::size_t col = s; col < e; ++col) use(x, col);
                } else if (facts(r, c).roster_title && e - s <= kRosterBlockWidth && s > 0 &&
                           first_filled(r) < s && tokens_before[e] == tokens_before[s]) {
                    // A titled list set apart from the table («CREW LIST | Trade» beyond an empty
                    // column) is one block: its other columns say more of each employee, never work.
                    for (std::size_t x = r; x < below; ++x)
                        for (std::size_t col = s; col < e; ++col) use(x, col);
                } else if (roles_before[cols_] <= 1) {
                    for (std::size_t x = r; x < below; ++x) use(x, c);
                }
                std::vector<std::string> names;
                for (std::size_t x = r + 1; x < below; ++x) names.push_back(person_text(text(x, c)));
                ctx_.roster = std::move(names);
                return;
            }
        }
    }

    // ---- Step 5: day first ----

    // Looked at once per distinct cell of the grid rather than per position: a numeric pair is the
    // token of a filled text cell, and every filled cell of the sheet stands in the grid, so the
    // grid's distinct cells hold the same pairs as its positions (and alike in both orientations).
    void find_day_first() {
        bool first_over = false;
        bool second_over = false;
        for (const auto& tok : g_.distinct->day_tokens)
            if (tok)
                if (const auto* pair = std::get_if<dates::NumericPair>(&*tok)) {
                    first_over = first_over || pair->first > 12;
                    second_over = second_over || pair->second > 12;
                }
        // A week title's date says it too («Fortnight commencing 29/06/2026»), for a sheet whose day
        // headers are bare numbers: its notes' «Mon 06/07» is then the 6th of July.
        for (std::size_t id = 0; id < facts_.size(); ++id) {
            if (!facts_[id].title) continue;
            const std::string_view text = g_.texts()[id];
            std::size_t at = 0;
            while (at < text.size()) {
                const std::size_t end = std::min(text.find(' ', at), text.size());
                if (const auto tok = dates::parse(text.substr(at, end - at)))
                    if (const auto* pair = std::get_if<dates::NumericPair>(&*tok)) {
                        first_over = first_over || pair->first > 12;
                        second_over = second_over || pair->second > 12;
                    }
                at = end + 1;
            }
        }
        ctx_.day_first = first_over && !second_over;
    }

    // ---- Step 6: absences written in words ----

    // Each distinct text that names a status word, or an appointment taking the whole day, is read
    // for absence statements once; the cells holding a text that states some are kept, for the
    // reading to give them to its people. Only the sheet as written is looked at: both orientations
    // hold the same cells.
    void find_absences() {
        if (g_.is_transposed) return;
        std::vector<std::vector<AbsenceStatement>> said(facts_.size());
        bool any = false;
        for (std::size_t id = 1; id < facts_.size(); ++id) {
            const std::string& key = facts_[id].key;
            if (key.size() < 5 || key.size() > 400) continue;
            if (!may_state_absence(key) && !writes_annual_leave_capitals(g_.texts()[id])) continue;
            said[id] = absence_statements(g_.texts()[id], ctx_.day_first);
            if (said[id].empty())
                if (auto s = dayless_statement(g_.texts()[id])) said[id].push_back(std::move(*s));
            any = any || !said[id].empty();
        }
        if (!any) return;
        for (std::size_t r = 0; r < rows_; ++r)
            for (std::size_t c = 0; c < cols_; ++c)
                if (const auto& statements = said[g_.text_id(r, c)]; !statements.empty())
                    ctx_.absences.push_back(AbsenceCell{r, c, statements});
    }
};

}  // namespace

const std::string* Crews::name_for(std::string_view text) const {
    if (initials.empty()) return nullptr;
    const auto it = initials.find(text::key(text));
    return it == initials.end() ? nullptr : &it->second;
}

const std::string* Crews::outside_remark(std::string_view name) const {
    if (outside.empty()) return nullptr;
    const auto it = outside.find(text::key(name));
    return it == outside.end() ? nullptr : &it->second;
}

void Crews::add_missing(const Crews& other) {
    for (const auto& [key, crew] : other.by_key) by_key.try_emplace(key, crew);
    for (const auto& [key, name] : other.initials) initials.try_emplace(key, name);
    for (const auto& [key, remark] : other.outside) outside.try_emplace(key, remark);
}

const std::vector<std::string>* Crews::members(std::string_view text) const {
    if (by_key.empty()) return nullptr;  // most sheets have no crew list; spare the key
    const auto it = by_key.find(text::key(text));
    return it == by_key.end() ? nullptr : &it->second.members;
}

std::shared_ptr<const TextFactTable> text_facts(const std::vector<std::string>& texts, Date today) {
    auto table = std::make_shared<TextFactTable>();
    table->reserve(texts.size());
    for (const auto& text : texts) table->push_back(facts_of(text, today));
    return table;
}

SheetCtx::SheetCtx(const grid::Grid& grid, Date today, const model::Answers& answers,
                   const matching::Tiebreaker& tiebreaker, std::shared_ptr<const TextFactTable> facts,
                   std::optional<Date> check_day)
    : grid(grid), facts(std::move(facts)), answers(answers), tiebreaker(tiebreaker), today(today),
      check_day(check_day.value_or(today)) {
    // A table for another grid cannot serve; the size is the one mismatch that could be seen.
    if (!this->facts || this->facts->size() != grid.texts().size()) this->facts = text_facts(grid.texts(), today);
    std::vector<std::string_view> keys;
    keys.reserve(this->facts->size());
    for (const TextFacts& f : *this->facts) keys.push_back(f.key);
    surname_first = cells::SurnameFirst::of(keys);
    Builder(*this).run();
    // A workbook kept as a tab per week names each tab by its week («Week 11», «Wk 3-10»): the name
    // stands for the title a sheet without one would carry.
    if (grid.named_tab) {
        if (auto title = dates::name_title(grid.name, today)) {
            name_anchor = Anchor{0,
                                 0,
                                 dates::week_start(*title),
                                 title->year_stated ? std::optional<Date>(title->named) : std::nullopt,
                                 title,
                                 true};
        } else if (auto number = dates::week_number(grid.name, today); number && !number->monday && !far_week) {
            far_week = FarWeek{number->week, true};
        }
    }
}

std::optional<Date> SheetCtx::anchor_for(std::size_t row, std::size_t first, std::size_t end) const {
    const Anchor* a = governing(row, first, end);
    return a ? std::optional<Date>(a->date) : std::nullopt;
}

std::optional<Date> SheetCtx::titled_for(std::size_t row, std::size_t first, std::size_t end) const {
    const Anchor* a = governing(row, first, end);
    return a ? a->titled : std::nullopt;
}

Date SheetCtx::week_for(const Anchor* anchor, std::span<const dates::Day> days) const {
    if (!anchor) return default_monday(today);
    if (!anchor->title || anchor->title->year_stated || anchor->title->week || days.empty()) return anchor->date;
    const dates::WeekTitle& title = *anchor->title;
    // The days a title's date may fall on to name the week of these weekdays: the first of them («Week
    // of 3/10» over «Mon … Fri» names its Monday), or the Monday of a week shown from Sunday (offices
    // that head Sunday to Saturday still name the week by its first working day); for a week-ending
    // title the last of them or a day after it up to Sunday («W/E» a Friday, or the Sunday that ends
    // the calendar's week).
    std::vector<dates::Day> fits;
    if (title.ending) {
        for (int d = dates::number(days.back()); d <= 6; ++d) fits.push_back(dates::day_of_number(d));
    } else {
        fits.push_back(days.front());
        if (days.front() == dates::Day::Sunday && std::find(days.begin(), days.end(), dates::Day::Monday) != days.end())
            fits.push_back(dates::Day::Monday);
    }
    const Date named = dates::fit_title_year(title.named, fits, today);
    if (named == title.named) return anchor->date;
    return dates::week_start(dates::WeekTitle{named, title.ending, false, std::nullopt});
}

std::string week_number_note(const Anchor& anchor, Date first, Date last) {
    const char* who = anchor.from_name ? "The sheet name" : "The title";
    const int week = anchor.title && anchor.title->week ? *anchor.title->week : 0;
    if (first == last)
        return fmt::format("{} says week {}, so I read the days as {}.", who, week,
                           calendar::format(first, "%-m/%-d/%Y"));
    return fmt::format("{} says week {}, so I read the days as {} to {}.", who, week,
                       calendar::format(first, first.year() == last.year() ? "%-m/%-d" : "%-m/%-d/%Y"),
                       calendar::format(last, "%-m/%-d/%Y"));
}

std::string far_week_note(const FarWeek& far) {
    static_assert(dates::kNearWeeks == 8, "the note names the number of weeks in words");
    return fmt::format(
        "{} says week {} without a year, more than eight weeks from this week, so I didn't date "
        "the days by it.",
        far.from_name ? "The sheet name" : "The title", far.week);
}

std::string years_text(const std::set<int>& years) {
    std::string out;
    std::size_t i = 0;
    for (const int y : years) {
        if (i > 0) out += i + 1 == years.size() ? " and " : ", ";
        out += std::to_string(y);
        ++i;
    }
    return out;
}

void WeekNotes::placed(const Anchor* anchor, Date date) {
    if (!anchor) {
        undated_ = true;
        return;
    }
    if (!anchor->title || !anchor->title->week) return;
    for (auto& [a, span] : numbered_)
        if (a == *anchor) {
            span.first = std::min(span.first, date);
            span.second = std::max(span.second, date);
            return;
        }
    numbered_.push_back({*anchor, {date, date}});
}

void WeekNotes::write(Sink& sink, const SheetCtx& ctx) const {
    for (const auto& [anchor, span] : numbered_) sink.note(week_number_note(anchor, span.first, span.second));
    if (!undated_) return;
    sink.undated_weekdays = true;
    if (ctx.far_week) sink.note(far_week_note(*ctx.far_week));
}

const Anchor* SheetCtx::governing(std::size_t row, std::size_t first, std::size_t end) const {
    if (anchors.empty()) return name_anchor ? &*name_anchor : nullptr;
    // Anchors stand row-major, so the titles at or above the row are a prefix.
    const auto above = std::upper_bound(anchors.begin(), anchors.end(), row,
                                        [](std::size_t r, const Anchor& a) { return r < a.row; });
    if (above == anchors.begin()) return &anchors.front();
    // A title may sit up to two columns left of the range it governs (signed: the range may start at 0).
    const auto band_from = static_cast<int64_t>(first) - 2;
    const auto band_end = static_cast<int64_t>(end);
    // Scanning backwards meets the greatest row first and, within a row, the rightmost title first.
    for (auto it = above; it != anchors.begin();) {
        --it;
        const auto col = static_cast<int64_t>(it->column);
        if (col >= band_from && col < band_end) return &*it;
    }
    for (auto it = above; it != anchors.begin();) {
        --it;
        if (static_cast<int64_t>(it->column) < band_end) return &*it;
    }
    return &*std::prev(above);
}

std::vector<std::size_t> header_block(const grid::Grid& grid, std::size_t row, std::size_t column) {
    auto joined = [&](std::size_t c) {  // cells c and c + 1
        return grid.is_filled_at(row, c) && grid.is_filled_at(row, c + 1) &&
               grid.column_numbers[c + 1] == grid.column_numbers[c] + 1;
    };
    std::size_t first = column;
    while (first > 0 && joined(first - 1)) --first;
    std::size_t last = column;
    while (last + 1 < grid.columns() && joined(last)) ++last;
    std::vector<std::size_t> out;
    out.reserve(last - first + 1);
    for (std::size_t c = first; c <= last; ++c) out.push_back(c);
    return out;
}

Date default_monday(Date today) {
    const int wd = calendar::weekday(today);
    return calendar::add_days(today, wd >= 5 ? 7 - wd : -wd);
}

}  // namespace crewlark::layout
