/*
 * Turns pasted text or a file's bytes into a Workbook or a ReadError. The leading bytes alone
 * choose among the readers: a ZIP header goes to read_zip, a compound document header to
 * read_spreadsheet, and anything else is read as text. read wraps read_unguarded, which does this
 * dispatch, so that running out of memory comes back as an error value like other failures.
 */
#include "crewlark/read.hpp"

#include "base/out_of_memory.hpp"
#include "read/package.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/text/text.hpp"
#include "read/unguarded.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read {

namespace {

// A ZIP local file header: xlsx, xlsm, xlsb, ods, docx and Numbers packages.
constexpr std::string_view kZipMagic("PK\x03\x04", 4);
// A compound document: the binary xls workbook.
constexpr std::string_view kCompoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// Pasted cells arrive as text (a table copied from a spreadsheet comes tab-separated).
Result read_pasted(std::string_view text) {
    // Checked before parsing, so a paste of nothing but blanks gives an error and not a workbook
    // with one empty sheet.
    if (unicode::is_blank(text)) return model::ReadError::EmptyFile;
    Workbook workbook;
    workbook.sheets.push_back(parse_delimited(text, "Pasted", workbook.notes));
    workbook.kind = SourceKind::Text;
    return workbook;
}

Result read_file_content(const model::FileInput& file) {
    const std::string_view bytes = file.bytes;
    if (bytes.empty()) return model::ReadError::EmptyFile;
    if (bytes.starts_with(kZipMagic)) return read_zip(file.name, bytes);
    if (bytes.starts_with(kCompoundMagic)) return read_spreadsheet(bytes);
    return read_text_file(file.name, bytes);
}

Result read_file(const model::FileInput& file) {
    auto result = read_file_content(file);
    if (auto* workbook = std::get_if<Workbook>(&result)) {
        const std::string_view name = file.name;
        // Either separator counts, whatever the platform: "in\lists/may.xlsx" is cut after its
        // last one, leaving "may.xlsx".
        const auto slash = name.find_last_of("/\\");
        workbook->file_name = std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
    }
    return result;
}

}  // namespace

Result read_unguarded(const model::Input& input) {
    if (const auto* text = std::get_if<model::TextInput>(&input)) return read_pasted(text->text);
    return read_file(std::get<model::FileInput>(input));
}

Result read(const model::Input& input) {
    auto result = unless_out_of_memory([&] { return read_unguarded(input); });
    return result ? std::move(*result) : Result(model::ReadError::Unreadable);
}

}  // namespace crewlark::read
