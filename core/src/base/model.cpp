/*
 * Maps the model's enums to labels and debug names, builds the subject key that identifies a
 * question, and stores answers that are looked up by that key. Enum values index fixed tables
 * directly, so a table's order must follow its enum's values. Question::subject links the parts:
 * pushing, finding and forgetting an answer all work on the string it returns. The items list is
 * the record; subjects_, latest_ and indexed_ form an index derived from it, which lookups use
 * only while indexed_ equals the list's size.
 */
#include "base/model.hpp"

#include <array>
#include <fmt/format.h>

#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::model {

namespace {

// Indexed by the numeric value of Layout, as is kLayoutNames below, so the two tables must be
// reordered or extended together.
constexpr std::array<std::string_view, 8> kLayoutLabels = {
    "one row per assignment",
    "people down the side, days across the top",
    "days down the side, people across the top",
    "jobs down the side, days across the top",
    "days down the side, jobs across the top",
    "crews with a crew list",
    "a month calendar",
    "a heading per day, the work under it",
};
constexpr std::array<std::string_view, 8> kLayoutNames = {"LongList", "PersonByDay", "DayByPerson",   "JobByDay",
                                                          "DayByJob", "CrewBased",   "CalendarMonth", "DayHeadings"};
constexpr std::array<std::string_view, 3> kArrangementNames = {"Single", "Stacked", "SideBySide"};
constexpr std::array<std::string_view, 4> kFlagNames = {"DoubleBooked", "AssignedWhileOff", "NotBooked", "Unstaffed"};
constexpr std::array<std::string_view, 4> kInfoNames = {"DuplicateEntry", "SplitDay", "InternalPlusSite",
                                                        "SubcontractorMultiSite"};
constexpr std::array<std::string_view, 3> kErrorNames = {"EmptyFile", "NotASchedule", "Unreadable"};
constexpr std::array<std::string_view, 6> kStatusNames = {"Off", "Pto", "Vacation", "Sick", "Holiday", "Out"};
constexpr std::array<std::string_view, 3> kPartNames = {"Am", "Pm", "HalfDay"};

// Cleaned and lower-cased, accents kept: the form of a text inside a subject key.
std::string norm(std::string_view s) { return unicode::to_lower(text::clean(s)); }

// Makes a key that doesn't depend on the order of the two texts: ("Bob", "Al") and ("Al", "Bob")
// both give "al|bob".
std::string pair_text(std::string_view a, std::string_view b) {
    std::string x = norm(a);
    std::string y = norm(b);
    // std::string compares bytes as unsigned char, so this is the byte order of the UTF-8 forms.
    if (x > y) std::swap(x, y);
    return x + "|" + y;
}

// Wraps the debug name of a held value, as in "Some(LongList)", and gives "None" for an empty
// optional.
template <typename T>
std::string some(const std::optional<T>& v) {
    return v ? fmt::format("Some({})", debug_name(*v)) : std::string("None");
}

}  // namespace

std::string_view layout_label(Layout l) { return kLayoutLabels[static_cast<std::size_t>(l)]; }

// Scans all layouts and compares whole labels, so a label that differs in case or spacing finds
// nothing.
std::optional<Layout> layout_from_label(std::string_view label) {
    for (Layout l : kAllLayouts)
        if (layout_label(l) == label) return l;
    return std::nullopt;
}

LayoutFamily layout_family(Layout l) {
    switch (l) {
        case Layout::LongList: return LayoutFamily::List;
        case Layout::PersonByDay:
        case Layout::DayByPerson: return LayoutFamily::PeopleByDays;
        case Layout::JobByDay:
        case Layout::DayByJob: return LayoutFamily::JobsByDays;
        case Layout::CrewBased: return LayoutFamily::Crews;
        case Layout::CalendarMonth: return LayoutFamily::MonthCalendar;
        case Layout::DayHeadings: return LayoutFamily::DayHeadings;
    }
    // Reached only for a value that is none of the enumerators listed above.
    return LayoutFamily::List;
}

std::string_view debug_name(Layout v) { return kLayoutNames[static_cast<std::size_t>(v)]; }
std::string_view debug_name(Arrangement v) { return kArrangementNames[static_cast<std::size_t>(v)]; }
std::string_view debug_name(FlagKind v) { return kFlagNames[static_cast<std::size_t>(v)]; }
std::string_view debug_name(InfoKind v) { return kInfoNames[static_cast<std::size_t>(v)]; }
std::string_view debug_name(ReadError v) { return kErrorNames[static_cast<std::size_t>(v)]; }
std::string_view debug_name(Status v) { return kStatusNames[static_cast<std::size_t>(v)]; }
std::string_view debug_name(Part v) { return kPartNames[static_cast<std::size_t>(v)]; }
std::string debug_name(const std::optional<Layout>& v) { return some(v); }
std::string debug_name(const std::optional<Arrangement>& v) { return some(v); }

