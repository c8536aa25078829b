#include <gtest/gtest.h>

#include <string>

#include "crewlark/read.hpp"
#include "read/text/text.hpp"

using namespace crewlark;
using namespace std::string_literals;

namespace {

// Long enough that a four- or eight-byte header's control bytes stay under one in a hundred.
const std::string kCsv =
    "Name,Date,Job\nAnn,2025-03-10,Site A\nBob,2025-03-10,Site B\nCy,2025-03-10,Site C\n"
    "Dee,2025-03-10,Site D\nEd,2025-03-10,Site E\nFay,2025-03-10,Site F\nGus,2025-03-10,Site G\n"
    "Hal,2025-03-10,Site H\nIvy,2025-03-10,Site I\nJon,2025-03-10,Site J\nKim,2025-03-10,Site K\n";

model::Input file(std::string name, std::string bytes) { return model::FileInput{std::move(name), std::move(bytes)}; }
model::Input pasted(std::string text) { return model::TextInput{std::move(text)}; }

std::optional<model::ReadError> error_of(const read::Result& result) {
    if (const auto* e = std::get_if<model::ReadError>(&result)) return *e;
    return std::nullopt;
}

}  // namespace

TEST(InputDispatch, PastedTextIsReadAsATable) {
    EXPECT_EQ(error_of(read::read(pasted(""))), model::ReadError::EmptyFile);
    EXPECT_EQ(error_of(read::read(pasted(" \n\r\n\t\u3000"))), model::ReadError::EmptyFile);

    auto result = read::read(pasted("Ann,Site A"));
    const auto& workbook = std::get<read::Workbook>(result);
    ASSERT_EQ(workbook.sheets.size(), 1u);
    EXPECT_EQ(workbook.sheets[0].name, "Pasted");
    EXPECT_EQ(workbook.sheets[0].rows,
              (std::vector<std::vector<read::Cell>>{{read::text_cell("Ann"), read::text_cell("Site A")}}));
    EXPECT_TRUE(workbook.notes.empty());
    EXPECT_EQ(workbook.kind, read::SourceKind::Text);

    // Cells copied from a spreadsheet come tab-separated, error values and all.
    result = read::read(pasted("Ann\tSite A, B\n#REF!\tx\n"));
    const auto& copied = std::get<read::Workbook>(result);
    EXPECT_EQ(copied.sheets[0].rows[0][1].text, "Site A, B");
    EXPECT_EQ(copied.sheets[0].rows[1][0], read::Cell{});
    EXPECT_EQ(copied.notes,
              std::vector<std::string>{"1 cell with spreadsheet errors (like #REF! or #N/A) was treated as empty."});
}

TEST(InputDispatch, TheContentPicksTheReaderNeverTheName) {
    EXPECT_EQ(error_of(read::read(file("week.csv", ""))), model::ReadError::EmptyFile);

    // Text under a workbook's name is read as text and named after the file.
    auto result = read::read(file("week.xlsx", kCsv));
    ASSERT_FALSE(error_of(result));
    EXPECT_EQ(std::get<read::Workbook>(result).sheets[0].name, "week");
    EXPECT_EQ(std::get<read::Workbook>(result).sheets[0].rows.size(), 12u);

    // A ZIP header under a text name goes to the package reader, which cannot open these bytes; the
    // same bytes read as text would have made a table.
    const std::string zip_like = "PK\x03\x04" + kCsv;
    ASSERT_FALSE(error_of(read::read_text_file("week.csv", zip_like)));
    EXPECT_EQ(error_of(read::read(file("week.csv", zip_like))), model::ReadError::Unreadable);

    // Likewise a compound-document header goes to the spreadsheet reader.
    const std::string compound_like = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + kCsv;
    ASSERT_FALSE(error_of(read::read_text_file("week.csv", compound_like)));
    EXPECT_EQ(error_of(read::read(file("week.csv", compound_like))), model::ReadError::Unreadable);
}

TEST(InputDispatch, ShortHeadersAreReadAsText) {
    // Three bytes of a ZIP header and seven of a compound document are too short to be either; as text
    // their control bytes make them binary.
    EXPECT_EQ(error_of(read::read(file("a.zip", "PK\x03"))), model::ReadError::NotASchedule);
    EXPECT_EQ(error_of(read::read(file("a.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A"))), model::ReadError::NotASchedule);

    // A text file that merely starts with "PK" stays text.
    auto result = read::read(file("pk.txt", "PKG,Site\n"));
    ASSERT_FALSE(error_of(result));
    EXPECT_EQ(std::get<read::Workbook>(result).sheets[0].rows[0][0].text, "PKG");

    // UTF-16 and binary files reach the text reader's decoding.
    result = read::read(file("u.txt", "\xFF\xFE" "A\0,\0B\0"s));
    ASSERT_FALSE(error_of(result));
    EXPECT_EQ(std::get<read::Workbook>(result).sheets[0].rows[0][1].text, "B");
    EXPECT_EQ(error_of(read::read(file("x.bin", "\x7F" "ELF\x02\x01\x01\0\0\0"s))), model::ReadError::NotASchedule);
}
