#include <zip.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "export/package.hpp"
#include "export/text.hpp"

namespace crewlark::export_ {

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                          "\n";
constexpr std::string_view kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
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

std::string package_rels() {
    return fmt::format(R"({}<Relationships xmlns="{}"><Relationship Id="rId1" Type="{}/officeDocument" )"
                       R"(Target="xl/workbook.xml"/></Relationships>)",
                       kDeclaration, kRelsNs, kRelType);
}

std::string workbook_part(const std::vector<SheetXml>& sheets) {
    std::string out = fmt::format(R"({}<workbook xmlns="{}" xmlns:r="{}"><bookViews><workbookView activeTab="0"/>)"
                                  R"(</bookViews><sheets>)",
                                  kDeclaration, kMainNs, kRelType);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        out += R"(<sheet name=")";
        append_xml_escaped(out, sheets[i].name);
        out += fmt::format(R"(" sheetId="{}"{} r:id="rId{}"/>)", i + 1,
                           sheets[i].hidden ? R"( state="veryHidden")" : "", i + 1);
    }
    out += "</sheets></workbook>";
    return out;
}

std::string workbook_rels(std::size_t sheets) {
    std::string out = fmt::format(R"({}<Relationships xmlns="{}">)", kDeclaration, kRelsNs);
    for (std::size_t n = 1; n <= sheets; ++n)
        out += fmt::format(R"(<Relationship Id="rId{}" Type="{}/worksheet" Target="worksheets/sheet{}.xml"/>)", n,
                           kRelType, n);
    out += fmt::format(R"(<Relationship Id="rId{}" Type="{}/styles" Target="styles.xml"/></Relationships>)", sheets + 1,
                       kRelType);
    return out;
}

// Column letters of a 0-based column index: A..Z, AA..ZZ, AAA...
void append_column(std::string& out, std::size_t column) {
    char letters[8];
    std::size_t n = 0;
    while (true) {
        letters[n++] = static_cast<char>('A' + column % 26);
        if (column < 26) break;
        column = column / 26 - 1;
    }
    while (n > 0) out.push_back(letters[--n]);
}

void append_number(std::string& out, std::size_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// The shortest decimal that reads back as the same float, never with an exponent: 22, 8.5.
void append_width(std::string& out, float width) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, width, std::chars_format::fixed);
    out.append(digits, result.ptr);
}

std::string worksheet_part(const SheetXml& sheet) {
    std::string out = fmt::format(R"({}<worksheet xmlns="{}">)", kDeclaration, kMainNs);
    if (!sheet.hidden && !sheet.rows.empty())
        out += R"(<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" )"
               R"(activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>)";
    if (!sheet.widths.empty()) {
        out += "<cols>";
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
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto& row = sheet.rows[r];
        if (row.empty()) continue;
        out += R"(<row r=")";
        append_number(out, r + 1);
        out += R"(">)";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto& [text, style] = row[c];
            if (text.empty() && style == Style::Normal) continue;
            out += R"(<c r=")";
            append_column(out, c);
            append_number(out, r + 1);
            out += R"(" s=")";
            append_number(out, static_cast<std::size_t>(style));
            if (text.empty()) {
                out += R"("/>)";
                continue;
            }
            out += R"(" t="inlineStr"><is><t xml:space="preserve">)";
            append_xml_escaped(out, text);
            out += "</t></is></c>";
        }
        out += "</row>";
    }
    out += "</sheetData></worksheet>";
    return out;
}

// The ZIP writer is used only with fixed, distinct names and an in-memory target: a failure of it is
// a fault in this program, not something a caller could handle.
[[noreturn]] void zip_fault() { std::abort(); }

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The parts as a ZIP archive in memory: each deflated at level 6 and stamped 1980-01-01 00:00:00, so
// two saves of one check give the same bytes.
std::string zip_parts(const std::vector<std::pair<std::string, std::string>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceCloser> target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) zip_fault();
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) zip_fault();
    // The archive takes a reference to the target; ours lets the written bytes be read after closing.
    zip_source_keep(target.get());
    constexpr zip_uint16_t kDosDate1980 = (0 << 9) | (1 << 5) | 1;  // year 1980, January, the 1st
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (!source) zip_fault();
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_fault();
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 6) != 0 ||
            zip_file_set_dostime(archive.get(), entry, 0, kDosDate1980, 0) != 0)
            zip_fault();
    }
    if (zip_close(archive.get()) != 0) zip_fault();
    archive.release();  // closed

    zip_stat_t stat;
    if (zip_source_stat(target.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(target.get()) != 0)
        zip_fault();
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) zip_fault();
    return bytes;
}

}  // namespace

void SheetXml::header(std::initializer_list<std::string_view> texts) {
    auto& row = rows.emplace_back();
    for (const auto text : texts) row.emplace_back(std::string(text), Style::Header);
}

void SheetXml::header(const std::vector<std::string>& texts) {
    auto& row = rows.emplace_back();
    for (const auto& text : texts) row.emplace_back(text, Style::Header);
}

std::string package(const std::vector<SheetXml>& sheets) {
    std::vector<std::pair<std::string, std::string>> parts;
    parts.reserve(5 + sheets.size());
    parts.emplace_back("[Content_Types].xml", content_types(sheets.size()));
    parts.emplace_back("_rels/.rels", package_rels());
    parts.emplace_back("xl/workbook.xml", workbook_part(sheets));
    parts.emplace_back("xl/_rels/workbook.xml.rels", workbook_rels(sheets.size()));
    parts.emplace_back("xl/styles.xml", std::string(kStyles));
    for (std::size_t i = 0; i < sheets.size(); ++i)
        parts.emplace_back(fmt::format("xl/worksheets/sheet{}.xml", i + 1), worksheet_part(sheets[i]));
    return zip_parts(parts);
}

}  // namespace crewlark::export_
