#pragma once
// What every layout reader shares. The sheet context gathers, before any reader runs, what a sheet
// says as a whole (week titles, crew lists, the roster block and the cells they occupy, whether
// numeric dates are day first). The sink is the accumulator a reader fills: entries, job labels,
// questions, notes, and the two counters by which layout choice scores the reading. The context also
// keeps the cells that state absences in words, which the chosen reading gives to its people.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/memo.hpp"
#include "layout/absence.hpp"
#include "layout/shift_codes.hpp"
#include "crewlark/calendar.hpp"
#include "crewlark/cells.hpp"
#include "crewlark/dates.hpp"
#include "crewlark/grid.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/model.hpp"
#include "crewlark/tiebreaker.hpp"
#include "crewlark/times.hpp"

namespace crewlark::layout {

// ---- Sheet context ----

// A grid position; hashed for the used-cell set.
struct Pos {
    std::size_t row = 0;
    std::size_t column = 0;
    bool operator==(const Pos&) const = default;
};
struct PosHash {
    std::size_t operator()(const Pos& p) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(p.row) << 32) ^ static_cast<uint64_t>(p.column));
    }
};
using PosSet = std::unordered_set<Pos, PosHash>;

// A week-title cell and the first day of the week its title names (dates::week_start), so that a
// weekday placed on or after it falls inside that week.
struct Anchor {
    std::size_t row = 0;
    std::size_t column = 0;
    Date date;
    std::optional<Date> titled;  // the title's own date, when it writes its year: its block's yearless dates lie near it
    // What the title says: a run of weekdays under a title without its year places the title's date
    // in the week of those weekdays (dates::fit_title_year), and a week number is named in a note.
    std::optional<dates::WeekTitle> title = std::nullopt;
    bool from_name = false;  // the sheet's name, which stands for a title on a sheet without one
    bool operator==(const Anchor&) const = default;
};

// A week number a title or the sheet's name writes without its year, too far from this week to date
// the sheet (dates::WeekNumber); a note says it was not used.
struct FarWeek {
    int week = 0;
    bool from_name = false;
    bool operator==(const FarWeek&) const = default;
};

// One crew list: the crew's name, cleaned, and its people in the order found (never empty).
struct Crew {
    std::string name;
    std::vector<std::string> members;
    bool operator==(const Crew&) const = default;
};

// The crew lists of a sheet, by the key of the crew's name; the first list found for a key wins.
// With them, the initials a key block under the board spells out («MB  Mike Brennan»).
struct Crews {
    std::map<std::string, Crew, std::less<>> by_key;
    std::map<std::string, std::string, std::less<>> initials;  // key of the initials -> the name, cleaned
    // key of a name -> what the key says of it from its word for outside labour on («Gaz | Gaz -
    // Sparkforce agency»: «agency»): the person is brought in, not on the staff.
    std::map<std::string, std::string, std::less<>> outside;

    // The members of the crew whose key equals the key of `text`, or null.
    const std::vector<std::string>* members(std::string_view text) const;
    // The name that initials equal to `text` stand for, or null.
    const std::string* name_for(std::string_view text) const;
    // What the key says of a name that is outside labour, or null.
    const std::string* outside_remark(std::string_view name) const;
    // Adds the crews and initials of `other` whose keys are not here yet: a list found on the sheet
    // itself stands over one from another sheet.
    void add_missing(const Crews& other);
    bool empty() const { return by_key.empty(); }
    bool operator==(const Crews&) const = default;
};

// A cell whose text states absences in words («Matt - PTO Fri», «Time off: Carlos - Thursday»).
struct AbsenceCell {
    std::size_t row = 0;
    std::size_t column = 0;
    std::vector<AbsenceStatement> statements;
    bool operator==(const AbsenceCell&) const = default;
};

