/*
 * Runs whole packages through the Numbers reader and checks the workbook or error that comes out.
 * Packages come either from fixture files or from object lists that a builder turns into bytes,
 * where a test can swap, drop or damage single objects. Both kinds go through one helper that
 * opens the zip and calls the reader, and small cell helpers spell out the expected values.
 * Expected failures are compared as error values, while an unexpected one throws and so fails the
 * test. Later tests rely on the builder's object order and identifiers.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "read/spreadsheet/spreadsheet.hpp"
#include "read/numbers/numbers.hpp"
#include "support/numbers_builder.hpp"
#include "read/numbers/iwa.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
namespace nb = numbers_builder;

namespace {

// The archive is gone once this returns, so the result has to hold its own data. A zip that does
// not open throws instead of giving a ReadError, which keeps a broken test package apart from a
// document the reader refused.
read::Result read_package(const std::string& bytes) {
    const auto archive = read::ZipArchive::open(bytes);
    if (!archive) throw std::runtime_error("the test package does not open");
    return read_numbers::read(*archive);
}

// Returns a reference into r, so the result must stay alive: keep it in a variable, or finish with
// the workbook within the same expression. An error is thrown with its name, which then shows in
// the test output.
const read::Workbook& workbook(const read::Result& r) {
    if (const auto* e = std::get_if<model::ReadError>(&r)) throw std::runtime_error(std::string(model::debug_name(*e)));
    return std::get<read::Workbook>(r);
}

// False for a workbook and also for any other ReadError, so a refusal for a different reason does
// not pass.
bool unreadable(const read::Result& r) {
    const auto* e = std::get_if<model::ReadError>(&r);
    return e && *e == model::ReadError::Unreadable;
}

std::vector<std::string> names(const read::Workbook& book) {
    std::vector<std::string> out;
    for (const auto& s : book.sheets) out.push_back(s.name);
    return out;
}

read::Cell text_value(std::string t) { return read::Cell{std::move(t), read::value::Text{}}; }
read::Cell number_value(double v) { return read::Cell{fmt::format("{}", v), read::value::Number{v}}; }
// The typed value is the same for both flags, so the text alone tells true from false in these
// expectations.
read::Cell flag(bool b) { return read::Cell{b ? "true" : "false", read::value::Bool{}}; }
// Must stay above kCrewWeek1, which copies it: constants in one source file are initialised from
// top to bottom.
const read::Cell kBlank{"", read::value::Blank{}};

const nb::TableSpec kCrew{"Table 1", {{"Name", "Mon"}, {"Ann", "Oak St"}}};

}  // namespace

// ---- Documents written by an independent spreadsheet library ----

namespace {

// Compared as a whole, so the shape counts as much as the values. A gap inside a row is a blank
// cell, a row stops at its last filled cell (the "Lead" row has four cells, not five), an empty
// row stays as an empty list, and the spaces around "Bo Chen" are kept.
const read::Sheet kCrewWeek1{"",
                             {{text_value("Name"), text_value("Mon 3/3"), text_value("Tue 3/4"), text_value("Wed 3/5"), text_value("Hours")},
                              {text_value("Ann Lee"), text_value("Oak St"), text_value("Oak St"), text_value("Off"), number_value(12)},
                              {text_value("José Núñez"), text_value("Pine Ave"), kBlank, text_value("Pine Ave"), number_value(10)},
                              {text_value("  Bo Chen "), text_value("Oak St"), text_value("Shop"), kBlank, number_value(3)},
                              {},
                              {text_value("Lead"), flag(true), flag(false), flag(true)}},
                             {},
                             {}};

// Takes the sheet by value, so the shared constant keeps its empty name.
read::Sheet named(read::Sheet s, std::string name) {
    s.name = std::move(name);
    return s;
}

}  // namespace

TEST(NumbersDocument, ReadsTheIndependentWritersTable) {
    const auto result = read_package(fixture_bytes("numbers_single.numbers"));
    const auto& book = workbook(result);
    EXPECT_EQ(book.kind, read::SourceKind::Numbers);
    EXPECT_TRUE(book.notes.empty());
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0], named(kCrewWeek1, "Sheet 1"));
}

TEST(NumbersDocument, ReadsSeveralSheetsAndTables) {
    const auto result = read_package(fixture_bytes("numbers_multi.numbers"));
    const auto& book = workbook(result);
    EXPECT_TRUE(book.notes.empty());
    ASSERT_EQ(names(book), (std::vector<std::string>{"Crew – Week 1", "Crew – Week 2", "Sites"}));
    EXPECT_EQ(book.sheets[0], named(kCrewWeek1, "Crew – Week 1"));
    EXPECT_EQ(book.sheets[1].rows, (read_numbers::Rows{{text_value("Name"), text_value("Mon 3/10"), text_value("Tue 3/11")},
                                                       {text_value("Ann Lee"), text_value("Elm Rd – rear"), text_value("Sick")},
                                                       {text_value("Bo Chen"), text_value("Elm Rd – rear"), text_value("Elm Rd – rear")}}));
    EXPECT_EQ(book.sheets[2].rows, (read_numbers::Rows{{text_value("Site"), text_value("Job"), text_value("Crew size")},
                                                       {text_value("Oak St"), number_value(45658), number_value(3)},
                                                       {text_value("Pine Ave"), number_value(40), number_value(12)}}));
}

TEST(NumbersDocument, ReadsAsItsSpreadsheetTwin) {
    for (const std::string name : {"numbers_single", "numbers_multi"}) {
        const auto twin_result = read::read_spreadsheet(fixture_bytes(name + ".xlsx"));
        // The skip leaves the whole test, so fixtures later in the list are not compared either.
        if (!std::holds_alternative<read::Workbook>(twin_result)) GTEST_SKIP() << "the xlsx reader cannot read the twin yet";
        const auto& twin = std::get<read::Workbook>(twin_result);
        const auto result = read_package(fixture_bytes(name + ".numbers"));
        const auto& book = workbook(result);
        // Stops here on a mismatch, because the loop below indexes the twin's sheets by this
        // book's count.
        ASSERT_EQ(names(book), names(twin)) << name;
        for (std::size_t s = 0; s < book.sheets.size(); ++s) {
            const auto& a = book.sheets[s];
            const auto& b = twin.sheets[s];
            // A row past the end has width 0, so the loops can run to the larger size of the two
            // sheets. If one has 5 cells in a row and the other has none, all 5 are still
            // compared.
            const auto width = [](const read::Sheet& sheet, std::size_t r) {
                return r < sheet.rows.size() ? sheet.rows[r].size() : 0;
            };
            // Cell by cell, so that a row that one reader ends early with blanks still compares equal.
            for (std::size_t r = 0; r < std::max(a.rows.size(), b.rows.size()); ++r) {
                for (std::size_t c = 0; c < std::max(width(a, r), width(b, r)); ++c) {
                    EXPECT_EQ(read::cell_at(a, r, c), read::cell_at(b, r, c)) << a.name << " row " << r << " column " << c;
                }
            }
        }
    }
}

// ---- Packages ----

TEST(NumbersDocument, ReadsIndexMembersOnlyInArchiveOrder) {
    auto objects = nb::document_objects({{"Crew", {kCrew}}});
    // The document object sits in a second member, and a later record replaces an earlier one.
    const nb::Obj stale_document{1, 1, nb::ref(1, 555)};
    // Everything but the document object, which the builder puts first. The stale one put in its
    // place points at object 555, which does not exist, so if the first record won there would be
    // no sheet to read.
    std::vector<nb::Obj> first(objects.begin() + 1, objects.end());
    first.insert(first.begin(), stale_document);
    // A chunk has to begin with a zero byte, so reading any member with this content would make
    // the whole package unreadable. The workbook below therefore also shows that those members
    // were left alone.
    const std::string damaged = "\x01not a chunk";
    // The decoys each miss the rule in one way: wrong extension, wrong folder, a nested zip, a
    // lower-case folder. The empty member does match and simply adds no objects.
    const auto package = crewlark::testing::make_zip({
        {"Index/Tables/Tile.iwa", nb::iwa(nb::stream_of(first))},
        {"Index/notes.txt", damaged},
        {"Other/x.iwa", damaged},
        {"Index.zip", damaged},
        {"Index/Document.iwa", nb::iwa(nb::stream_of({objects[0]}))},
        {"index/lower.iwa", damaged},
        {"Index/Empty.iwa", ""},
    });
    const auto result = read_package(package);
    const auto& book = workbook(result);
    ASSERT_EQ(names(book), std::vector<std::string>{"Crew"});
    EXPECT_EQ(book.sheets[0].rows, (read_numbers::Rows{{text_value("Name"), text_value("Mon")}, {text_value("Ann"), text_value("Oak St")}}));
    EXPECT_TRUE(book.sheets[0].merges.empty());

    // Only "Index.zip": no objects at all.
    EXPECT_TRUE(unreadable(read_package(crewlark::testing::make_zip({{"Index.zip", nb::package_of(objects)}}))));
}

TEST(NumbersDocument, DamagedChunksMakeTheDocumentUnreadable) {
    const auto objects = nb::document_objects({{"Crew", {kCrew}}});
    const std::string sound = nb::iwa(nb::stream_of(objects));
    std::string wrong_first = nb::iwa("anything");
    wrong_first[0] = 0x02;
    // Cuts the second chunk after six bytes, so its stated length runs past the end of the member.
    const std::string long_last = nb::iwa("anything") + nb::chunk(nb::compress("more")).substr(0, 6);
    // A record that runs past the end of its stream.
    const std::string cut_record = nb::iwa(nb::record(900, 5, "abcdef").substr(0, 12));
    // The header is two bytes long and holds only field 3, so the record has no identifier to be
    // stored under.
    const std::string no_identifier = nb::iwa(nb::varint(2) + nb::vfield(3, 1));
    // The first five bytes are a varint declaring 4,294,967,295 bytes of output, while only two
    // bytes of block follow.
    const std::string bomb = nb::chunk(nb::bytes_of({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x61}));
    for (const auto& bad : {wrong_first, long_last, nb::iwa("anything") + std::string(3, '\0'), cut_record, no_identifier, bomb}) {
        // The first member alone would give a workbook, so the refusal comes from the second: one
        // damaged member rejects the package.
        const auto package = crewlark::testing::make_zip({{"Index/Document.iwa", sound}, {"Index/Tables/Bad.iwa", bad}});
        EXPECT_TRUE(unreadable(read_package(package)));
    }
}

TEST(NumbersDocument, MemberThatFailsItsChecksumIsPassedOver) {
    const auto objects = nb::document_objects({{"Crew", {kCrew}}});
    // Well formed in itself, and placed after the real document. If it were read it would replace
    // object 1 and point at a missing sheet, so getting "Crew" proves it was skipped. Unlike a
    // damaged chunk, a failed checksum does not reject the package.
    const std::string damaged_document = nb::iwa(nb::record(1, 1, nb::ref(1, 4242)));
    const auto package = crewlark::testing::make_zip({{"Index/Document.iwa", nb::iwa(nb::stream_of(objects))},
                                                      {"Index/Other.iwa", damaged_document, true}});
    const auto result = read_package(package);
    EXPECT_EQ(names(workbook(result)), std::vector<std::string>{"Crew"});
}

TEST(NumbersDocument, DocumentObject) {
    const auto objects = nb::document_objects({{"Crew", {kCrew}}, {"Yard", {kCrew}}});
    // Object 1 is taken even when another document object exists.
    auto with_other = objects;
    // Points at a missing sheet, so choosing this object instead of object 1 would leave nothing
    // to read.
    with_other.push_back({5, 1, nb::ref(1, 9999)});
    EXPECT_EQ(names(workbook(read_package(nb::package_of(with_other)))), (std::vector<std::string>{"Crew", "Yard"}));

    // Object 1 of another type: the other document object is taken.
    auto moved = objects;
    // Copies the payload while object 1 still has type 1. After the next line object 1 still
    // exists, so finding it by identifier alone is not enough; its type has to match too.
    moved.push_back({7, 1, moved[0].payload});
    moved[0].type = 2;
    EXPECT_EQ(names(workbook(read_package(nb::package_of(moved)))), (std::vector<std::string>{"Crew", "Yard"}));

    // No document object at all.
    auto none = objects;
    none[0].type = 2;
    EXPECT_TRUE(unreadable(read_package(nb::package_of(none))));
}

TEST(NumbersDocument, SheetAndTableNames) {
    const nb::TableSpec second{"Table 2", {{"Bo"}}};
    const nb::TableSpec unnamed{"", {{"Cy"}}};
    const auto objects = nb::document_objects({{"Crew", {kCrew, second}}, {"Yard", {kCrew}}, {"Shop", {kCrew, unnamed}}});
    // A sheet with one table gives its plain name, as with "Yard". With several, each name is
    // sheet, dash, table, and an empty table name leaves the dash and its spaces at the end.
    EXPECT_EQ(names(workbook(read_package(nb::package_of(objects)))),
              (std::vector<std::string>{"Crew – Table 1", "Crew – Table 2", "Yard", "Shop – Table 1", "Shop – "}));
}

TEST(NumbersDocument, TablesThatCannotBeReadGiveNotes) {
    nb::TableSpec no_count{"Table 2", {{"Bo"}}};
    no_count.with_row_count = false;
    auto objects = nb::document_objects({{"Crew", {kCrew, no_count}}});
    auto result = read_package(nb::package_of(objects));
    const auto& book = workbook(result);
    // The longer name stays although only one table was read, because the naming counts the tables
    // on the sheet, not the successes.
    EXPECT_EQ(names(book), std::vector<std::string>{"Crew – Table 1"});
    EXPECT_EQ(book.notes, std::vector<std::string>{"A table on sheet “Crew” (2) couldn't be read."});

    // Tables are numbered whether read or not: a table info without its model is passed over silently.
    // A sheet reference to a missing object, and sheet items that are not tables, are passed over too.
    // Identifiers as the builder hands them out: sheet 100, tables 101 and 105 with their models,
    // tiles and string tables after each.
    ASSERT_EQ(objects.back().id, 100u);
    // Traced in order: 7000 is a table info and takes number 1, 101 is number 2 and reads, 100 and
    // 104 are not tables and take no number, and 105 is number 3 and fails. Hence "(3)" in the
    // note. This has to come before the pushes below, while the sheet is still the last object.
    objects.back().payload = nb::bfield(1, "Crew") + nb::ref(2, 7000) + nb::ref(2, 101) + nb::ref(2, 100) +
                             nb::ref(2, 104) + nb::ref(2, 105);
    objects.push_back({7000, 6000, nb::ref(2, 7001)});
    // The table info's reference does lead to an object, but one of type 6003 where a model has
    // type 6001, so it counts as having no model.
    objects.push_back({7001, 6003, ""});
    objects[0].payload = nb::ref(1, 4242) + objects[0].payload;
    // Assigning replaces what the earlier reference book looked into, so book must not be used
    // from here on.
    result = read_package(nb::package_of(objects));
    const auto& again = workbook(result);
    EXPECT_EQ(names(again), std::vector<std::string>{"Crew – Table 1"});
    EXPECT_EQ(again.notes, std::vector<std::string>{"A table on sheet “Crew” (3) couldn't be read."});
}

TEST(NumbersDocument, NoTableReadIsUnreadable) {
    nb::TableSpec no_count{"Table 1", {{"Bo"}}};
    no_count.with_row_count = false;
    // With no table read at all the result is an error, not an empty workbook carrying the note.
    EXPECT_TRUE(unreadable(read_package(nb::package_of(nb::document_objects({{"Crew", {no_count}}})))));
    // A sheet without tables gives neither a sheet nor a note.
    EXPECT_TRUE(unreadable(read_package(nb::package_of(nb::document_objects({{"Crew", {}}})))));
    // A data store without tile storage.
    auto objects = nb::document_objects({{"Crew", {kCrew}}});
    for (auto& o : objects) {
        // The identifier and type stay, so the table info still leads to this model and the
        // failure arises inside it.
        if (o.type == 6001) o.payload = nb::bfield(4, nb::ref(4, 1)) + nb::vfield(6, 1) + nb::vfield(7, 1);
    }
    EXPECT_TRUE(unreadable(read_package(nb::package_of(objects))));
}

TEST(NumbersDocument, DamagedObjectsNeverStopTheReader) {
    // The objects on the way from the independent writer's document to its cells, each cut short and
    // with bytes overwritten: every variant reads to a workbook or to Unreadable, and the sanitizer
    // builds check that nothing is read outside what was given.
    const auto archive_bytes = fixture_bytes("numbers_single.numbers");
    const auto archive = read::ZipArchive::open(archive_bytes);
    ASSERT_TRUE(archive);
    const auto map = read_numbers::load_objects(*archive);
    ASSERT_TRUE(map.has_value());
    std::vector<nb::Obj> objects;
    for (const auto& [id, o] : *map) {
        // Keeps only the object types needed to reach the cells, so the damage is not spent on
        // objects that play no part.
        if (o.type == 1 || o.type == 2 || o.type == 6000 || o.type == 6001 || o.type == 6002 || o.type == 6005) {
            objects.push_back({id, o.type, std::string(o.message)});
        }
    }
    // Fixes the order whatever the map gives, so the seeded damage falls on the same objects in
    // each run.
    std::sort(objects.begin(), objects.end(), [](const nb::Obj& a, const nb::Obj& b) { return a.id < b.id; });
    // The reduced set must still read undamaged; otherwise each variant could be unreadable just
    // because an object was left out.
    ASSERT_EQ(workbook(read_package(nb::package_of(objects))).sheets.size(), 1u);

    uint32_t seed = 12345;
    const auto random = [&](uint32_t below) {
        // Unsigned arithmetic wraps, and the fixed seed makes a failing variant repeatable. The
        // shift drops the low bits, which repeat with short periods in this kind of generator. The
        // argument must not be 0, hence the check for an empty payload below.
        seed = seed * 1103515245 + 12345;
        return (seed >> 8) % below;
    };
    int variants = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string original = objects[i].payload;
        for (int k = 0; k < 24; ++k) {
            std::string damaged = original;
            if (k < 8) {
                // Keeps k eighths of the payload, rounded down: nothing for k = 0, and 37 of 100
                // bytes for k = 3.
                damaged.resize(original.size() * static_cast<std::size_t>(k) / 8);
            } else if (!damaged.empty()) {
                // Overwrites one to three bytes: k = 8 gives three, k = 9 one, k = 10 two. A
                // position may come up twice.
                for (int n = 0; n < 1 + k % 3; ++n) {
                    damaged[random(static_cast<uint32_t>(damaged.size()))] = static_cast<char>(random(256));
                }
            }
            objects[i].payload = damaged;
            const auto result = read_package(nb::package_of(objects));
            EXPECT_TRUE(std::holds_alternative<read::Workbook>(result) || unreadable(result));
            ++variants;
        }
        // Puts the object back, so each variant has damage in one object only.
        objects[i].payload = original;
    }
    // At 24 variants per object this needs at least five objects, since four give only 96. It
    // fails if the type filter above starts to match too few.
    EXPECT_GT(variants, 100);
}
