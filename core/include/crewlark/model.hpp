#pragma once
// The records every part of the engine and the application pass to each other: inputs, readings,
// questions and answers, reports, and the small enumerations they use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/matching_records.hpp"
#include "crewlark/view_records.hpp"

namespace crewlark::model {

// ---- Enumerations (the numbers are the stored values) ----

enum class Layout : uint8_t {
    LongList, PersonByDay, DayByPerson, JobByDay, DayByJob, CrewBased, CalendarMonth, DayHeadings
};
enum class Arrangement : uint8_t { Single, Stacked, SideBySide };
enum class FlagKind : uint8_t { DoubleBooked, AssignedWhileOff, NotBooked, Unstaffed };
enum class InfoKind : uint8_t { DuplicateEntry, SplitDay, InternalPlusSite, SubcontractorMultiSite };
enum class ReadError : uint8_t { EmptyFile, NotASchedule, Unreadable };
enum class Status : uint8_t { Off, Pto, Vacation, Sick, Holiday, Out };
enum class Part : uint8_t { Am, Pm, HalfDay };

// Every layout in stored order.
inline constexpr Layout kAllLayouts[] = {Layout::LongList, Layout::PersonByDay, Layout::DayByPerson,
                                         Layout::JobByDay, Layout::DayByJob,    Layout::CrewBased,
                                         Layout::CalendarMonth, Layout::DayHeadings};

// The label the user sees ("one row per assignment", ...), also the options of the layout question.
std::string_view layout_label(Layout l);
// Layouts that read a sheet the same way round: a close call inside one family asks nothing.
enum class LayoutFamily : uint8_t { List, PeopleByDays, JobsByDays, Crews, MonthCalendar, DayHeadings };
LayoutFamily layout_family(Layout l);

// Diagnostic names: the enumerator names, and "None" / "Some(Name)" for optional values.
std::string_view debug_name(Layout v);
std::string_view debug_name(Arrangement v);
std::string_view debug_name(FlagKind v);
std::string_view debug_name(InfoKind v);
std::string_view debug_name(ReadError v);
std::string_view debug_name(Status v);
std::string_view debug_name(Part v);
std::string debug_name(const std::optional<Layout>& v);
std::string debug_name(const std::optional<Arrangement>& v);

// ---- Questions and answers ----

namespace question {
struct SamePerson {
    std::string a, b;
    bool operator==(const SamePerson&) const = default;
};
struct SameSite {
    std::string a, b;
    bool operator==(const SameSite&) const = default;
};
struct PickSheet {
    std::vector<std::string> options;
    std::string chosen;
    bool operator==(const PickSheet&) const = default;
};
struct PickLayout {
    std::vector<std::string> options;
    std::string chosen;
    bool operator==(const PickLayout&) const = default;
};
struct WeekdayMismatch {
    std::string text;
    Date used;
    bool operator==(const WeekdayMismatch&) const = default;
};
struct FillDown {
    std::string column;
    uint32_t block_row = 0;
    bool operator==(const FillDown&) const = default;
};
struct ColumnRole {
    std::string header;
    std::vector<std::string> options;
    std::string chosen;
    bool operator==(const ColumnRole&) const = default;
};
struct CellMeaning {
    std::string text;
    bool operator==(const CellMeaning&) const = default;
};
struct PasteAsTable {
    bool operator==(const PasteAsTable&) const = default;
};
}  // namespace question

enum class QuestionKind : uint8_t {
    SamePerson, SameSite, PickSheet, PickLayout, WeekdayMismatch, FillDown, ColumnRole, CellMeaning, PasteAsTable
};

// One thing the engine asks. The alternatives stand in QuestionKind order.
struct Question {
    using Value = std::variant<question::SamePerson, question::SameSite, question::PickSheet, question::PickLayout,
                               question::WeekdayMismatch, question::FillDown, question::ColumnRole,
                               question::CellMeaning, question::PasteAsTable>;
    Value value;

    Question() : value(question::PasteAsTable{}) {}
    template <typename T>
        requires std::is_constructible_v<Value, T&&> && (!std::is_same_v<std::decay_t<T>, Question>)
    Question(T&& v) : value(std::forward<T>(v)) {}

    QuestionKind kind() const { return static_cast<QuestionKind>(value.index()); }
    // The alternative of type T, or null.
    template <typename T>
    const T* as() const { return std::get_if<T>(&value); }
    template <typename T>
    T* as() { return std::get_if<T>(&value); }

    // The stable key by which the answer to this question is found again.
    std::string subject() const;
    // Same kind and every field equal.
    bool operator==(const Question&) const = default;
};

// Appends `q` unless an equal question is already in `list`; true when it was appended.
bool push_question(std::vector<Question>& list, Question q);

// The user's answer: yes, no, or a picked option.
struct Answer {
    enum class Kind : uint8_t { Yes, No, Pick };
    Kind kind = Kind::Yes;
    std::string picked;  // only for Pick