// What the sheet context knows of one distinct text of a grid (an entry of grid::Grid::texts).
struct TextFacts {
    std::string key;                          // text::key of the text
    std::optional<Date> week_anchor;          // the first day of the week it names as a week title (6 to 80 bytes)
    std::optional<Date> titled;               // that title's own date, when it writes its year
    std::optional<dates::WeekTitle> title;    // what that title says
    std::optional<int> far_week;              // a week number too far from this week to be taken
    std::optional<bool> week_label;           // a week title with its date in the next cell; true: week-ending
    std::optional<lexicon::HeaderRole> role;  // the header role of the key
    bool crew = false;                        // the key names a crew
    bool roster_title = false;                // the key is a roster title («Employees»)
    bool named_crew_before_colon = false;     // «Crew 2: ...»: the key before the first colon names a crew
    bool key_title = false;                   // «Key», «Legend:»: the title of a block explaining marks
    bool legend_line = false;                 // «Legend: D = Day; N = Night»: a title and codes in one text
    bool initials_line = false;               // «D = Dwayne   T = Tasha»: initials and names, no title
    bool ditto = false;                       // a ditto mark: the cell repeats another («"», «same»)
};
// The facts of a grid's texts, by text id. Both orientations of a sheet number their texts alike,
// so one table serves both contexts.
using TextFactTable = std::vector<TextFacts>;
// The facts of each of a grid's texts, with `today` the reference date of the check.
std::shared_ptr<const TextFactTable> text_facts(const std::vector<std::string>& texts, Date today);

// What every reader needs to know about one grid (upright or transposed) before it reads it. Built
// once, then only read. It refers to the grid, the answers and the tiebreaker without owning them.
struct SheetCtx {
    const grid::Grid& grid;
    std::shared_ptr<const TextFactTable> facts;      // per text id of the grid
    std::vector<Anchor> anchors;                     // every week-title cell, row-major
    std::optional<Anchor> name_anchor;               // the week a tab's name names, for a sheet without titles
    std::optional<FarWeek> far_week;                 // the first week number not taken, a cell's before the name's
    Crews crews;                                     // the crew lists found on the sheet
    ShiftCodes codes;                                // the codes the sheet's legends define
    std::optional<std::vector<std::string>> roster;  // the roster block's names, when there is one
    PosSet used;                                     // cells of crew lists and the roster block
    std::vector<AbsenceCell> absences;               // cells stating absences in words, row-major (upright only)
    const model::Answers& answers;
    const matching::Tiebreaker& tiebreaker;  // handed on to the readers; the context never calls it
    // The day dates written without a year are read nearest: the day the file states of itself when it
    // states one (stated_day), else the day of the check.
    Date today;
    // The day of the check itself, for what depends on it whatever the file says: the week weekday
    // headers that name no week are read in, the weeks of a long list that are checked.
    Date check_day;
    bool day_first = false;                  // numeric dates such as «5/6» are day first on this sheet
    cells::SurnameFirst surname_first;       // whether «Lee, John» is one person on this sheet

    // Finds the week titles, crew lists, roster block and the day-first flag. Never fails. `facts`, when
    // given, is text_facts(grid.texts, today) already worked out for the other orientation of the sheet.
    // `check_day`, when given, is the day of the check when `today` is a day the file states.
    SheetCtx(const grid::Grid& grid, Date today, const model::Answers& answers,
             const matching::Tiebreaker& tiebreaker, std::shared_ptr<const TextFactTable> facts = nullptr,
             std::optional<Date> check_day = std::nullopt);
    // The context keeps references: it must not be built from temporaries.
    SheetCtx(grid::Grid&&, Date, const model::Answers&, const matching::Tiebreaker&,
             std::shared_ptr<const TextFactTable> = nullptr, std::optional<Date> = std::nullopt) = delete;
    SheetCtx(const grid::Grid&, Date, model::Answers&&, const matching::Tiebreaker&,
             std::shared_ptr<const TextFactTable> = nullptr, std::optional<Date> = std::nullopt) = delete;

    // Whether grid cell (row, column) belongs to a crew list or the roster block.
    bool is_used(std::size_t row, std::size_t column) const {
        return !used.empty() && used.contains(Pos{row, column});  // most sheets use no cell: spare the hash
    }
    // The facts of the text of grid cell (row, column).
    const TextFacts& facts_at(std::size_t row, std::size_t column) const {
        return (*facts)[grid.text_id(row, column)];
    }
    // The date of the week title that governs row `row` over the columns [first, end).
    std::optional<Date> anchor_for(std::size_t row, std::size_t first, std::size_t end) const;
    // The day that yearless dates of that range are read nearest to when the governing title writes
    // its year (the title's own date); none when no title does.
    std::optional<Date> titled_for(std::size_t row, std::size_t first, std::size_t end) const;
    // The week title that governs that range: the nearest title above it (one up to two columns left
    // of it first), the sheet's first title for rows above every title, else the tab's name; or null.
    const Anchor* governing(std::size_t row, std::size_t first, std::size_t end) const;
    // The first day of the week in which the weekdays `days` (one run of headers or a column's days,
    // in order) fall under `anchor` (or the default week when null): a title without its year is read
    // in the year that puts its date on the first of those days (the last for a week-ending title).
    Date week_for(const Anchor* anchor, std::span<const dates::Day> days) const;
};

