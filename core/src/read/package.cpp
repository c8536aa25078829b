#include "read/package.hpp"

#include <algorithm>

#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/xml.hpp"
#include "read/container/zip.hpp"
#include "read/docx/docx.hpp"
#include "read/numbers/numbers.hpp"
#include "read/text/text.hpp"

namespace crewlark::read {

namespace {

// Which reader a package's member names call for. Only the names decide, compared exactly: a
// member in a sub-folder ("report/xl/workbook.xml") is no workbook.
enum class PackageKind : uint8_t { Spreadsheet, Docx, Numbers, Other };

PackageKind package_kind(const std::vector<std::string>& names) {
    const auto has = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    if (has("xl/workbook.xml") || has("xl/workbook.bin") || has("content.xml")) return PackageKind::Spreadsheet;
    if (has("word/document.xml")) return PackageKind::Docx;
    const bool iwa = std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with("Index/") && name.ends_with(".iwa");
    });
    if (iwa || has("Index.zip")) return PackageKind::Numbers;
    return PackageKind::Other;
}

Result read_docx_package(const ZipArchive& archive, std::string_view file_name) {
    auto document = zip_entry(archive, "word/document.xml");
    if (!document) return model::ReadError::Unreadable;
    // A byte that is not UTF-8 (a document saved in another code page, or damaged) costs only its
    // character, not the whole document.
    const bool replaced = xml::repair_utf8(*document);
    auto sheet = read_docx::parse_document(*document, file_name);
    if (!sheet) return model::ReadError::Unreadable;
    const bool filled = std::any_of(sheet->rows.begin(), sheet->rows.end(), [](const auto& row) {
        return std::any_of(row.begin(), row.end(), [](const Cell& cell) { return is_filled(cell); });
    });
    if (!filled) return model::ReadError::EmptyFile;
    Workbook book;
    book.sheets.push_back(std::move(*sheet));
    book.kind = SourceKind::Docx;
    if (replaced) book.notes.emplace_back(kCharactersReplacedNote);
    return book;
}

}  // namespace

Result read_zip(std::string_view file_name, std::string_view bytes) {
    const auto archive = ZipArchive::open(bytes);
    if (!archive) return model::ReadError::Unreadable;
    switch (package_kind(archive->names())) {
        case PackageKind::Spreadsheet: return read_spreadsheet(bytes);
        case PackageKind::Docx: return read_docx_package(*archive, file_name);
        case PackageKind::Numbers: return read_numbers::read(*archive);
        case PackageKind::Other: break;
    }
    return model::ReadError::NotASchedule;
}

}  // namespace crewlark::read
