#pragma once
// Word-processing documents (docx): the tables and paragraphs of the main document as one sheet.

#include <optional>
#include <string>
#include <string_view>

#include "crewlark/read/workbook.hpp"
#include "read/container/xml.hpp"

namespace crewlark::read_docx {

// The widest a merged cell may span; wider spans in a document are damage and are cut here.
inline constexpr uint32_t kMaxGridSpan = 16'384;
// The most blank cells that spans may add to one document, so that a small file cannot pad its
// rows with millions of cells.
inline constexpr std::size_t kSpanPaddingLimit = 1'000'000;
// The most table cells read from one document, as many as a workbook keeps: a few bytes of markup
// make an empty cell, and no schedule written as a document comes near it.
inline constexpr std::size_t kDocumentCellLimit = 2'000'000;

// The document body (the bytes of "word/document.xml") as one sheet named after the file: each row of
// a top-level table a row, each paragraph outside tables a row of one cell, an empty row after each
// table, merged cells as ranges. None when the XML is malformed or holds more than
// `kDocumentCellLimit` table cells.
std::optional<read::Sheet> parse_document(std::string_view document, std::string_view file_name);

// The decoded value of the current tag's first attribute whose local name is "val"; none when it has
// none or the value cannot be decoded.
std::optional<std::string> attr(const read::xml::Reader& tag);

}  // namespace crewlark::read_docx