// The notes on the week numbers of a sheet: that a week number dated its weekdays `first` to
// `last`, or that one was too far from this week to date them.
std::string week_number_note(const Anchor& anchor, Date first, Date last);
std::string far_week_note(const FarWeek& far);

// Years as a note names them: «2025», «2025 and 2026», «2024, 2025 and 2026».
std::string years_text(const std::set<int>& years);

struct Sink;
// How a reader's weekdays were placed in their weeks, gathered while it dates them, for the notes:
// a week number that dated days says which days, one not taken says why.
class WeekNotes {
public:
    // A weekday dated `date` in the week of `anchor` (null: the week of the check).
    void placed(const Anchor* anchor, Date date);
    // Adds the notes to the sink, and marks its reading as dated by the week of the check when it was.
    void write(Sink& sink, const SheetCtx& ctx) const;

private:
    // Per week-number title (a copy: a reader's own title rows do not outlive its dating): first, last.
    std::vector<std::pair<Anchor, std::pair<Date, Date>>> numbered_;
    bool undated_ = false;
};

// The people a people text names (a cell, the people side of a line, a crew's members), names
// written surname first kept whole as the sheet writes them.
inline cells::Parsed people_in(const SheetCtx& ctx, std::string_view text) {
    return cells::parse_cell(text, cells::Mode::People, ctx.surname_first);
}

// The day a sheet states of its own schedule, which its dates written without a year are read
// nearest: the middle one of the whole dates its cells state (date cells, «Week of 3/10/2025», «Monday,
// July 14, 2025»), else the first month it names with its year («March 2026»), else what its tab's name
// or the file's name states, else a year a title row writes alone («Labour 2025», «2025-26»), then in
// the week a yearless week number names («Semana 12»). None when nothing states a year: then the day
// of the check serves.
std::optional<Date> stated_day(const grid::Grid& grid, std::string_view file_name);

// The run of filled cells around `column` in `row` that stand side by side in the sheet, as an
// ascending list of grid columns; it always holds `column`, even when that cell is blank.
std::vector<std::size_t> header_block(const grid::Grid& grid, std::size_t row, std::size_t column);
// Whether a cell text is a sheet title («Week of 3/4», «March 2025», «Crew schedule»).
bool is_title_text(std::string_view text, Date today);
// Whether a cell text is a footer or a remark at the foot of a sheet («Prepared by», «____»).
bool is_footer_text(std::string_view text);
// The week a reader assumes when the sheet names none: the Monday of today's week, or the next
// Monday when today is a Saturday or a Sunday.
Date default_monday(Date today);

// ---- Reading accumulator ----

// What an entry inherits when its own text does not say.
struct EntryDefaults {
    std::optional<std::string> note;
    std::optional<times::Span> span;
    std::optional<model::Part> part;
    std::optional<uint16_t> start = std::nullopt;  // a start time written without an end, when there is no span
    bool operator==(const EntryDefaults&) const = default;
};

// One record of a block whose blank label may take the label above.
struct LabelEntry {
    std::string text;      // the label; empty when the record has none
    std::size_t row = 0;   // the caller's row, carried along
    bool fillable = false; // the record holds an entry that needs a label
    bool operator==(const LabelEntry&) const = default;
};

// A work entry booked for a crew's member through the crew's name: who, when, where and from which cell.
struct CrewBooking {
    std::string person;
    Date date;
    std::string job;
    model::CellRef cell;
    bool operator==(const CrewBooking&) const = default;
};

struct CrewLeftOut {
    std::string person;
    Date date;
};

