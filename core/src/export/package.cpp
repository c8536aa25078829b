/*
 * Writes an .xlsx workbook as a zip of XML parts: first the fixed parts that describe the package,
 * then one part per worksheet. write_package sets that order and lets each SheetPart stream its
 * own XML into the open zip entry, while package wraps in-memory SheetXml values as such parts and
 * collects the bytes. A sheet's 1-based number ties together its content type, its relationship id
 * and its file name, so these must be counted alike everywhere. Cell text is stored inline, so
 * there is no shared strings part.
 */
#include <charconv>

#include <fmt/format.h>

#include "export/package.hpp"
#include "export/text.hpp"
#include "export/zip_writer.hpp"

namespace crewlark::export_ {

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                          "\n";
constexpr std::string_view kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
// Serves twice: as the prefix of the relationship types and as the namespace bound to r in the
// workbook part.
constexpr std::string_view kRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The fixed style sheet; the position of an xf in cellXfs is a Style's value.
constexpr std::string_view kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    "\n"
    R"(<fonts count="3"><font><sz val="11"/><name val="Calibri"/></font>)"
    R"(<font><b/><sz val="11"/><name val="Calibri"/></font>)"
    R"(<font><sz val="11"/><color rgb="FF666666"/><name val="Calibri"/></font></fonts>)"
    "\n"
    R"(<fills count="5"><fill><patternFill patternType="none"/></fill>)"
    R"(<fill><patternFill patternType="gray125"/></fill>)"
    R"(<fill><patternFill patternType="solid"><fgColor rgb="FFF8C9C4"/><bgColor indexed="64"/></patternFill></fill>)"
    R"(<fill><patternFill patternType="solid"><fgColor rgb="FFFCE3A6"/><bgColor indexed="64"/></patternFill></fill>)"
    R"(<fill><patternFill patternType="lightUp"><fgColor rgb="FFB0B0B0"/><bgColor rgb="FFFFFFFF"/></patternFill>)"
    R"(</fill></fills>)"
    "\n"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    "\n"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    "\n"
    R"(<cellXfs count="7">)"
    R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"><alignment vertical="top"/></xf>)"
    R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"><alignment vertical="top"/></xf>)"
    R"(<xf numFmtId="0" fontId="0" fillId="2" borderId="0" xfId="0" applyFill="1" applyAlignment="1">)"
    R"(<alignment vertical="top" wrapText="1"/></xf>)"
    R"(<xf numFmtId="0" fontId="0" fillId="3" borderId="0" xfId="0" applyFill="1" applyAlignment="1">)"
    R"(<alignment vertical="top" wrapText="1"/></xf>)"
    R"(<xf numFmtId="0" fontId="0" fillId="4" borderId="0" xfId="0" applyFill="1" applyAlignment="1">)"
    R"(<alignment vertical="top" wrapText="1"/></xf>)"
    R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1">)"
    R"(<alignment vertical="top" wrapText="1"/></xf>)"
    R"(<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"><alignment vertical="top"/></xf>)"
    R"(</cellXfs>)"
    "\n"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    "\n"
    R"(</styleSheet>)";

// The default for the xml extension is only generic XML, so the workbook, the styles and each
// sheet need an override naming their real type.
std::string content_types(std::size_t sheets) {
    std::string out(kDeclaration);
    out += R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           R"(<Default Extension="xml" ContentType="application/xml"/>)"
           R"(<Override PartName="/xl/workbook.xml" )"
           R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
           R"(<Override PartName="/xl/styles.xml" )"
           R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
    for (std::size_t n = 1; n <= sheets; ++n)
        out +=
            fmt::format(R"(<Override PartName="/xl/worksheets/sheet{}.xml" )"
                        R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)",
                        n);
    out += "</Types>";
    return out;
}

// The entry point of the package: a reader looks here first to learn where the workbook part is.
std::string package_rels() {
    return fmt::format(R"({}<Relationships xmlns="{}"><Relationship Id="rId1" Type="{}/officeDocument" )"
                       R"(Target="xl/workbook.xml"/></Relationships>)",
                       kDeclaration, kRelsNs, kRelType);
}