    static Answer yes() { return {Kind::Yes, {}}; }
    static Answer no() { return {Kind::No, {}}; }
    static Answer pick(std::string text) { return {Kind::Pick, std::move(text)}; }
    bool operator==(const Answer&) const = default;
};

// The answers in the order they were given; the latest pair with a subject wins. `items` is read
// freely but changed only through push and forget, which keep the index that finds the latest pair of
// a subject without going through every answer (a check asks for answers many times).
struct Answers {
    std::vector<std::pair<Question, Answer>> items;

    // The answer of the last pair whose question has the same subject as `q`.
    const Answer* get(const Question& q) const;
    // The answer of the last pair whose question has the subject `subject`.
    const Answer* get_subject(std::string_view subject) const;
    // Appends a new answer (earlier ones stay, shadowed).
    void push(Question q, Answer a);
    // Removes every pair with this subject; the others keep their order.
    void forget(std::string_view subject);
    // The subject of the pair at `index`, made once when the pair was added: a view into the list's
    // own copy, or into `scratch` for a list changed around push and forget.
    std::string_view subject_of(std::size_t index, std::string& scratch) const;
    // Equal pairs in the same order.
    bool operator==(const Answers& other) const { return items == other.items; }

private:
    struct SubjectHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Subject to the position in `items` of its latest pair, and each pair's subject, valid while
    // `indexed_` equals the number of items; a list changed around push and forget is looked through
    // instead.
    std::unordered_map<std::string, std::size_t, SubjectHash, std::equal_to<>> latest_;
    std::vector<std::string> subjects_;
    std::size_t indexed_ = 0;
    void index_from(std::size_t first);
};

// ---- Inputs and readings ----

// What the readers receive: a file's name and bytes, or a text.
struct FileInput {
    std::string name;
    std::string bytes;
    bool operator==(const FileInput&) const = default;
};
struct TextInput {
    std::string text;
    bool operator==(const TextInput&) const = default;
};
using Input = std::variant<FileInput, TextInput>;

// The position of a source cell; compared, ordered and hashed by sheet, row, column.
struct CellRef {
    uint16_t sheet = 0;
    uint32_t row = 0;
    uint32_t column = 0;
    auto operator<=>(const CellRef&) const = default;
};

// One entry on one date, as read.
struct Assignment {
    std::optional<std::string> person;
    std::optional<std::string> job;
    std::optional<std::string> note;
    std::optional<uint16_t> start;
    std::optional<uint16_t> end;
    Date date;
    CellRef cell;
    bool unstaffed = false;
    std::optional<Part> part;
    std::optional<Status> status;
    bool operator==(const Assignment&) const = default;
};

// How one column of the chosen sheet was understood.
struct ColumnReading {
    std::string header;
    std::string role;
    uint32_t column = 0;
    bool operator==(const ColumnReading&) const = default;
};

// What was read from the chosen sheet.
struct Reading {
    std::string sheet;
    // Every sheet of the workbook, those that read as a schedule first, so that the user can see
    // which one was read and pick another; a workbook of one sheet names it alone; empty for a text
    // file or a document.
    std::vector<std::string> sheets;
    std::vector<ColumnReading> columns;
    std::vector<Assignment> assignments;
    std::vector<Date> dates;
    std::vector<std::string> jobs;
    std::vector<std::pair<std::string, Date>> inactive_days;
    std::optional<std::vector<std::string>> crew_list;
    // (name as written, the number the file gives that person, as an «Emp #» column does): two
    // spellings with different numbers are two people.
    std::vector<std::pair<std::string, std::string>> person_ids;
    std::vector<Question> questions;
    std::vector<std::string> notes;
    std::vector<std::string> layout_options;
    std::optional<Arrangement> arrangement;
    std::optional<Layout> layout;
    bool operator==(const Reading&) const = default;
};

// ---- Reports ----

// One finding of the week check.
struct Flag {
    FlagKind kind = FlagKind::DoubleBooked;
    Date date;
    std::optional<std::string> person;
    std::optional<std::string> job;
    std::vector<std::string> sites;
    std::string message;
    std::vector<std::size_t> merges_used;  // indices into the report's merges
    bool open_slot = false;
    std::optional<Status> status;
    bool operator==(const Flag&) const = default;
};

// One information note of the week check.
struct Info {
    InfoKind kind = InfoKind::DuplicateEntry;
    Date date;
    std::string person;
    std::vector<std::string> sites;
    std::string message;
    bool operator==(const Info&) const = default;
};

// The result of one check; when reading failed, only `error` is set.
// What a file that holds no schedule lacks, where its cells tell: any job or status in the cells
// between its names and days, or any row under its headers.
enum class Unread : uint8_t { NoEntries, NoRows };

struct Report {
    Reading reading;
    std::vector<Flag> flags;
    std::vector<Info> infos;
    std::vector<matching::Merge> merges;
    std::vector<Question> questions;
    view::WeekView week_view;
    std::optional<ReadError> error;
    std::optional<Unread> unread;  // with NotASchedule, what the file lacks, when its cells tell
    bool operator==(const Report&) const = default;
};

}  // namespace crewlark::model
