/*
 * Feeds small WordprocessingML bodies to read_docx::parse_document and compares the resulting
 * sheet's rows, merges and name. The helpers nest as the format does: p goes into tc, tc into tr,
 * tr into tbl, and parse wraps the result with doc before reading it. A paragraph with text
 * becomes a row of one cell, a table row becomes a sheet row, and each finished top-level table is
 * followed by an empty row, which shifts the row numbers expected further down. Merges are written
 * as first row, first column, last row, last column, counted from zero with both ends included.
 */
#include <gtest/gtest.h>

#include "support/cell_printer.hpp"
#include "read/docx/docx.hpp"

using namespace crewlark;
using read::Cell;

namespace {

using Rows = std::vector<std::vector<Cell>>;

// The body is inserted as it stands, without escaping, so tests can pass entities, carriage
// returns or broken markup straight to the parser.
std::string doc(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
           body + "<w:sectPr/></w:body></w:document>";
}
std::string p(const std::string& text) { return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>"; }
// The properties element is written only when props is given, so a plain cell has no w:tcPr at
// all.
std::string tc(const std::string& content, const std::string& props = "") {
    return "<w:tc>" + (props.empty() ? "" : "<w:tcPr>" + props + "</w:tcPr>") + content + "</w:tc>";
}
std::string tr(const std::string& cells) { return "<w:tr>" + cells + "</w:tr>"; }
std::string tbl(const std::string& rows) { return "<w:tbl><w:tblGrid/>" + rows + "</w:tbl>"; }

Cell t(std::string s) { return Cell{std::move(s), read::value::Text{}}; }
const Cell blank{};

// A failed parse is recorded as a test failure and yields an empty sheet, so the empty optional is
// never dereferenced.
read::Sheet parse(const std::string& body, std::string_view name = "week.docx") {
    auto sheet = read_docx::parse_document(doc(body), name);
    EXPECT_TRUE(sheet);
    return sheet ? *sheet : read::Sheet{};
}

}  // namespace

TEST(Docx, ParagraphsAndTablesBecomeOneSheet) {
    const auto sheet = parse(p("Week of 3/4") + tbl(tr(tc(p("Ann")) + tc(p("Site A"))) + tr(tc(p("Bob")))) +
                             p("") + p("  ") + "<w:p/>" + p("Then") + tbl(tr(tc(p("Cara")))));
    EXPECT_EQ(sheet.name, "week");
    // Rows keep their own length: Bob's has one cell although the row above has two. The three
    // blank paragraphs after the first table add nothing; the single empty row there comes from
    // the table's end, as the one after Cara shows.
    EXPECT_EQ(sheet.rows, (Rows{{t("Week of 3/4")}, {t("Ann"), t("Site A")}, {t("Bob")}, {}, {t("Then")}, {t("Cara")}, {}}));
    EXPECT_TRUE(sheet.merges.empty());
}

TEST(Docx, CellText) {
    const auto sheet = parse(tbl(tr(tc(p("Ann") + p("Bob")) +                                 // two paragraphs
                                    tc(p("") + p("Bob")) +                                    // leading break trimmed
                                    tc("<w:p/>" + p("Cara")) +                                // self-closing: no break
                                    tc(p(" ") + "<w:p><w:r><w:tab/><w:br/><w:cr/></w:r></w:p>") +  // only white space
                                    tc("<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t></w:r></w:p>") +
                                    tc(p("&amp;&#233;&#xE9;&nbsp;&lt;x&gt;")) +
                                    tc("<w:p><w:r><w:instrText>PAGE</w:instrText><w:delText>gone</w:delText><w:t>kept</w:t></w:r></w:p>") +
                                    tc(p("a\r\nb\rc")))));
    // The second row is the empty one that follows the table.
    ASSERT_EQ(sheet.rows.size(), 2u);
    // Only w:t text, tabs and breaks reach the cell, so the field instruction and the deleted text
    // are dropped. The unknown entity &nbsp; vanishes without failing the document, and both \r\n
    // and a lone \r become \n.
    EXPECT_EQ(sheet.rows[0], (std::vector<Cell>{t("Ann\nBob"), t("Bob"), t("Cara"), blank, t("a\tb\nc"), t("&éé<x>"),
                                                t("kept"), t("a\nb\nc")}));
}

TEST(Docx, NestedTablesAddTextToTheirCell) {
    const std::string inner = tbl(tr(tc(p("in1")) + tc(p("in2"), "<w:gridSpan w:val=\"3\"/>")) + tr(tc(p("in3"))));
    const auto sheet = parse(tbl(tr(tc(p("outer") + inner) + tc(p("next")))));
    // Each inner cell lands on its own line of the outer cell, whether it came from the same inner
    // row or the next. The inner span of 3 creates neither padding nor a merge, because the nested
    // table has no columns of its own in the sheet.
    EXPECT_EQ(sheet.rows, (Rows{{t("outer\nin1\nin2\nin3"), t("next")}, {}}));
    EXPECT_TRUE(sheet.merges.empty());
}

TEST(Docx, HorizontalSpans) {
    const auto span = [](const std::string& val) { return "<w:gridSpan w:val=\"" + val + "\"/>"; };
    // Three paragraph rows first, so that the table row is sheet row 4.
    const auto sheet = parse(p("a") + p("b") + p("c") + tbl(tr(tc(p("x"))) + tr(tc(p("Ann")) + tc(p("Yard"), span("3")) + tc(p("z")))));
    // Ann is column 0, Yard covers columns 1 to 3 with two blank cells as padding, and z is pushed
    // to column 4. Without the padding, z would stand under the wrong column.
    EXPECT_EQ(sheet.rows[4], (std::vector<Cell>{t("Ann"), t("Yard"), blank, blank, t("z")}));
    EXPECT_EQ(sheet.merges, (std::vector<read::Merge>{{4, 1, 4, 3}}));

    // A value that is not a whole number above 1 counts as a single column. A leading space makes
    // the number unreadable, whereas the leading plus tested below is accepted.
    for (const char* bad : {"0", "1", "-2", "abc", " 2", ""}) {
        const auto s = parse(tbl(tr(tc(p("a"), span(bad)) + tc(p("b")))));
        EXPECT_EQ(s.rows[0].size(), 2u) << bad;
        EXPECT_TRUE(s.merges.empty()) << bad;
    }
    EXPECT_EQ(parse(tbl(tr(tc(p("a"), "<w:gridSpan/>")))).rows[0].size(), 1u);
    EXPECT_EQ(parse(tbl(tr(tc(p("a"), span("+2"))))).rows[0].size(), 2u);
    EXPECT_EQ(parse(tbl(tr(tc(p("a"), "<w:gridSpan w:val=\"&bogus;\"/>")))).rows[0].size(), 1u);  // undecodable

    // A span the document declares in the billions is capped.
    const auto huge = parse(tbl(tr(tc(p("a"), span("4000000000")))));
    // The declared value does not fit a signed 32-bit integer, so it also checks that a large
    // number is capped and not taken for an unreadable one. The merge starts at column 0, so its
    // last column is the cap minus one.
    EXPECT_EQ(huge.rows[0].size(), read_docx::kMaxGridSpan);
    EXPECT_EQ(huge.merges, (std::vector<read::Merge>{{0, 0, 0, read_docx::kMaxGridSpan - 1}}));
    // Spans together cannot pad a document past its allowance.
    std::string rows;
    // Together these rows ask for 100 * 16384 = 1,638,400 columns.
    for (int i = 0; i < 100; ++i) rows += tr(tc(p("a"), span("16384")));
    const auto many = parse(tbl(rows));
    std::size_t cells = 0;
    for (const auto& row : many.rows) cells += row.size();
    // The allowance covers padding only; the extra 100 are the rows' own first cells.
    EXPECT_LE(cells, read_docx::kSpanPaddingLimit + 100);
    // Running out of allowance drops padding, not rows: all 100 remain, plus the empty one after
    // the table.
    EXPECT_EQ(many.rows.size(), 101u);
}

TEST(Docx, VerticalMerges) {
    const std::string restart = "<w:vMerge w:val=\"restart\"/>";
    const std::string cont = "<w:vMerge/>";
    // Sheet rows 2, 3 and 4 after two paragraphs.
    const auto sheet = parse(p("a") + p("b") +
                             tbl(tr(tc(p("Yard"), restart) + tc(p("x"))) + tr(tc(p("ignored"), cont) + tc(p("y"))) +
                                 tr(tc("", "<w:vMerge w:val=\"continue\"/>") + tc(p("z")))));
    EXPECT_EQ(sheet.rows[2], (std::vector<Cell>{t("Yard"), t("x")}));
    // A continuing cell is blank even when it holds text of its own, here "ignored". A w:vMerge
    // without a value means the same as "continue".
    EXPECT_EQ(sheet.rows[3], (std::vector<Cell>{blank, t("y")}));
    EXPECT_EQ(sheet.rows[4], (std::vector<Cell>{blank, t("z")}));
    EXPECT_EQ(sheet.merges, (std::vector<read::Merge>{{2, 0, 4, 0}}));

    // A continuing cell without an earlier restart merges only itself (and so does the next one); a
    // cell without a mark ends the column's merge; "Restart" is no restart.
    const auto loose = parse(tbl(tr(tc(p("a"), cont)) + tr(tc(p("b"))) + tr(tc(p("c"), cont)) +
                                 tr(tc(p("d"), "<w:vMerge w:val=\"Restart\"/>"))));
    // Row 3 is blank, so "Restart" was read as a continuation; a real restart would have kept the
    // "d".
    EXPECT_EQ(loose.rows, (Rows{{blank}, {t("b")}, {blank}, {blank}, {}}));
    // Rows 2 and 3 touch but stay two ranges, since no restart opened a merge that the second
    // could extend.
    EXPECT_EQ(loose.merges, (std::vector<read::Merge>{{0, 0, 0, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}}));

    const auto ended = parse(tbl(tr(tc(p("a"), restart)) + tr(tc(p("b"), cont)) + tr(tc(p("c"))) + tr(tc(p("d"), cont))));
    // The restart in row 0 reaches row 1, the unmarked cell in row 2 closes it, and row 3
    // therefore stands alone.
    EXPECT_EQ(ended.merges, (std::vector<read::Merge>{{0, 0, 1, 0}, {3, 0, 3, 0}}));

    // Merges do not carry over from one table to the next.
    const auto two = parse(tbl(tr(tc(p("a"), restart))) + tbl(tr(tc(p("b"), cont))));
    // The first table fills row 0 and its empty row is 1, so "b" is in row 2. The lone restart in
    // row 0 gives no merge because nothing continued it.
    EXPECT_EQ(two.merges, (std::vector<read::Merge>{{2, 0, 2, 0}}));

    // A continuing cell that spans extends its column's range and adds a one-row range of its own.
    const std::string span2 = "<w:gridSpan w:val=\"2\"/>";
    const auto wide = parse(tbl(tr(tc(p("a"), span2 + restart)) + tr(tc("", span2 + cont)) + tr(tc("", span2 + cont))));
    EXPECT_EQ(wide.rows[1], (std::vector<Cell>{blank, blank}));
    // The vertical range comes first although it grows until row 2: ranges are listed by where
    // they begin, and the comparison depends on that order.
    EXPECT_EQ(wide.merges, (std::vector<read::Merge>{{0, 0, 2, 1}, {1, 0, 1, 1}, {2, 0, 2, 1}}));
}

TEST(Docx, UnfinishedRowsAndMalformedXml) {
    // A document that ends inside a row keeps what was finished before it.
    const std::string cut = std::string(R"(<w:document xmlns:w="x"><w:body><w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr><w:tr><w:tc><w:p>)");
    const auto sheet = read_docx::parse_document(cut, "x.docx");
    ASSERT_TRUE(sheet);
    // The second row was never closed and is dropped. The table was not closed either, so no empty
    // row follows.
    EXPECT_EQ(sheet->rows, (Rows{{t("a")}}));

    // Ending between tags is tolerated above, but ending inside a tag is an error, even after a
    // complete document. The other cases are a bare ampersand, an end tag that does not match, and
    // bytes that are not UTF-8.
    for (const std::string& bad : {doc(p("fish & chips")), doc("<w:p></w:tbl>"), doc(p("a")) + "<w:p x=\"",
                                  std::string("<w:document><w:body><w:p"), std::string("\xFF\xFE<")})
        EXPECT_FALSE(read_docx::parse_document(bad, "x.docx")) << bad;

    // A document without content is a sheet without rows.
    const auto empty = read_docx::parse_document(doc(""), "C:\\docs\\week.12.docx");
    ASSERT_TRUE(empty);
    // Folders are cut off at the backslash and only the last extension goes, so "week.12.docx"
    // keeps its ".12".
    EXPECT_EQ(empty->name, "week.12");
    EXPECT_TRUE(empty->rows.empty());
    EXPECT_EQ(read_docx::parse_document(doc(""), "schedule")->name, "schedule");
    // The dot starts the name here, so removing the extension leaves nothing, and the document is
    // still accepted.
    EXPECT_EQ(read_docx::parse_document(doc(""), ".docx")->name, "");
}