// Lists the sheets in tab order. For the third sheet i is 2, which gives sheetId 3 and rId3, and
// workbook_rels maps rId3 to worksheets/sheet3.xml.
std::string workbook_part(const std::vector<SheetPart>& sheets) {
    std::string out = fmt::format(R"({}<workbook xmlns="{}" xmlns:r="{}"><bookViews><workbookView activeTab="0"/>)"
                                  R"(</bookViews><sheets>)",
                                  kDeclaration, kMainNs, kRelType);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        out += R"(<sheet name=")";
        // Names are free text inside an attribute, so quotes and angle brackets must not reach the
        // XML raw.
        append_xml_escaped(out, sheets[i].name);
        // A veryHidden sheet doesn't appear in Excel's Unhide dialog, unlike one that is merely
        // hidden.
        out += fmt::format(R"(" sheetId="{}"{} r:id="rId{}"/>)", i + 1,
                           sheets[i].hidden ? R"( state="veryHidden")" : "", i + 1);
    }
    out += "</sheets></workbook>";
    return out;
}

// Targets are relative to the xl folder, where the workbook part lies.
std::string workbook_rels(std::size_t sheets) {
    std::string out = fmt::format(R"({}<Relationships xmlns="{}">)", kDeclaration, kRelsNs);
    for (std::size_t n = 1; n <= sheets; ++n)
        out += fmt::format(R"(<Relationship Id="rId{}" Type="{}/worksheet" Target="worksheets/sheet{}.xml"/>)", n,
                           kRelType, n);
    // The styles take the id after the last sheet, so they can't clash with one: two sheets use
    // rId1 and rId2, and the styles get rId3.
    out += fmt::format(R"(<Relationship Id="rId{}" Type="{}/styles" Target="styles.xml"/></Relationships>)", sheets + 1,
                       kRelType);
    return out;
}

// Column letters of a 0-based column index: A..Z, AA..ZZ, AAA...
void append_column(std::string& out, std::size_t column) {
    // Letters come out last first and are reversed at the end. Eight are far more than the three
    // of XFD, the last column of an .xlsx sheet.
    char letters[8];
    std::size_t n = 0;
    while (true) {
        letters[n++] = static_cast<char>('A' + column % 26);
        if (column < 26) break;
        // The extra minus one is there because this numbering has no zero digit. For column 27 the
        // first letter is 27 % 26 = 1, a B, then 27 / 26 - 1 = 0 gives an A, so the result is AB.
        column = column / 26 - 1;
    }
    while (n > 0) out.push_back(letters[--n]);
}

void append_number(std::string& out, std::size_t n) {
    // A 64-bit number has at most 20 digits, so to_chars can't run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// The shortest decimal that reads back as the same float, never with an exponent: 22, 8.5.
void append_width(std::string& out, float width) {
    // Fixed notation of the largest float takes 39 digits, which fits.
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, width, std::chars_format::fixed);
    out.append(digits, result.ptr);
}

constexpr std::string_view kWorksheetStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";

// Leaves the s attribute open, so whatever a caller appends next must begin with the closing
// quote. The column counts from 0 but the row from 1: column 27, row 3 gives AB3.
void append_cell_start(std::string& out, std::size_t column, std::size_t row, Style style) {
    out += R"(<c r=")";
    append_column(out, column);
    append_number(out, row);
    out += R"(" s=")";
    // The number is a position in cellXfs, so a new Style needs an xf at the matching place in
    // kStyles.
    append_number(out, static_cast<std::size_t>(style));
}

}  // namespace

// Writes one unstyled cell for code that builds its own sheet XML; row is the 1-based number shown
// in the sheet. The inlineStr type keeps digits or a leading equals sign as plain text, and
// xml:space keeps spaces at either end.
void append_text_cell(std::string& out, std::size_t column, std::size_t row, std::string_view text) {
    append_cell_start(out, column, row, Style::Normal);
    out += R"(" t="inlineStr"><is><t xml:space="preserve">)";
    append_xml_escaped(out, text);
    out += "</t></is></c>";
}

// Ends right after the opening worksheet tag. A caller has to open sheetData itself before its
// first row, because worksheet_end closes both elements.
std::string_view bare_worksheet_start() { return kWorksheetStart; }
std::string_view worksheet_end() { return "</sheetData></worksheet>"; }

