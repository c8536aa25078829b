#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "crewlark/export.hpp"
#include "export/state.hpp"
#include "export/state_scan.hpp"
#include "read/container/zip.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::export_ {

namespace {

constexpr std::string_view kStateSheet = "CrewlarkState";

// The state sheet is read under the state's own bound rather than the one for schedules, and its part
// may inflate to twice it (XML escapes included): the bounds the writer keeps every saved check within.
constexpr std::size_t kStatePackageLimit = 2 * kStateTextLimit;

// A cell that holds text, including one whose text is only white space (a piece of the JSON may be).
std::string* text_of(read::Cell& cell) {
    const bool text = std::holds_alternative<read::value::Text>(cell.value) ||
                      (std::holds_alternative<read::value::Blank>(cell.value) && !cell.text.empty());
    return text ? &cell.text : nullptr;
}

StateText first_column(std::vector<read::PlacedCell>& cells) {
    StateText out;
    if (cells.empty()) return out;
    if (!std::is_sorted(cells.begin(), cells.end(), read::before_on_sheet))
        std::stable_sort(cells.begin(), cells.end(), read::before_on_sheet);
    uint32_t first = UINT32_MAX;
    for (const auto& c : cells) first = std::min(first, c.col);
    const uint32_t first_row = cells.front().row;
    for (auto& c : cells) {
        std::string* text = text_of(c.cell);
        if (!text) continue;
        if (c.col == first) take_piece(out, *text);
        else if (c.col == first + 1 && c.row == first_row) found_check(out, *text);
    }
    return out;
}

StateText state_text(read::RawSheet& sheet) {
    if (sheet.ordered.cells == 0) return first_column(sheet.placed);
    StateText out;
    std::size_t first = SIZE_MAX;
    for (const auto& row : sheet.ordered.rows)
        for (std::size_t c = 0; c < row.size() && c < first; ++c)
            if (!row[c].text.empty()) first = c;
    bool first_row = true;
    for (auto& row : sheet.ordered.rows) {
        if (first >= row.size()) continue;
        if (first_row && first + 1 < row.size())
            if (std::string* check = text_of(row[first + 1])) found_check(out, *check);
        if (std::string* text = text_of(row[first])) take_piece(out, *text);
        first_row = false;
    }
    return out;
}

SavedCheck refused(std::string_view why) {
    return SavedCheck{std::nullopt,
                      fmt::format("The saved answers and settings in this file could not be restored, because {}. "
                                  "Its visible sheets were read as a new schedule.",
                                  why)};
}

// The kinds of workbook a saved check may come back as: the package this program writes, or the same
// check saved again by a spreadsheet program in another format.
enum class Kind : uint8_t { Package, Xls, OtherPackage };

// Why the state of a check saved again in another format did not come back whole.
std::string cut_in(Kind kind, std::string_view extension) {
    if (kind == Kind::Xls) return "it was saved again as .xls, which cuts the saved answers";
    return fmt::format("it was saved again as .{}, which cuts the saved answers", extension);
}

}  // namespace

std::optional<SavedCheck> open_saved_check(std::string_view bytes) {
    // Only a workbook can be a saved check: text files stop here unparsed.
    const bool zip = bytes.starts_with(std::string_view("PK\x03\x04", 4));
    const bool xls = bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    if (!zip && !xls) return std::nullopt;
    // Any workbook is opened under the usual bounds; only a saved check is opened again under the
    // state's own, so an ordinary file costs no more than before.
    const auto state_index = [](const read::SpreadsheetBackend& backend) -> std::optional<std::size_t> {
        const auto& sheets = backend.sheets();
        const auto state =
            std::find_if(sheets.begin(), sheets.end(), [](const read::SheetEntry& s) { return s.name == kStateSheet; });
        if (state == sheets.end()) return std::nullopt;
        return static_cast<std::size_t>(state - sheets.begin());
    };
    Kind kind = xls ? Kind::Xls : Kind::Package;
    std::string_view extension = "xls";
    {
        const auto backend = read::open_spreadsheet(bytes);
        if (!backend || !state_index(*backend)) return std::nullopt;
        if (zip) {
            // A package without the workbook part this program writes was saved again by another program.
            const auto archive = read::ZipArchive::open(bytes);
            if (archive && !archive->contains("xl/workbook.xml")) {
                kind = Kind::OtherPackage;
                extension = archive->contains("xl/workbook.bin") ? "xlsb" : "ods";
            }
        }
    }
    // From here on the file is a saved check: whatever fails is told, never passed over. A check saved
    // again in another format comes back when its state reads back whole, as the check beside it proves.
    const bool elsewhere = kind != Kind::Package;
    // The package as written here is scanned as it inflates; any other is laid out by its reader.
    std::optional<StateText> scanned;
    if (!elsewhere) scanned = scan_written_state(bytes);
    if (!scanned) {
        const auto backend = read::open_spreadsheet(bytes, read::ReadBounds{kStateTextLimit, kStatePackageLimit});
        const auto index = backend ? state_index(*backend) : std::nullopt;
        if (!index) return refused("its hidden state sheet cannot be read");
        auto sheet = backend->read_sheet(*index, read::kWorkbookCellLimit);
        if (!sheet) return refused(elsewhere ? cut_in(kind, extension) : "its hidden state sheet cannot be read");
        if (sheet->cut)
            return refused(elsewhere ? cut_in(kind, extension) : "its hidden state sheet is larger than any check saves");
        scanned = state_text(*sheet);
    }
    StateText& text = *scanned;
    // Files saved before the check was kept have none; their state is taken as it reads, unless a
    // spreadsheet program plainly cut one of its pieces.
    const std::string changed = elsewhere ? cut_in(kind, extension) : "its hidden state was changed or cut short after it was saved";
    if (text.check) {
        const auto check = read_state_check(*text.check);
        if (!check || !state_matches(*check, text.joined)) return refused(changed);
    } else if (text.cut_piece) {
        return refused(changed);
    }
    auto read = session::read_json_and_free(text.joined);
    if (auto* why = std::get_if<std::string>(&read)) return refused(*why);
    return SavedCheck{std::move(std::get<session::Session>(read)), std::string(kReopenedNote)};
}

std::optional<session::Session> restore(std::string_view bytes) {
    auto saved = open_saved_check(bytes);
    if (!saved) return std::nullopt;
    return std::move(saved->session);
}

}  // namespace crewlark::export_