// What one layout reader gathered from a sheet: the records a candidate carries on.
struct Gathered {
    std::vector<model::Assignment> assignments;             // the entries read, in reading order
    std::vector<std::string> jobs;                          // job labels seen, cleaned, first seen first
    std::vector<std::pair<std::string, Date>> inactive_days;  // (job label, date) with no work there
    std::vector<model::Question> questions;                 // raised in order, no two equal
    std::vector<std::string> notes;                         // reading notes for the user
    std::vector<model::ColumnReading> columns;              // how the reader understood the columns
    std::vector<std::string> layout_options;                // filled by layout choice only
    std::optional<std::vector<std::string>> crew_list;      // the full crew list in force, if any
    // (name as written, the number the file gives that person): names with different numbers are
    // different people.
    std::vector<std::pair<std::string, std::string>> person_ids;
    std::set<Date> dates;                                   // the dates the reading covers
    // Weekdays were dated by the week of the check, the sheet naming no week of its own: a tab per
    // week must not be taken for this week's by them.
    bool undated_weekdays = false;
    std::size_t cells_read = 0;      // cells the reader could use
    std::size_t cells_unplaced = 0;  // cells with content the reader found no use for
    bool crew_expanded = false;      // a person text named a crew and was replaced by its members
    // A cell wrote who of a crew goes, or who goes with it («B (solo David)», «Ben w/ C1»): the sheet
    // adjusts its crews in its cells, and a crew it leaves whole is meant whole.
    bool crew_adjusted = false;
    // The work entries a crew's name booked for each of its members: a member the same day's reading
    // names on his own (off, or at other work) is not also on his crew's job (settle_crews).
    std::vector<CrewBooking> crew_bookings;
    // The members a crew's name written with its people («C1 (Jono only)») left out, by day.
    std::vector<CrewLeftOut> crew_left_out;
};

// The accumulator one layout reader fills: the records gathered so far and the memos that keep the
// filling fast, which stay behind when the records move into a candidate. A new sink is empty with
// both counters 0.
struct Sink : Gathered {
    // Work entries for `person` (or each member of the crew it names) at `job` on `date`, taking the
    // item's note, span and part before the defaults'. A person that is a day, a number or without a
    // letter or a digit, and a job that is a day or a number too short for a job number, are
    // refused and counted unplaced.
    void work(const Crews& crews, std::string_view person, std::string_view job, Date date, const cells::Item& item,
              const EntryDefaults& defaults, model::CellRef cell);
    // Entries for `person` (or each member of the crew it names) on `date` with the times of
    // `hours` and no job: the person is booked, at no job the sheet names. Refused as work is.
    void booked(const Crews& crews, std::string_view person, Date date, const EntryDefaults& hours,
                model::CellRef cell);
    // Status entries for `person` (or each member of the crew it names) on `date`; no counts. A
    // person without a letter or a digit («***») gets none.
    void status(const Crews& crews, std::string_view person, Date date, model::Status status,
                std::optional<model::Part> part, const std::optional<std::string>& note, model::CellRef cell);
    // A status the sheet gives the whole crew on `date` («ALL | ANZAC DAY - PUBLIC HOLIDAY», «TODOS |
    // descansa», «everyone except Pierre | off»): held until the reading is whole (give_everyone).
    // `idle_only`: a banner alone in a day («MELBOURNE CUP»), which closes the day only when nobody
    // works it.
    void everyone(Date date, model::Status status, std::vector<std::string> except, std::optional<std::string> note,
                  model::CellRef cell, bool idle_only = false);
    // Work the sheet gives the whole crew on `date` («POUR 6am - ALL HANDS», «todos al taller»): held as
    // `everyone` holds a status.
    void everyone_at(Date date, std::string job, std::vector<std::string> except, model::CellRef cell);
    // Gives each status or job held by `everyone` and `everyone_at` to every person the reading names
    // who has nothing else that day, but those it leaves out (by key, or every word of a name left out
    // in the person's name).
    void give_everyone(const Crews& crews);
    // Records a job label, cleaned, unless one with the same key is already there.
    void grid_job(std::string_view job);
    // An open slot: the job, cleaned, still needs someone on `date`; nobody, no note, no times.
    void open_slot(std::string_view job, Date date, model::CellRef cell);
    // The job, cleaned, is worked on `date` and the sheet puts nobody on it: no person, not an open slot.
    void nobody_on(std::string_view job, Date date, model::CellRef cell);
    // Adds a reading note unless the same note is there already: a label repeated down a sheet (or
    // merged over many rows) would otherwise say the same thing once per row.
    void note(std::string text);
    // The dates the reading covers: every day from its first entry to its last, or, when those lie
    // more than kMaxCoveredDays apart (a stray year in one cell), only the entries' own dates.
    void cover_dates();

private:
    // What a person or job text is, judged once per text.
    struct Judged {
        bool day = false;         // a day («Mon», «3/4», a serial day number)
        bool number = false;      // a decimal number
        bool job_number = false;  // of those numbers, one long enough to be a job's («2231»)
        bool no_word = false;     // no letter and no digit («***», «---»)
        std::optional<std::string> bare_name;  // as a person: the name without a phone number or trade
        std::optional<std::string> outside;    // a bracket saying the person is not on the staff («(sub)»)
    };
    const Judged& judge(std::string_view text);
    static void machine_after_name(std::string_view text, Judged& j);
    // `keyed`: the sheet's key spells the text out as a crew or initials («T = Tasha»), so a text that
    // reads as a weekday («T», «M») names the person it spells.
    static bool refuses_person(const Judged& j, bool keyed);
    bool refused_job(std::string_view text);