// Writes only the content of an entry; the caller begins and ends it. The order sheetViews, cols,
// sheetData is laid down by the spreadsheet schema and must not change.
void write_worksheet(ZipWriter& zip, const SheetXml& sheet) {
    std::string out(kWorksheetStart);
    // Freezes the first row so that it stays in view while scrolling. A hidden sheet or one
    // without rows gets no pane.
    if (!sheet.hidden && !sheet.rows.empty())
        out += R"(<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" )"
               R"(activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>)";
    if (!sheet.widths.empty()) {
        out += "<cols>";
        // Each width gets its own col element, with min and max both set to the same 1-based
        // column number.
        for (std::size_t i = 0; i < sheet.widths.size(); ++i) {
            out += R"(<col min=")";
            append_number(out, i + 1);
            out += R"(" max=")";
            append_number(out, i + 1);
            out += R"(" width=")";
            append_width(out, sheet.widths[i]);
            out += R"(" customWidth="1"/>)";
        }
        out += "</cols>";
    }
    out += "<sheetData>";
    // Written a row at a time: a long sheet's XML is never held whole.
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto& row = sheet.rows[r];
        // An empty row is left out, but r still counts it: with rows 0 and 2 filled, the sheet has
        // rows numbered 1 and 3.
        if (row.empty()) continue;
        out += R"(<row r=")";
        append_number(out, r + 1);
        out += R"(">)";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto& [text, style] = row[c];
            // An empty cell in the normal style would show nothing, so it is left out. The cells
            // after it keep their place because each carries its own reference.
            if (text.empty() && style == Style::Normal) continue;
            // An empty cell in another style is still written, without text, so that its fill
            // shows.
            if (text.empty()) {
                append_cell_start(out, c, r + 1, style);
                out += R"("/>)";
                continue;
            }
            append_cell_start(out, c, r + 1, style);
            out += R"(" t="inlineStr"><is><t xml:space="preserve">)";
            append_xml_escaped(out, text);
            out += "</t></is></c>";
        }
        out += "</row>";
        // Hands the text over once it reaches 64 KiB. The check comes after a whole row, so the
        // buffer can exceed that by up to one row, and clearing it lets the next rows reuse its
        // memory.
        if (out.size() >= (std::size_t{1} << 16)) {
            zip.write(out);
            out.clear();
        }
    }
    out += worksheet_end();
    // Writes what is left since the last flush together with the closing tags.
    zip.write(out);
}

// Every begin needs its end before the next entry starts, and finish comes once, after the last
// entry.
void write_package(ZipWriter& zip, const std::vector<SheetPart>& sheets) {
    const auto part = [&zip](std::string_view name, std::string_view text) {
        zip.begin(name);
        zip.write(text);
        zip.end();
    };
    part("[Content_Types].xml", content_types(sheets.size()));
    part("_rels/.rels", package_rels());
    part("xl/workbook.xml", workbook_part(sheets));
    part("xl/_rels/workbook.xml.rels", workbook_rels(sheets.size()));
    part("xl/styles.xml", kStyles);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The i + 1 in the name must agree with the numbers in content_types and workbook_rels, or
        // the sheet can't be found.
        zip.begin(fmt::format("xl/worksheets/sheet{}.xml", i + 1), sheets[i].may_not_compress);
        // The callback runs while the entry is open, so it should only write content and leave
        // begin, end and finish to this function.
        sheets[i].write(zip);
        zip.end();
    }
    zip.finish();
}

// Appends a row at the end of those present. To land in the frozen first row it has to be called
// before other rows are added.
void SheetXml::header(std::initializer_list<std::string_view> texts) {
    auto& row = rows.emplace_back();
    for (const auto text : texts) row.emplace_back(std::string(text), Style::Header);
}

void SheetXml::header(const std::vector<std::string>& texts) {
    auto& row = rows.emplace_back();
    for (const auto& text : texts) row.emplace_back(text, Style::Header);
}

// Builds the whole workbook in memory. The callbacks hold references to the caller's sheets, which
// is sound because write_package runs them all before this function returns.
std::string package(const std::vector<SheetXml>& sheets) {
    std::vector<SheetPart> parts;
    parts.reserve(sheets.size());
    for (const auto& sheet : sheets)
        parts.push_back(SheetPart{sheet.name, sheet.hidden, [&sheet](ZipWriter& zip) { write_worksheet(zip, sheet); },
                                  false});
    StringSink out;
    ZipWriter zip(out);
    write_package(zip, parts);
    // Returning a member of a local object would copy it, so the move is spelled out to hand over
    // the buffer.
    return std::move(out.bytes);
}

}  // namespace crewlark::export_
