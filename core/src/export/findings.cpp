/*
 * Turns a report into rows of six texts, writes those rows as CSV and suggests a file name for the
 * workbook. finding_rows puts the flags first and the information notes after them, each in the
 * report's order, and findings_csv passes every row through append_record and append_field, where
 * guarding and quoting happen. A row's columns must stay in the order of the CSV header, because
 * nothing but position ties them together.
 */
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "crewlark/calendar.hpp"
#include "export/findings.hpp"
#include "export/text.hpp"

namespace crewlark::export_ {

namespace {

std::string_view flag_label(model::FlagKind kind) {
    switch (kind) {
        case model::FlagKind::DoubleBooked: return "Double-booked";
        case model::FlagKind::AssignedWhileOff: return "Assigned while off";
        case model::FlagKind::NotBooked: return "Not booked";
        case model::FlagKind::Unstaffed: return "Unstaffed";
    }
    // Reached only for a value outside the enumerators listed above.
    return "Double-booked";
}

std::string_view info_label(model::InfoKind kind) {
    switch (kind) {
        case model::InfoKind::DuplicateEntry: return "Listed twice";
        case model::InfoKind::SplitDay: return "Split day";
        case model::InfoKind::InternalPlusSite: return "Shop and a job";
        case model::InfoKind::SubcontractorMultiSite: return "Subcontractor at two jobs";
    }
    return "Listed twice";
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    return fmt::format("{}", fmt::join(texts, separator));
}

// "Treating {} as {}" for each chip that points at a merge of the report.
std::string matches_used(const model::Flag& flag, const std::vector<matching::Merge>& merges) {
    std::string out;
    for (const std::size_t chip : flag.merges_used) {
        // A chip is an index into the report's merges; one past the end is skipped instead of
        // read.
        if (chip >= merges.size()) continue;
        // The separator goes in front of every entry but the first one written, so a skipped chip
        // leaves no stray "; ".
        if (!out.empty()) out += "; ";
        out += fmt::format("Treating {} as {}", merges[chip].written, merges[chip].treated);
    }
    return out;
}

constexpr std::string_view kDateFormat = "%a %-m/%-d/%Y";
// The UTF-8 byte order mark, by which spreadsheet programs such as Excel recognise the encoding of
// a CSV.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A text a spreadsheet would take for a formula (or that a tab or carriage return starts) is kept
// as text by an apostrophe in front.
bool needs_apostrophe(std::string_view text) {
    if (text.empty()) return false;
    const char c = text.front();
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// The apostrophe is added before the quoting, so it ends up inside the quotes: a guarded =A1,"x"
// is written as "'=A1,""x""".
void append_field(std::string& out, std::string_view text, bool guarded) {
    std::string field;
    if (guarded && needs_apostrophe(text)) field.push_back('\'');
    append_valid_utf8(field, text);
    // A comma, quote or line break would otherwise end the field or the record early; other fields
    // are written bare.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

// Takes any range of texts, so it serves both the fixed header and the rows. An empty field still
// gets its comma, which keeps later columns in place.
template <typename Fields>
void append_record(std::string& out, const Fields& fields, bool guarded) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first) out.push_back(',');
        first = false;
        append_field(out, field, guarded);
    }
    out.push_back('\n');
}

}  // namespace

std::vector<FindingRow> finding_rows(const model::Report& report) {
    std::vector<FindingRow> rows;
    rows.reserve(report.flags.size() + report.infos.size());
    for (const auto& flag : report.flags) {
        // The sites fill the Job column when there are any; otherwise the flag's own job does, and
        // without either it stays empty.
        std::string job = !flag.sites.empty() ? joined(flag.sites, ", ") : flag.job.value_or("");
        rows.push_back({std::string(flag_label(flag.kind)), calendar::format(flag.date, kDateFormat),
                        flag.person.value_or(""), std::move(job), flag.message, matches_used(flag, report.merges)});
    }
    // Notes leave the last column empty, as only flags refer to merges.
    for (const auto& info : report.infos)
        rows.push_back({std::string(info_label(info.kind)), calendar::format(info.date, kDateFormat), info.person,
                        joined(info.sites, ", "), info.message, std::string()});
    return rows;
}

std::string findings_csv(const model::Report& report) {
    static constexpr std::array<std::string_view, 6> kHeader = {"Finding", "Date",    "Person",
                                                                "Job",     "Details", "Matches used"};
    // The mark has to be the very first bytes of the output, ahead of the header.
    std::string out(kBom);
    append_record(out, kHeader, false);
    // The header is fixed wording and goes unguarded, but rows carry names and messages from the
    // report, which may begin with a formula character.
    for (const auto& row : finding_rows(report)) append_record(out, row, true);
    return out;
}

// The name is built from the earliest date of the reading, which needn't be sorted, or from
// today's date in the settings when the reading has none.
std::string default_name(const model::Report& report, const settings::Settings& settings) {
    const auto& dates = report.reading.dates;
    const Date first = dates.empty() ? settings.today : *std::min_element(dates.begin(), dates.end());
    return fmt::format("Schedule check - week of {}.xlsx", calendar::iso(calendar::monday_of(first)));
}

}  // namespace crewlark::export_
