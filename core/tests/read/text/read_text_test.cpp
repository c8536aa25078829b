/*
 * Runs small byte strings through the text reader and pins the exact cells, notes and errors that
 * come out. The tests follow the data: bytes become text or are refused, a delimiter is sniffed,
 * the text is split into records or lines, and spreadsheet error texts are blanked. Single steps
 * are called directly where a rule needs close checking, and through read_text_file where their
 * combination matters. Notes gather in one vector along the way, so their wording and order are
 * compared too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "read/text/text.hpp"
#include "read/text/csv.hpp"

using namespace crewlark;
using namespace std::string_literals;

namespace {

// Compared as a whole string, so a change to the reader's wording has to be made here as well.
const std::string kLossyNote = "Some characters in the file couldn't be read and show as \xEF\xBF\xBD.";
// Joining this with + keeps a following letter out of the last hex escape; written in one literal,
// "\xBDA" would be read as a single escape.
const std::string kFffd = "\xEF\xBF\xBD";

// The cell texts of every row.
std::vector<std::vector<std::string>> texts(const read::Sheet& sheet) {
    // Copies the text and drops the typed value, so tests that care about Blank, Text or Error
    // compare whole cells instead. Rows keep their own lengths.
    std::vector<std::vector<std::string>> out;
    for (const auto& row : sheet.rows) {
        auto& r = out.emplace_back();
        for (const auto& cell : row) r.push_back(cell.text);
    }
    return out;
}

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

// Broken UTF-8 without a mark goes one of two ways. "Jos\xC3\xA9,\xFF" holds a real multi-byte
// sequence, so it stays UTF-8 and gets a replacement and a note; "caf\xE9,\x80" holds none and is
// read as windows-1252 with no note. After a UTF-8 mark, a U+FFFD brings the note even when the
// file itself contains it.
TEST(TextDecoding, EachEncodingStepGivesItsTextAndNotes) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows rows;
        // Repairs in UTF-16 add no note, so this is empty for the odd last byte and the lone
        // surrogates.
        std::vector<std::string> notes;
    };
    // A hex escape runs on while hex digits follow, so "\xBF" "Ann" is split to keep the A out of
    // it. The s suffix keeps the zero bytes of UTF-16; without it the string would stop at the
    // first one. In the surrogate pair, bytes 3D D8 00 DE are the units D83D and DE00: 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600, or F0 9F 98 80 in UTF-8.
    const std::vector<Case> cases = {
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "Ann,Sit\xC3\xA9", {{"Ann", "Sit\xC3\xA9"}}, {}},
        {"UTF-8 mark with a broken byte", "\xEF\xBB\xBF" "Ann,\xFF", {{"Ann", kFffd}}, {kLossyNote}},
        {"UTF-8 mark with a written U+FFFD", "\xEF\xBB\xBF" "Ann,\xEF\xBF\xBD", {{"Ann", kFffd}}, {kLossyNote}},
        {"plain UTF-8 with a written U+FFFD", "Ann,\xEF\xBF\xBD", {{"Ann", kFffd}}, {}},
        {"UTF-16LE mark", "\xFF\xFE" "A\0,\0\xE9\0"s, {{"A", "\xC3\xA9"}}, {}},
        {"UTF-16BE mark", "\xFE\xFF" "\0A\0,\0B"s, {{"A", "B"}}, {}},
        {"UTF-16LE without mark", "A\0n\0n\0,\0B\0o\0b\0"s, {{"Ann", "Bob"}}, {}},
        {"UTF-16BE without mark", "\0A\0n\0n\0,\0B"s, {{"Ann", "B"}}, {}},
        {"UTF-16 odd last byte", "\xFF\xFE" "A\0B"s, {{"A" + kFffd}}, {}},
        {"UTF-16 lone high surrogate", "\xFF\xFE" "\x3D\xD8" "A\0"s, {{kFffd + "A"}}, {}},
        {"UTF-16 lone low surrogate", "\xFE\xFF" "\xDE\x00\0A"s, {{kFffd + "A"}}, {}},
        {"UTF-16 high surrogate at the end", "\xFF\xFE" "A\0\x3D\xD8"s, {{"A" + kFffd}}, {}},
        {"UTF-16 surrogate pair", "\xFF\xFE" "\x3D\xD8\x00\xDE"s, {{"\xF0\x9F\x98\x80"}}, {}},
        {"broken UTF-8 with a real sequence", "Jos\xC3\xA9,\xFF", {{"Jos\xC3\xA9", kFffd}}, {kLossyNote}},
        {"windows-1252", "caf\xE9,\x80" "5", {{"caf\xC3\xA9", "\xE2\x82\xAC" "5"}}, {}},
        {"one byte", "A", {{"A"}}, {}},
        {"one high byte", "\xE9", {{"\xC3\xA9"}}, {}},
    };
    for (const auto& c : cases) {
        auto result = read::read_text_file("t.csv", c.bytes);
        // Null when the result holds an error, so the ASSERT has to come before the pointer is
        // used. A failed ASSERT also ends the whole test, leaving later cases unrun.
        auto* workbook = std::get_if<read::Workbook>(&result);
        ASSERT_TRUE(workbook) << c.what;
        ASSERT_EQ(workbook->sheets.size(), 1u) << c.what;
        EXPECT_EQ(texts(workbook->sheets[0]), c.rows) << c.what;
        EXPECT_EQ(workbook->notes, c.notes) << c.what;
        EXPECT_EQ(workbook->kind, read::SourceKind::Text) << c.what;
        EXPECT_TRUE(workbook->sheets[0].merges.empty()) << c.what;
    }
}

TEST(TextDecoding, EmptyAndBinaryFilesAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        model::ReadError error;
    };
    std::string late_zero(65536, 'a');
    // The zero byte lands at index 65536, the first one beyond 64 KiB. Without the s suffix the
    // literal would count as empty and nothing would be appended.
    late_zero += "\0b"s;
    // Two control bytes in 100 are refused here, while one in 100 is accepted below, as are two
    // 0x7F bytes, which don't count as control bytes. A single zero byte is enough for refusal,
    // even at one in twelve. White space includes the no-break space C2 A0.
    const std::vector<Case> cases = {
        {"UTF-16 mark alone", "\xFF\xFE", model::ReadError::EmptyFile},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", model::ReadError::EmptyFile},
        {"white space and line breaks", " \r\n\t \n\xC2\xA0", model::ReadError::EmptyFile},
        {"UTF-16 white space", "\xFF\xFE \0\n\0"s, model::ReadError::EmptyFile},
        {"a zero byte", "Ann\0Bob,Site"s, model::ReadError::NotASchedule},
        {"two control bytes in a hundred", std::string(98, 'a') + "\x01\x1B", model::ReadError::NotASchedule},
        {"a zero byte in three", "ab\0"s, model::ReadError::NotASchedule},
    };
    for (const auto& c : cases) {
        auto result = read::read_text_file("t.csv", c.bytes);
        // Checked first because std::get throws when the variant holds the other type.
        ASSERT_TRUE(std::holds_alternative<model::ReadError>(result)) << c.what;
        EXPECT_EQ(std::get<model::ReadError>(result), c.error) << c.what;
    }

    // Just at the limit, and past the first 64 KiB, the binary test lets the file through.
    const std::vector<std::string> accepted = {std::string(99, 'a') + "\x01", late_zero,
                                               std::string(98, 'a') + "\x7F\x7F"};
    for (const auto& bytes : accepted)
        EXPECT_TRUE(std::holds_alternative<read::Workbook>(read::read_text_file("t.txt", bytes))) << bytes.size();
}

TEST(TextDecoding, Windows1252MapsEveryByte) {
    std::string all;
    for (int b = 0x80; b <= 0x9F; ++b) all.push_back(static_cast<char>(b));
    const std::string expected =
        "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
        "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";
    EXPECT_EQ(read::windows1252_decode(all), expected);
    // From A0 upwards the code point equals the byte value, and ASCII passes through unchanged.
    EXPECT_EQ(read::windows1252_decode("\xA0\xE9\xFF" "A"), "\u00A0\u00E9\u00FF" "A");

    // Through the reader: bytes 0x80..0x9F hold no UTF-8 lead byte, so the file is windows-1252.
    auto result = read::read_text_file("w.txt", "x" + all);
    // 32 of the 33 bytes lie in 0x80..0x9F and the file is still accepted, so the binary test
    // doesn't count them as control bytes.
    ASSERT_TRUE(std::holds_alternative<read::Workbook>(result));
    EXPECT_EQ(std::get<read::Workbook>(result).sheets[0].rows[0][0].text, "x" + expected);
    EXPECT_TRUE(std::get<read::Workbook>(result).notes.empty());
}

TEST(TextDecoding, LossyUtf8ReplacesMaximalSubparts) {
    struct Case {
        std::string bytes, text;
    };
    const std::string r = kFffd;
    // The first case splits as F1 80 80, E1 80 and C2, three cut-short sequences with one
    // replacement each, then b, a stray 80, c, and two stray bytes with one each.
    const std::vector<Case> cases = {
        {"a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d", "a" + r + r + r + "b" + r + "c" + r + r + "d"},
        {"\xE2\x82" "A", r + "A"},            // a cut-short sequence is one replacement
        {"\xE2\x82", r},                      // also at the very end
        {"\xF0\x80\x80", r + r + r},          // overlong: F0 needs 90..BF next
        {"\xED\xA0\x80", r + r + r},          // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
        {"\xC0\xAF", r + r},
    };
    for (const auto& c : cases) {
        // Fresh for each case, which shows that one call adds a single note however many
        // replacements it makes.
        std::vector<std::string> notes;
        EXPECT_EQ(read::utf8_lossy(c.bytes, notes), c.text) << c.text;
        EXPECT_EQ(notes, std::vector<std::string>{kLossyNote});
    }
    std::vector<std::string> notes;
    EXPECT_EQ(read::utf8_lossy("Jos\xC3\xA9 \xF0\x9F\x98\x80", notes), "Jos\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_TRUE(notes.empty());
}

TEST(TextDecoding, SheetNameComesFromTheFileName) {
    // Both kinds of slash end a directory part, and just the last extension is cut. The dot in
    // v1.2 belongs to a directory, so "plan" stays whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Week 12.csv", "Week 12"},
        {"a.b.txt", "a.b"},
        {".csv", ""},
        {"C:\\Schedules\\week.final.csv", "week.final"},
        {"/home/ann/v1.2/plan", "plan"},
        {"plan", "plan"},
        {"", ""},
    };
    for (const auto& [file, name] : cases) {
        EXPECT_EQ(read::sheet_name_for_file(file), name) << file;
        // The content must not be empty, or the result would be an error and std::get would throw.
        auto result = read::read_text_file(file, "Ann");
        EXPECT_EQ(std::get<read::Workbook>(result).sheets[0].name, name) << file;
    }
}

TEST(DelimiterSniffing, ScoresFollowTheFieldCounts) {
    const double ln = std::log(3.0);
    auto score = read::delimiter_score("a,b,c\na,b\na,b,c\nx\n", ',');
    ASSERT_TRUE(score);
    // The field counts are 3, 2, 3 and 1, so the mode is 3. Three of four records split, giving
    // 0.75; among those three, the two at the mode count fully and the other counts half, giving
    // 2.5 / 3.
    EXPECT_NEAR(*score, (1 + ln) * 0.75 * (2.5 / 3), 1e-12);
    EXPECT_NEAR(*score, 1.3116, 1e-4);
    for (char d : {'\t', ';', '|'}) EXPECT_FALSE(read::delimiter_score("a,b,c\na,b\na,b,c\nx\n", d));

    // Equally frequent counts: the larger is the mode.
    score = read::delimiter_score("a,b\na,b,c\n", ',');
    ASSERT_TRUE(score);
    // Counts 2 and 3 occur once each. Taking 2 as the mode would give 1 + ln 2 in place of 1 + ln
    // 3.
    EXPECT_NEAR(*score, (1 + ln) * 1.0 * (1.5 / 2), 1e-12);

    // Twenty fields score like eight.
    score = read::delimiter_score(std::string(19, ',') + "x\n", ',');
    ASSERT_TRUE(score);
    EXPECT_NEAR(*score, 1 + std::log(8.0), 1e-12);

    // Records of blank fields count nowhere; one-field records count in n only.
    score = read::delimiter_score("a,b\n , \n,,\nplain\n", ',');
    ASSERT_TRUE(score);
    // Two records remain, "a,b" and "plain", and one of them splits, hence the 0.5.
    EXPECT_NEAR(*score, (1 + std::log(2.0)) * 0.5, 1e-12);
    EXPECT_FALSE(read::delimiter_score(" , \n,,\n", ','));
}

TEST(DelimiterSniffing, ChoosesTheBestAndTheEarlierOnATie) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<char> delimiter;
    };
    // These 400 lines push "a,b" to record 401, out of the sniffer's sight; with 399 lines it is
    // record 400 and decides the result, though it alone splits.
    std::string long_plain;
    for (int i = 0; i < 400; ++i) long_plain += "line\n";
    std::string just_inside;
    for (int i = 0; i < 399; ++i) just_inside += "line\n";
    // On a tie, tab comes before comma and comma before semicolon. In "a,b;c;d" the semicolon wins
    // with 1 + ln 3 against 1 + ln 2 for the comma.
    const std::vector<Case> cases = {
        {"the worked example", "a,b,c\na,b\na,b,c\nx\n", ','},
        {"comma and semicolon tie", "a;b,c\na;b,c\n", ','},
        {"tab and comma tie", "Ann\tSite A, B\nBob\tSite C, D\n", '\t'},
        {"semicolons", "a;b;c\nd;e;f\n", ';'},
        {"vertical bars", "a|b\nc|d\n", '|'},
        {"more columns win", "a,b;c;d\ne,f;g;h\n", ';'},
        {"a quoted comma does not split", "\"a,b\"|c\n\"d,e\"|f\n", '|'},
        {"no delimiter", "Ann\nBob\n", std::nullopt},
        {"one comma in plain text", "Dear crew\nsee you Monday, early\nthanks\n", ','},
        {"only the first 400 records count", long_plain + "a,b\n", std::nullopt},
        {"the 400th record counts", just_inside + "a,b\n", ','},
    };
    for (const auto& c : cases) EXPECT_EQ(read::sniff_delimiter(c.text), c.delimiter) << c.what;
}

TEST(DelimitedText, RecordsSplitWithLenientQuoting) {
    struct Case {
        const char* what;
        std::string text;
        char delimiter;
        Rows records;
    };
    // A quote opens a quoted field only at the field's start, so 5" pipe keeps its quote. An empty
    // line gives no record, but a line holding just "" gives one record with one empty field.
    const std::vector<Case> cases = {
        {"line endings", "a,b\nc,d\r\ne,f\rg,h", ',', {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        {"empty lines give no record", "\n\r\na\r\r\n\nb\n", ',', {{"a"}, {"b"}}},
        {"no trimming", " a , b ", ',', {{" a ", " b "}}},
        {"empty fields", ",,\nx,", ',', {{"", "", ""}, {"x", ""}}},
        {"quoted delimiter and line break", "\"a,b\nc\",d", ',', {{"a,b\nc", "d"}}},
        {"doubled quote", "\"say \"\"hi\"\"\",x", ',', {{"say \"hi\"", "x"}}},
        {"quote inside an unquoted field", "5\" pipe,x", ',', {{"5\" pipe", "x"}}},
        {"text after a closing quote", "\"ab\"cd,e", ',', {{"abcd", "e"}}},
        {"unclosed quote runs to the end", "x,\"open\nrest,of\nfile", ',', {{"x", "open\nrest,of\nfile"}}},
        {"empty quoted field", "\"\"\n", ',', {{""}}},
        {"ragged records", "a\tb\tc\nd\n", '\t', {{"a", "b", "c"}, {"d"}}},
    };
    for (const auto& c : cases) {
        read::CsvRecords records(c.text, c.delimiter);
        Rows got;
        // Reused for each record, so next must replace the old fields: after a, b, c the ragged
        // case expects d alone.
        std::vector<std::string> fields;
        while (records.next(fields)) got.push_back(fields);
        EXPECT_EQ(got, c.records) << c.what;
    }
}

TEST(DelimitedText, TableOrOneCellPerLine) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    };
    // A found delimiter changes how lines are treated. With one, empty lines vanish and a lone
    // carriage return ends a record; without one, an empty line keeps its row and a carriage
    // return inside the text stays in the cell.
    const std::vector<Case> cases = {
        {"comma table with a blank record", "a,b,c\n,,\n", {{"a", "b", "c"}, {"", "", ""}}},
        {"no delimiter: a cell per line", "Ann\n\nBob\r\nCy", {{"Ann"}, {""}, {"Bob"}, {"Cy"}}},
        {"a final line ending adds no line", "Ann\nBob\n", {{"Ann"}, {"Bob"}}},
        {"one comma: blank lines give no row", "Ann\n\nBob, x\n", {{"Ann"}, {"Bob", " x"}}},
        {"lone carriage returns, no delimiter", "Ann\rBob\r\r", {{"Ann\rBob"}}},
        {"lone carriage returns, with delimiter", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"quoted line break stays in its cell", "\"a\nb\",c\nd,e\n", {{"a\nb", "c"}, {"d", "e"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> notes;
        const auto sheet = read::parse_delimited(c.text, "S", notes);
        EXPECT_EQ(sheet.name, "S");
        EXPECT_EQ(texts(sheet), c.rows) << c.what;
        EXPECT_TRUE(notes.empty()) << c.what;
    }

    std::vector<std::string> notes;
    const auto sheet = read::parse_delimited("Ann\n \nBob,x", "S", notes);
    ASSERT_EQ(sheet.rows.size(), 3u);
    // The line holding one space is not empty, so it keeps its row. Its cell is typed Blank but
    // still holds the space.
    EXPECT_EQ(sheet.rows[1][0], (read::Cell{" ", read::value::Blank{}}));
    EXPECT_EQ(sheet.rows[0][0], (read::Cell{"Ann", read::value::Text{}}));
}

TEST(ErrorTexts, ErrorsBlankAndFormulasCount) {
    struct Case {
        std::string text;
        bool error;
        bool formula;
    };
    // Surrounding white space is ignored, but error texts must match in case and in full, so #n/a
    // and #REF don't count. A formula needs a cell reference or a call after the equals sign;
    // "=ABCD1" fails because columns have at most three letters.
    const std::vector<Case> cases = {
        {"  #N/A ", true, false},   {"#REF!", true, false},       {"#DIV/0!", true, false},
        {"#SPILL!", true, false},   {"#n/a", false, false},       {"#REF", false, false},
        {"=SUM(A1:A3)", false, true}, {"=A1", false, true},       {"='Week 2'!B3", false, true},
        {" = $B$7 ", false, true},  {"=today ()", false, true},   {"= 5", false, false},
        {"5=", false, false},       {"=ABCD1", false, false},     {"Site A", false, false},
        {"\t#NULL!", true, false},  {"\xC2\xA0=A1", false, true}, {"Site A  ", false, false},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<read::Cell>> rows = {{read::text_cell(c.text)}};
        std::vector<std::string> notes;
        read::neutralize_errors(rows, notes);
        if (c.error) {
            // An error cell loses its text altogether, surrounding spaces included, whereas a
            // formula cell is only counted in a note.
            EXPECT_EQ(rows[0][0], (read::Cell{"", read::value::Blank{}})) << c.text;
            EXPECT_EQ(notes.size(), 1u) << c.text;
        } else {
            EXPECT_EQ(rows[0][0].text, c.text) << c.text;
            EXPECT_EQ(notes.size(), c.formula ? 1u : 0u) << c.text;
        }
    }

    // A cell that a spreadsheet reader typed as an error is blanked whatever its text.
    std::vector<std::vector<read::Cell>> rows = {
        {read::Cell{"#GETTING_DATA", read::value::Error{}}, read::Cell{"Err:502", read::value::Error{}}}};
    std::vector<std::string> notes;
    read::neutralize_errors(rows, notes);
    EXPECT_EQ(rows[0], (std::vector<read::Cell>{read::Cell{}, read::Cell{}}));
    EXPECT_EQ(notes, std::vector<std::string>{
                         "2 cells with spreadsheet errors (like #REF! or #N/A) were treated as empty."});
}

TEST(ErrorTexts, NotesCountInTheirOrder) {
    std::vector<std::string> notes;
    // Counts run over all rows: #N/A, #REF! and #NUM! make three errors in one note, and =A1 makes
    // one formula.
    auto sheet = read::parse_delimited("#N/A,=A1,#REF!\n#NUM!,x,y\n", "S", notes);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "3 cells with spreadsheet errors (like #REF! or #N/A) were treated as empty.",
                         "1 cell held formula text; it was read as plain text, never calculated.",
                     }));
    // Blanked cells keep their place, so the columns to their right don't shift.
    EXPECT_EQ(texts(sheet), (Rows{{"", "=A1", ""}, {"", "x", "y"}}));

    // Emptied so that the next comparison sees the second call's notes alone.
    notes.clear();
    read::parse_delimited("#VALUE!,=SUM(B2:B9),=B2\n", "S", notes);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty.",
                         "2 cells held formula text; they were read as plain text, never calculated.",
                     }));

    // Through the file reader the decoding note comes first.
    auto result = read::read_text_file("t.csv", "Jos\xC3\xA9,\xFF,#N/A\n");
    // The valid C3 A9 keeps the file in UTF-8, so FF becomes a replacement with its note before
    // the cells are searched for errors.
    EXPECT_EQ(std::get<read::Workbook>(result).notes,
              (std::vector<std::string>{kLossyNote,
                                        "1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty."}));
}