// The prefix keeps questions of different kinds apart even when their texts agree, and norm makes
// case and extra white space irrelevant: a FillDown with column " Crew " and block_row 4 gives
// "fill_down:crew:4". PickSheet and PickLayout put none of their contents in the key, so two of
// the same kind share one answer. A new alternative of the variant needs its own branch, because
// the last else takes whatever is left.
std::string Question::subject() const {
    return std::visit(
        [](const auto& q) -> std::string {
            using T = std::decay_t<decltype(q)>;
            if constexpr (std::is_same_v<T, question::SamePerson>) return "same_person:" + pair_text(q.a, q.b);
            else if constexpr (std::is_same_v<T, question::SameSite>) return "same_site:" + pair_text(q.a, q.b);
            else if constexpr (std::is_same_v<T, question::PickSheet>) return "pick_sheet";
            else if constexpr (std::is_same_v<T, question::PickLayout>) return "pick_layout";
            else if constexpr (std::is_same_v<T, question::WeekdayMismatch>) return "weekday_mismatch:" + norm(q.text);
            else if constexpr (std::is_same_v<T, question::FillDown>)
                return fmt::format("fill_down:{}:{}", norm(q.column), q.block_row);
            else if constexpr (std::is_same_v<T, question::ColumnRole>) return "column_role:" + norm(q.header);
            else if constexpr (std::is_same_v<T, question::CellMeaning>) return "cell_meaning:" + norm(q.text);
            else return "paste_as_table";
        },
        value);
}

// Compares whole questions with ==, not their subjects, and keeps the order of first appearance.
// The result tells whether the question was added.
bool push_question(std::vector<Question>& list, Question q) {
    for (const auto& existing : list)
        if (existing == q) return false;
    list.push_back(std::move(q));
    return true;
}

const Answer* Answers::get(const Question& q) const {
    // Most checks have no answers at all: no key is made for them.
    if (items.empty()) return nullptr;
    return get_subject(q.subject());
}

// Finds the newest answer for a subject, or null. The pointer leads into items, so a later push or
// forget can invalidate it.
const Answer* Answers::get_subject(std::string_view subject) const {
    if (items.empty()) return nullptr;
    if (indexed_ == items.size()) {
        const auto found = latest_.find(subject);
        return found == latest_.end() ? nullptr : &items[found->second].second;
    }
    // The index doesn't cover the list, so search from the back: the newest answer wins here just
    // as it does in latest_.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->first.subject() == subject) return &it->second;
    return nullptr;
}

// Indexes the items from first onwards. The entries before it must already be right, and since
// this adds and overwrites but never removes keys from latest_, a caller starting again at 0
// clears that map beforehand.
void Answers::index_from(std::size_t first) {
    subjects_.resize(first);
    for (std::size_t i = first; i < items.size(); ++i) {
        subjects_.push_back(items[i].first.subject());
        // A repeated subject overwrites the earlier position, which is what makes the latest
        // answer win.
        latest_.insert_or_assign(subjects_.back(), i);
    }
    indexed_ = items.size();
}

// The view points either at the stored subject or into scratch, so it must be used before scratch
// is filled again.
std::string_view Answers::subject_of(std::size_t index, std::string& scratch) const {
    if (indexed_ == items.size()) return subjects_[index];
    scratch = items[index].first.subject();
    return scratch;
}

// Appends without removing an older answer to the same subject; both stay in items and lookups
// return the newer.
void Answers::push(Question q, Answer a) {
    items.emplace_back(std::move(q), std::move(a));
    // A list changed directly since the last index is indexed again whole.
    if (indexed_ + 1 == items.size()) {
        // With 3 items indexed, this push makes 4, and 3 + 1 matches, so only the new item needs a
        // key.
        index_from(indexed_);
    } else {
        latest_.clear();
        index_from(0);
    }
}

// Drops every answer to the subject and keeps the order of the rest by moving survivors forward.
// For subjects a, b, a, c, forgetting a moves b to 0 and c to 1, then cuts the list to 2. Reading
// item i stays valid meanwhile, because kept never passes i.
void Answers::forget(std::string_view subject) {
    std::string scratch;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (subject_of(i, scratch) != subject) {
            // The test avoids moving an item onto itself, which could lose its contents.
            if (kept != i) items[kept] = std::move(items[i]);
            ++kept;
        }
    items.resize(kept);
    // latest_ holds positions, and these have shifted, so the index is built afresh.
    latest_.clear();
    index_from(0);
}

}  // namespace crewlark::model

namespace crewlark::matching {

namespace {
// Indexed by the value of MergeReason, in step with kReasonNames.
constexpr std::array<std::string_view, 7> kReasonLabels = {
    "same name, different spelling",        "nickname", "the only name it fits",
    "same address, different abbreviation", "same job with its job number",
    "smart matching",                       "you said so",
};
constexpr std::array<std::string_view, 7> kReasonNames = {"Spelling",  "Nickname", "OnlyMatch", "Address",
                                                          "JobNumber", "Model",    "Answered"};
}  // namespace

std::string_view reason_label(MergeReason r) { return kReasonLabels[static_cast<std::size_t>(r)]; }
std::string_view reason_debug_name(MergeReason r) { return kReasonNames[static_cast<std::size_t>(r)]; }

}  // namespace crewlark::matching