    // For grid_job and judge: the keys of jobs[0 .. job_keys_seen_), so that grid_job
    // stays linear, and the texts already judged.
    std::unordered_set<std::string> job_keys_;
    std::size_t job_keys_seen_ = 0;
    TextMemo<Judged> judged_;
    std::unordered_set<std::string> note_set_;  // the notes given so far
    struct EveryoneDay {
        Date date;
        model::Status status = model::Status::Off;
        std::vector<std::string> except;  // keys
        std::optional<std::string> note;
        model::CellRef cell;
        bool idle_only = false;
        std::optional<std::string> job;  // work for everyone rather than a status
    };
    std::vector<EveryoneDay> everyone_days_;
};

// One reader's reading of one sheet: what its sink gathered, with the arrangement and layout it settled on.
struct Candidate : Gathered {
    model::Arrangement arrangement = model::Arrangement::Single;
    model::Layout layout = model::Layout::LongList;
};

// Takes the hours written after a job («Harbor 8», «Oak 7.5h») off its name, where the sheet writes
// hours that way, so one job written with two figures stays one job.
void hours_after_jobs(Gathered& g);
// Reads one day cell of a job row or column (parsed with people listed) into entries and counts it.
void job_cell(Sink& sink, const Crews& crews, std::string_view job, Date date, const cells::Parsed& cell,
              const EntryDefaults& defaults, model::CellRef ref);
// Gives blank fillable labels the label above, unless the user said no; raises the fill-down
// question when exactly one run of blanks was filled (or when the user said no).
void fill_down_labels(std::vector<LabelEntry>& labels, std::string_view column, Sink& sink, uint32_t block_row,
                      const model::Answers& answers);
// One record of such a block, told only by whether it has a label.
struct FillSlot {
    bool blank = false;     // the record has no label
    bool fillable = false;  // the record holds an entry that needs a label (read only when blank)
};
// The same fill-down for labels the caller keeps itself: per record, the record whose label it ends
// with (its own, or for a filled blank the nearest labelled record above). Raises the same question.
std::vector<std::size_t> fill_down_sources(const std::vector<FillSlot>& slots, std::string_view column, Sink& sink,
                                           uint32_t block_row, const model::Answers& answers);
// Whether two equal notes joined stay one note or are written twice.
enum class EqualNotes { Once, Twice };
// Two notes as one: different ones as "a; b", equal ones once (or twice as "a; a" when asked), else
// whichever there is.
std::optional<std::string> join_notes(const std::optional<std::string>& a, const std::optional<std::string>& b,
                                      EqualNotes equal = EqualNotes::Once);
// How an entry's own note meets the note it would inherit: the two joined, or its own alone when it
// has one.
enum class NoteRule : uint8_t { Join, OwnFirst };
// What an entry takes: the note, the span and the part from `own` where it says them, else from
// `inherited`, the two notes met by `notes`. The one rule by which an item stands over its cell, a cell
// over its row's defaults, and a calendar line's person over its site. Each of `Own` and `Inherited`
// is a cells::Item, a cells::Parsed or an EntryDefaults.
// A lone start time rides along from whichever side carries one, the entry's own first.
template <class Own, class Inherited>
EntryDefaults inherit(const Own& own, const Inherited& inherited, NoteRule notes = NoteRule::Join) {
    std::optional<uint16_t> start;
    if constexpr (requires { inherited.start; }) start = inherited.start;
    if constexpr (requires { own.start; })
        if (own.start) start = own.start;
    return EntryDefaults{notes == NoteRule::Join ? join_notes(own.note, inherited.note) : own.note ? own.note : inherited.note,
                         own.span ? own.span : inherited.span, own.part ? own.part : inherited.part, start};
}
// Above this many days between a reading's first and last entry, the days between are not all taken
// as covered: no sheet drawn by hand spans ten years, a stray date does.
inline constexpr long kMaxCoveredDays = 3660;

}  // namespace crewlark::layout
