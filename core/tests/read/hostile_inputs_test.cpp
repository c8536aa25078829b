// Files people really open by mistake or receive from someone else: lying size fields, absurd
// repeats and references, endless nesting, enormous lines. Every one gets an answer (a read error or
// a workbook, with notes where something was passed over) without a crash, a hang, or memory sized
// from what the file declares. The inputs are built here in memory.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "support/binary_builders.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/read.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/xml.hpp"
#include "read/container/zip.hpp"
#include "read/numbers/numbers.hpp"
#include "support/numbers_builder.hpp"
#include "support/support.hpp"
#include "read/numbers/iwa.hpp"
#include "support/zip_builder.hpp"

using namespace crewlark;
namespace nb = numbers_builder;
namespace bb = crewlark::testing;
using crewlark::testing::make_zip;
using crewlark::testing::EntryFields;
using crewlark::testing::put16;
using crewlark::testing::put_directory_and_end;
using crewlark::testing::put_directory_entry;
using crewlark::testing::put_entry_fields;
using crewlark::testing::put32;

namespace {

// ---- Bounds ----

// No hostile input may make a read take more memory than this on top of what the process holds.
// Honest files of the same size need a small part of it; what this catches is memory sized from a
// declared count.
constexpr std::size_t kMemoryBoundKiB = 768 * 1024;

// Sanitizer and unoptimised builds run a read many times slower: they read inputs of the same shape,
// cut to a size that still shows the fault, and the optimised build reads them whole.
//
// A read that has not answered after the hang guard is taken to hang. This is a guard against loops
// and quadratic blow-ups, far above what these reads take even on a loaded machine; speed itself is
// measured by benchmarks. The slow builds get a guard as much longer as they are slower.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kLongLine = 50u << 20;
constexpr int kScatteredCells = 1000;
constexpr std::chrono::seconds kHangGuard{60};
constexpr std::size_t kTinySheets = 100'000;
#else
constexpr std::size_t kLongLine = 4u << 20;
constexpr int kScatteredCells = 100;
constexpr std::chrono::seconds kHangGuard{300};
constexpr std::size_t kTinySheets = 10'000;
#endif

std::size_t status_kib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) return std::stoul(line.substr(field.size()));
    }
    return 0;
}

// The peak resident memory of this process since `reset`, as the kernel counts it.
struct PeakMemory {
    std::size_t base_kib = 0;
    void reset() {
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the high-water mark to what is resident now
        base_kib = status_kib("VmRSS:");
    }
    std::size_t growth_kib() const {
        const std::size_t peak = status_kib("VmHWM:");
        return peak > base_kib ? peak - base_kib : 0;
    }
};

// Runs `work` on a thread of its own and gives its result, failing the test when it does not answer
// within the hang guard or grows the process past the memory bound.
template <class Result, class Work>
std::optional<Result> within_bounds(Work work) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
    };
    auto shared = std::make_shared<Shared>();
    PeakMemory memory;
    memory.reset();
    std::thread([shared, work = std::move(work)]() mutable {
        Result result = work();
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done.notify_one();
    }).detach();
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_for(lock, kHangGuard, [&] { return shared->result.has_value(); })) {
        ADD_FAILURE() << "no answer within " << kHangGuard.count() << " s";
        return std::nullopt;  // the thread is left behind: it only holds its own copy of the input
    }
    EXPECT_LT(memory.growth_kib(), kMemoryBoundKiB) << "peak memory grew by " << memory.growth_kib() / 1024 << " MiB";
    return std::move(shared->result);
}

// Reads the bytes as a file through the one entry every input takes.
std::optional<read::Result> read_file(std::string name, std::string bytes) {
    return within_bounds<read::Result>([input = model::Input(model::FileInput{std::move(name), std::move(bytes)})] {
        return read::read(input);
    });
}

std::string describe(const read::Result& result) {
    if (const auto* error = std::get_if<model::ReadError>(&result)) return std::string(model::debug_name(*error));
    const auto& book = std::get<read::Workbook>(result);
    std::string out = "workbook of " + std::to_string(book.sheets.size()) + " sheets";
    for (const auto& note : book.notes) out += "; " + note;
    return out;
}

// Opens the bytes with the xls backend and reads every sheet, as the workbook reader would.
std::optional<std::size_t> xls_cells(std::string bytes) {
    return within_bounds<std::size_t>([bytes = std::move(bytes)] {
        std::size_t cells = 0;
        const auto book = read::open_xls(bytes);
        if (!book) return cells;
        for (std::size_t i = 0; i < book->sheets().size(); ++i) {
            if (const auto sheet = book->read_sheet(i, read::kWorkbookCellLimit)) cells += read::kept_cells(*sheet);
        }
        return cells;
    });
}

// An xls workbook of one sheet whose globals hold `globals`, its workbook stream padded past the mini
// stream's cut-off so that it lies in ordinary sectors.
bb::CfbImage xls_image(const std::string& globals = "") {
    std::string sheet = bb::bof8(0x10);
    for (uint16_t row = 0; row < 200; ++row) sheet += bb::label8(row, 0, u"Ana Ruiz");
    sheet += bb::eof8();
    return bb::build_cfb({{"Workbook", bb::xls_stream(globals, {{u"Week", 0, 0, sheet}})}});
}

// ---- ZIP packages ----

using crewlark::testing::kCentralHeaderSignature;
using crewlark::testing::kLocalHeaderSignature;

uint32_t get32(std::string_view bytes, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}
void set32(std::string& bytes, std::size_t at, uint32_t v) {
    std::string le;
    put32(le, v);
    bytes.replace(at, 4, le);
}

// Makes the member `name` claim `size` uncompressed bytes in both its local and its central header.
void claim_size(std::string& zip, std::string_view name, uint32_t size) {
    for (std::size_t at = 0; at + 46 <= zip.size(); ++at) {
        const uint32_t signature = get32(zip, at);
        if (signature == kLocalHeaderSignature && std::string_view(zip).substr(at + 30, name.size()) == name) set32(zip, at + 22, size);
        if (signature == kCentralHeaderSignature && std::string_view(zip).substr(at + 46, name.size()) == name) set32(zip, at + 24, size);
    }
}

// A minimal xlsx package: a workbook with one sheet whose part holds `sheet_xml`.
std::string xlsx_package(const std::string& sheet_xml) {
    const std::string workbook =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
        R"(<sheet name="Week" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const std::string rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
        R"(Target="worksheets/sheet1.xml"/></Relationships>)";
    return make_zip({{"xl/workbook.xml", workbook},
                     {"xl/_rels/workbook.xml.rels", rels},
                     {"xl/worksheets/sheet1.xml", sheet_xml}});
}

using crewlark::testing::worksheet;

// A minimal ods package whose one table holds `rows` (table:table-row elements).
std::string ods_package(const std::string& rows) {
    const std::string content =
        R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
        R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)"
        R"(<table:table table:name="Week">)" + rows + "</table:table></office:spreadsheet></office:body></office:document-content>";
    return make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

std::string ods_cell(std::string_view text, std::string_view repeat = "") {
    std::string out = R"(<table:table-cell office:value-type="string")";
    if (!repeat.empty()) out += R"( table:number-columns-repeated=")" + std::string(repeat) + "\"";
    return out + "><text:p>" + std::string(text) + "</text:p></table:table-cell>";
}

const read::Workbook* workbook_of(const std::optional<read::Result>& result) {
    return result ? std::get_if<read::Workbook>(&*result) : nullptr;
}

}  // namespace

TEST(HostileInputs, ZipMemberThatClaimsGigabytes) {
    const std::string sheet = worksheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ana</t></is></c></row>)");
    for (const uint32_t claim : {0xFFFFFFFFu, 0x80000000u, 0x10000000u}) {
        std::string zip = xlsx_package(sheet);
        claim_size(zip, "xl/worksheets/sheet1.xml", claim);

        // The member itself: whatever libzip makes of the lie, nothing is set aside for it.
        const auto entry = within_bounds<std::optional<std::string>>([zip] {
            const auto archive = read::ZipArchive::open(zip);
            return archive ? read::zip_entry(*archive, "xl/worksheets/sheet1.xml") : std::nullopt;
        });
        ASSERT_TRUE(entry.has_value()) << claim;
        if (*entry) {
            EXPECT_LE((*entry)->size(), sheet.size()) << claim;
        }

        const auto result = read_file("week.xlsx", zip);
        ASSERT_TRUE(result.has_value()) << claim;
    }
}

TEST(HostileInputs, OdsRowRepeatedAMillionTimes) {
    // One filled cell, a million rows: a million filled cells, within what a workbook may hold.
    {
        const auto result = read_file("week.ods", ods_package(R"(<table:table-row table:number-rows-repeated="1000000">)" +
                                                                ods_cell("Ana") + "</table:table-row>"));
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        ASSERT_EQ(book->sheets.size(), 1u);
        EXPECT_EQ(book->sheets[0].rows.size(), 1'000'000u);
        EXPECT_EQ(book->sheets[0].rows.back().at(0).text, "Ana");
    }
    // A whole row of filled cells repeated more times than any count can say: reading stops at the
    // workbook's cell limit with a note.
    const auto result = read_file(
        "week.ods", ods_package(R"(<table:table-row table:number-rows-repeated="18446744073709551615">)" +
                                ods_cell("Ana", "16384") + "</table:table-row><table:table-row>" + ods_cell("Ben") +
                                "</table:table-row>"));
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    ASSERT_EQ(book->sheets.size(), 1u);
    EXPECT_LT(book->sheets[0].rows.size(), 1'000'000u);
    EXPECT_FALSE(book->notes.empty());
}

TEST(HostileInputs, CellReferenceAtTheLastCellOfASheet) {
    // One cell at XFD1048576, the last a sheet can have, and references past it.
    const std::string last = worksheet(R"(<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>Ana</t></is></c></row>)");
    const auto result = read_file("week.xlsx", xlsx_package(last));
    ASSERT_TRUE(result.has_value());
    if (const auto* book = workbook_of(result)) {
        // Kept at its place, or dropped with a note: never a sheet laid out cell by cell to get there.
        for (const auto& sheet : book->sheets) {
            std::size_t laid_out = 0;
            for (const auto& row : sheet.rows) laid_out += row.size();
            EXPECT_LE(laid_out, 16'384u);
        }
    }
    for (const char* reference : {"XFE1048576", "A1048577", "ZZZZ99999999999", "A0", "1A"}) {
        SCOPED_TRACE(reference);
        const auto far = read_file(
            "week.xlsx", xlsx_package(worksheet(std::string(R"(<row><c r=")") + reference +
                                                R"(" t="inlineStr"><is><t>Ana</t></is></c></row>)")));
        ASSERT_TRUE(far.has_value());
    }
    // Cells scattered to the far corners of the sheet, far enough apart to exhaust what a workbook
    // may lay out (fewer under sanitizers, where laying out millions of blank cells is slow).
    std::string scattered;
    for (int i = 0; i < kScatteredCells; ++i) {
        const int row = 1 + i * (1'048'000 / kScatteredCells);
        const std::string column = i % 2 ? "XFD" : "A";
        scattered += "<row r=\"" + std::to_string(row) + "\"><c r=\"" + column + std::to_string(row) +
                     R"(" t="inlineStr"><is><t>Ana</t></is></c></row>)";
    }
    const auto result2 = read_file("week.xlsx", xlsx_package(worksheet(scattered)));
    ASSERT_TRUE(result2.has_value());
}

TEST(HostileInputs, SnappyBlockDeclaringFourGibibytes) {
    // Seven bytes whose preamble declares 4 GiB, in a package that is otherwise a Numbers document.
    const std::string block = nb::bytes_of({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x61});
    const std::string good = nb::iwa(nb::stream_of(nb::document_objects({{"Week", {{"Table 1", {{"Ana"}}}}}})));
    for (const auto& member : {nb::chunk(block), good + nb::chunk(block)}) {
        const std::string package = make_zip({{"Index/Document.iwa", member}, {"Metadata/Properties.plist", "x"}});

        const auto stream = within_bounds<std::optional<std::string>>([member] { return read_numbers::object_stream(member); });
        ASSERT_TRUE(stream.has_value());
        EXPECT_EQ(*stream, std::nullopt);

        const auto numbers = within_bounds<read::Result>([package] {
            const auto archive = read::ZipArchive::open(package);
            return archive ? read_numbers::read(*archive) : read::Result(model::ReadError::Unreadable);
        });
        ASSERT_TRUE(numbers.has_value());
        EXPECT_EQ(*numbers, read::Result(model::ReadError::Unreadable)) << describe(*numbers);

        const auto result = read_file("week.numbers", package);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(std::holds_alternative<model::ReadError>(*result)) << describe(*result);
    }
}

// A Numbers table whose few bytes of tile and rich-text entries all point at the same large objects.
TEST(HostileInputs, NumbersEntriesThatRepeatOneLargeObject) {
    // One tile of 256 rows of 50 cells, and one rich text of 256 KiB.
    std::string tile;
    for (uint64_t r = 0; r < 256; ++r) {
        std::vector<std::string> cells(50, nb::number_cell(7.5));
        cells[0] = nb::cell(9, 0x10, nb::u32le(1));  // rich text key 1
        tile += nb::bfield(5, nb::row_entry(r, cells));
    }
    const std::string storage = nb::bfield(3, std::string(256 << 10, 'a'));
    constexpr uint64_t kInfo = 10, kModel = 11, kTile = 12, kRich = 13, kPayload = 14, kStorage = 15;
    std::string tile_entries, rich_entries;
    for (uint32_t i = 0; i < 20'000; ++i) {
        tile_entries += nb::bfield(1, nb::vfield(1, 0) + nb::ref(2, kTile));
        rich_entries += nb::bfield(3, nb::vfield(1, i + 1) + nb::ref(9, kPayload));
    }
    const std::string store = nb::bfield(3, tile_entries) + nb::ref(17, kRich);
    const std::vector<nb::Obj> objects = {
        {1, 1, nb::ref(1, 2)},
        {2, 2, nb::bfield(1, "Week") + nb::ref(2, kInfo)},
        {kInfo, 6000, nb::ref(2, kModel)},
        {kModel, 6001, nb::bfield(4, store) + nb::vfield(6, 256) + nb::vfield(7, 50)},
        {kTile, 6002, tile},
        {kRich, 6005, rich_entries},
        {kPayload, 2001, nb::ref(1, kStorage)},
        {kStorage, 2002, storage},
    };
    const auto result = within_bounds<read::Result>([package = nb::package_of(objects)] {
        const auto archive = read::ZipArchive::open(package);
        return archive ? read_numbers::read(*archive) : read::Result(model::ReadError::Unreadable);
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(std::holds_alternative<read::Workbook>(*result)) << describe(*result);
    const auto& rows = std::get<read::Workbook>(*result).sheets.at(0).rows;
    ASSERT_EQ(rows.size(), 256u);
    EXPECT_EQ(rows[255].size(), 50u);
    EXPECT_EQ(rows[0][1].text, "7.5");
}

// A few hundred bytes that refer to one sheet a thousand times, or lay out a thousand tables that
// each declare a million rows: each sheet and table is read once, and a document makes at most a
// million rows in all.
TEST(HostileInputs, NumbersSheetsAndTablesThatMultiplyRows) {
    const std::string tile = nb::bfield(5, nb::row_entry(0, {nb::number_cell(1)}));
    const std::string store = nb::bfield(3, nb::bfield(1, nb::vfield(1, 0) + nb::ref(2, 12)));
    const std::string model = nb::bfield(4, store) + nb::vfield(6, 1'000'000) + nb::vfield(7, 1);
    const auto read_package = [](const std::vector<nb::Obj>& objects) {
        return within_bounds<read::Result>([package = nb::package_of(objects)] { return read::read(model::FileInput{"week.numbers", package}); });
    };

    std::string one_sheet_many_times;
    for (int i = 0; i < 1000; ++i) one_sheet_many_times += nb::ref(1, 2);
    const auto repeated = read_package({{1, 1, one_sheet_many_times},
                                        {2, 2, nb::bfield(1, "Week") + nb::ref(2, 10)},
                                        {10, 6000, nb::ref(2, 11)},
                                        {11, 6001, model},
                                        {12, 6002, tile}});
    const auto* book = workbook_of(repeated);
    ASSERT_NE(book, nullptr) << (repeated ? describe(*repeated) : "no answer");
    ASSERT_EQ(book->sheets.size(), 1u);
    EXPECT_EQ(book->sheets[0].rows.size(), 1'000'000u);

    std::vector<nb::Obj> objects = {{12, 6002, tile}};
    std::string sheet = nb::bfield(1, "Week");
    for (uint64_t i = 0; i < 1000; ++i) {
        objects.push_back({100 + 2 * i, 6000, nb::ref(2, 101 + 2 * i)});
        objects.push_back({101 + 2 * i, 6001, model + nb::bfield(8, "T" + std::to_string(i))});
        sheet += nb::ref(2, 100 + 2 * i);
    }
    objects.push_back({2, 2, sheet});
    objects.insert(objects.begin(), nb::Obj{1, 1, nb::ref(1, 2)});
    const auto many = read_package(objects);
    book = workbook_of(many);
    ASSERT_NE(book, nullptr) << (many ? describe(*many) : "no answer");
    ASSERT_EQ(book->sheets.size(), 1000u);
    std::size_t rows = 0;
    for (const auto& s : book->sheets) rows += s.rows.size();
    EXPECT_EQ(rows, 1'000'000u);
    ASSERT_EQ(book->notes.size(), 999u);
    EXPECT_EQ(book->notes[0], "“Week – T1” is larger than Crewlark reads; only its first 0 rows were read.");
}

// A thousand sheet entries that all name one large sheet: it is read once, and the other entries are
// passed over with a note each instead of reading it a thousand times.
TEST(HostileInputs, SheetEntriesThatAllNameOnePart) {
    constexpr int kEntries = 1000;
    std::string empty_rows;
    for (int i = 0; i < 100'000; ++i) empty_rows += "<row/>";
    std::string workbook =
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
    for (int i = 0; i < kEntries; ++i)
        workbook += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"rId1\"/>";
    workbook += "</sheets></workbook>";
    const std::string rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
        R"(Target="worksheets/sheet1.xml"/></Relationships>)";
    const std::string xlsx = make_zip({{"xl/workbook.xml", workbook},
                                       {"xl/_rels/workbook.xml.rels", rels},
                                       {"xl/worksheets/sheet1.xml", worksheet(empty_rows + R"(<row r="100001"><c r="A100001" t="inlineStr"><is><t>Ana</t></is></c></row>)")}});

    // The same in an xls: every BOUNDSHEET gives the offset of one long substream.
    std::string substream = bb::bof8(0x10);
    for (int i = 0; i < 20'000; ++i) substream += bb::rec8(0x0208, std::string(16, '\0'));  // ROW records
    substream += bb::label8(0, 0, u"Ana") + bb::eof8();
    std::string head = bb::bof8(5);
    std::vector<std::size_t> offsets;
    for (int i = 0; i < kEntries; ++i) {
        std::string body(4, '\0');
        const std::string name = "S" + std::to_string(i);
        body += std::string{'\0', '\0', static_cast<char>(name.size()), '\0'} + name;
        offsets.push_back(head.size() + 4);
        head += bb::rec8(0x0085, body);
    }
    head += bb::eof8();
    for (const std::size_t at : offsets) bb::set32(head, at, static_cast<uint32_t>(head.size()));
    const std::string xls = bb::build_cfb({{"Workbook", head + substream}}).bytes;

    for (const auto& [name, bytes] : {std::pair{"week.xlsx", xlsx}, std::pair{"week.xls", xls}}) {
        SCOPED_TRACE(name);
        const auto result = read_file(name, bytes);
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        ASSERT_EQ(book->sheets.size(), 1u);
        EXPECT_EQ(book->sheets[0].name, "S0");
        EXPECT_EQ(book->notes.size(), static_cast<std::size_t>(kEntries - 1));
    }
}

// One long text given to a great many cells through shared strings or repeats: every cell would keep
// a copy of its own, so a workbook keeps at most so much cell text and cuts the sheet with a note.
TEST(HostileInputs, OneLongTextSharedByAGreatManyCells) {
    const std::string long_text(8000, 'a');
    constexpr int kCells = 100'000;  // 800 MB of copies

    // xls: one shared string, a LABELSST record per cell.
    std::string sst;
    put32(sst, kCells);
    put32(sst, 1);
    bb::put16(sst, static_cast<uint32_t>(long_text.size()));
    sst.push_back('\0');
    sst += long_text;
    std::string sheet = bb::bof8(0x10);
    for (int i = 0; i < kCells; ++i) {
        std::string body = bb::cell_head(static_cast<uint16_t>(i / 100), static_cast<uint16_t>(i % 100), 0);
        put32(body, 0);
        sheet += bb::rec8(0x00FD, body);
    }
    sheet += bb::eof8();
    const std::string xls = bb::build_cfb({{"Workbook", bb::xls_stream(bb::rec8(0x00FC, sst), {{u"Week", 0, 0, sheet}})}}).bytes;

    // xlsx: one shared string, a cell referring to it per cell.
    std::string rows;
    for (int r = 1; r <= kCells / 100; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 0; c < 100; ++c) rows += R"(<c t="s"><v>0</v></c>)";
        rows += "</row>";
    }
    std::string xlsx_members = xlsx_package(worksheet(rows));
    const auto archive = read::ZipArchive::open(xlsx_members);
    ASSERT_TRUE(archive);
    std::vector<bb::ZipMember> members;
    for (const auto& name : archive->names()) members.push_back({name, *read::zip_entry(*archive, name)});
    members.push_back({"xl/sharedStrings.xml", R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>)" +
                                                   long_text + "</t></si></sst>"});
    const std::string xlsx = make_zip(members);

    // ods: one cell repeated across rows and columns.
    const std::string ods = ods_package(std::string(R"(<table:table-row table:number-rows-repeated=")") +
                                        std::to_string(kCells / 100) + "\">" + ods_cell(long_text, "100") + "</table:table-row>");

    // Numbers: one entry of the table's string table, a string cell referring to it per cell.
    std::string tile;
    for (uint64_t r = 0; r < kCells / 100; ++r) tile += nb::bfield(5, nb::row_entry(r, std::vector<std::string>(100, nb::string_cell(1))));
    const std::string store = nb::bfield(3, nb::bfield(1, nb::vfield(1, 0) + nb::ref(2, 12))) + nb::ref(4, 13);
    const std::string numbers = nb::package_of({
        {1, 1, nb::ref(1, 2)},
        {2, 2, nb::bfield(1, "Week") + nb::ref(2, 10)},
        {10, 6000, nb::ref(2, 11)},
        {11, 6001, nb::bfield(4, store) + nb::vfield(6, kCells / 100) + nb::vfield(7, 100)},
        {12, 6002, tile},
        {13, 6005, nb::bfield(3, nb::vfield(1, 1) + nb::bfield(3, long_text))},
    });

    for (const auto& [name, bytes] : {std::pair{"week.xls", xls}, std::pair{"week.xlsx", xlsx}, std::pair{"week.ods", ods},
                                      std::pair{"week.numbers", numbers}}) {
        SCOPED_TRACE(name);
        const auto result = read_file(name, bytes);
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        ASSERT_EQ(book->sheets.size(), 1u);
        std::size_t text = 0;
        for (const auto& row : book->sheets[0].rows)
            for (const auto& cell : row) text += cell.text.size();
        EXPECT_GT(text, 0u);
        EXPECT_LE(text, std::max(read::kWorkbookTextLimit, read_numbers::kDocumentTextLimit));
        ASSERT_EQ(book->notes.size(), 1u);
        EXPECT_TRUE(book->notes[0].starts_with("“Week” is larger than Crewlark reads")) << book->notes[0];
    }
}

TEST(HostileInputs, XmlNestedAHundredThousandDeep) {
    std::string doc;
    for (int i = 0; i < 100'000; ++i) doc += "<a>";
    doc += "x";
    for (int i = 0; i < 100'000; ++i) doc += "</a>";

    const auto event = within_bounds<read::xml::Event>([doc] {
        read::xml::Reader reader(doc);
        read::xml::Event e;
        do e = reader.next();
        while (e != read::xml::Event::Eof && e != read::xml::Event::Error);
        return e;
    });
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(*event, read::xml::Event::Error);

    // The same nesting inside a worksheet.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<x>";
    const auto result = read_file("week.xlsx", xlsx_package(worksheet(deep)));
    ASSERT_TRUE(result.has_value());
}


TEST(HostileInputs, FiftyMegabytesOfTextWithoutALineBreak) {
    const auto line_of = [](std::string_view piece) {
        std::string s;
        s.reserve(kLongLine + piece.size());
        while (s.size() < kLongLine) s += piece;
        return s;
    };
    // No delimiter: one cell holding the whole line. Commas: one row of millions of cells.
    for (const auto piece : {"Ana Ruiz Maple St ", "Ana,Maple St,7:00,"}) {
        SCOPED_TRACE(piece);
        const auto result = read_file("week.txt", line_of(piece));
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(std::holds_alternative<read::Workbook>(*result)) << describe(*result);
    }
    const auto pasted = within_bounds<read::Result>([text = line_of("Ana Ruiz Maple St ")] {
        return read::read(model::TextInput{text});
    });
    ASSERT_TRUE(pasted.has_value());
    EXPECT_TRUE(std::holds_alternative<read::Workbook>(*pasted)) << describe(*pasted);
}

TEST(HostileInputs, CompoundFileWhoseSectorChainLoops) {
    const auto image = xls_image();
    const auto sound_cells = xls_cells(image.bytes);
    ASSERT_TRUE(sound_cells.has_value());
    ASSERT_EQ(*sound_cells, 200u);  // the builder makes a readable workbook
    const uint32_t first = image.starts[0];  // the workbook stream's sectors follow one another
    struct Case {
        const char* what;
        std::size_t at;
        uint32_t value;
    };
    const std::size_t directory = 512 + static_cast<std::size_t>(image.directory_sector) * 512;
    const Case cases[] = {
        {"the workbook's chain loops back to its start", bb::fat_entry_offset(image, first + 5), first},
        {"a sector of the workbook's chain points at itself", bb::fat_entry_offset(image, first + 2), first + 2},
        {"the directory's chain loops", bb::fat_entry_offset(image, image.directory_sector), image.directory_sector},
        {"the workbook claims 4 GiB", directory + 128 + 120, 0xFFFFFFF0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = image.bytes;
        bb::set32(bytes, c.at, c.value);
        const auto cells = xls_cells(bytes);
        ASSERT_TRUE(cells.has_value());
        EXPECT_EQ(*cells, 0u);
        const auto result = read_file("week.xls", bytes);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(std::holds_alternative<model::ReadError>(*result)) << describe(*result);
    }
}

TEST(HostileInputs, PasswordProtectedWorkbooks) {
    // An xls whose records after the globals' FILEPASS are ciphertext (RC4, as a password set in
    // the spreadsheet writes it).
    std::string filepass;
    bb::put16(filepass, 1);  // RC4
    bb::put16(filepass, 1);
    bb::put16(filepass, 1);
    filepass += std::string(48, '\x5A');  // salt, verifier and its hash
    const std::string xls = xls_image(bb::rec8(0x002F, filepass)).bytes;
    const auto cells = xls_cells(xls);
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(*cells, 0u);

    // A password-protected xlsx is no ZIP package at all: a compound file holding the encryption
    // description and the encrypted package.
    std::string info;
    bb::put16(info, 4);
    bb::put16(info, 4);
    bb::put32(info, 0x40);
    info += R"(<?xml version="1.0" encoding="UTF-8"?><encryption xmlns="http://schemas.microsoft.com/office/2006/encryption"/>)";
    std::string package;
    bb::put64(package, 20000);
    for (std::size_t i = 0; package.size() < 20008; ++i) package.push_back(static_cast<char>(i * 131 + 7));
    const std::string xlsx = bb::build_cfb({{"EncryptionInfo", info}, {"EncryptedPackage", package}}).bytes;

    for (const auto& [name, bytes] : {std::pair{"week.xls", xls}, std::pair{"week.xlsx", xlsx}}) {
        SCOPED_TRACE(name);
        const auto result = read_file(name, bytes);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, read::Result(model::ReadError::Unreadable)) << describe(*result);
    }
}

// Every input a fuzz target once crashed on, through the reading entry and the whole pipeline.
TEST(HostileInputs, FuzzRegressionsReadAndAnalyze) {
    const std::filesystem::path folder = std::filesystem::path(CREWLARK_FIXTURES_DIR) / "fuzz_regressions";
    std::size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string name = entry.path().filename().string();

        ASSERT_TRUE(read_file(name, bytes).has_value());
        const auto report = within_bounds<model::Report>([input = model::Input(model::FileInput{name, bytes})] {
            return analyze_with(input, settings::Settings{}, model::Answers{}, matching::NoModel{});
        });
        ASSERT_TRUE(report.has_value());
        ++replayed;
    }
    RecordProperty("replayed", static_cast<int>(replayed));
}

// ---- Memory that runs out all the same ----

namespace {

// An assistant that runs out of memory whenever it is asked anything: memory that runs out in the
// middle of a reading or a check.
struct OutOfMemoryAssistant : matching::NoModel {
    matching::Verdict same_person(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        throw std::bad_alloc();
    }
    bool available() const override { throw std::bad_alloc(); }
};

}  // namespace

TEST(HostileInputs, MemoryThatRunsOutMakesTheFileUnreadable) {
    const OutOfMemoryAssistant assistant;
    const settings::Settings settings;
    // Pasted lines that are no table go to the assistant while the schedule is read; two spellings
    // of one name go to it while the names are matched.
    const std::vector<model::Input> inputs = {
        model::TextInput{"Ana works at the Smith job on Monday"},
        model::FileInput{"week.csv", "Name,Mon,Tue\nJon Smith,Oak St,Oak St\nJohn Smith,Elm St,Elm St\n"},
    };
    for (const auto& input : inputs) {
        const auto report = analyze_with(input, settings, {}, assistant);
        EXPECT_EQ(report.error, model::ReadError::Unreadable);
        EXPECT_EQ(report.reading.notes, std::vector<std::string>{"The file is too large to read on this computer."});
    }
    EXPECT_EQ(read_schedule_with(inputs[0], settings, {}, assistant), ReadingResult(model::ReadError::Unreadable));
}

TEST(HostileInputs, OdsSpaceRunsAndCellsPastTheLastColumn) {
    // Space runs write far more than they take: one cell of a great many of them holds no more than
    // a spreadsheet cell can.
    std::string spaces = R"(<table:table-row><table:table-cell office:value-type="string"><text:p>Ana)";
    for (int i = 0; i < 100'000; ++i) spaces += R"(<text:s text:c="9999"/>)";
    spaces += "</text:p></table:table-cell></table:table-row>";
    {
        const auto result = read_file("week.ods", ods_package(spaces));
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        ASSERT_FALSE(book->sheets[0].rows.empty());
        EXPECT_LE(book->sheets[0].rows[0].at(0).text.size(), 32'767u + 3);
    }
    // A row repeated to the last row, its many cells past the last column: the cells that can never
    // be laid out are not passed over once per repeat.
    std::string past = R"(<table:table-row table:number-rows-repeated="1048576">)" + ods_cell("", "16384");
    for (int i = 0; i < 100'000; ++i) past += ods_cell("x");
    past += "</table:table-row>";
    {
        const auto result = read_file("week.ods", ods_package(R"(<table:table-row>)" + ods_cell("Ana") +
                                                                "</table:table-row>" + past));
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        EXPECT_EQ(book->sheets[0].rows.size(), 1u);
    }
    // A million empty rows before a filled one are kept as one row that repeats.
    std::string empty_rows;
    for (int i = 0; i < 1'000'000; ++i) empty_rows += "<table:table-row/>";
    const auto result = read_file("week.ods", ods_package(empty_rows + "<table:table-row>" + ods_cell("Ana") + "</table:table-row>"));
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    ASSERT_EQ(book->sheets[0].rows.size(), 1'000'001u);
    EXPECT_EQ(book->sheets[0].rows.back().at(0).text, "Ana");
}

// A row entry whose table of cell offsets runs to millions of columns without a cell, in a table
// that declares as many columns: only the columns a sheet can have are given room.
TEST(HostileInputs, NumbersRowOfMillionsOfEmptyColumns) {
    const std::size_t offsets = std::min<std::size_t>(kLongLine / 2, 10'000'000);
    const std::string packed = std::string("\0\0", 2) + std::string(2 * (offsets - 1), '\xFF');
    const std::string entry = nb::vfield(1, 0) + nb::bfield(6, nb::number_cell(7)) + nb::bfield(7, packed);
    const std::string store = nb::bfield(3, nb::bfield(1, nb::vfield(1, 0) + nb::ref(2, 12)));
    const std::string model = nb::bfield(4, store) + nb::vfield(6, 1) + nb::vfield(7, offsets);
    const auto result = within_bounds<read::Result>([package = nb::package_of({{1, 1, nb::ref(1, 2)},
                                                                                {2, 2, nb::bfield(1, "Week") + nb::ref(2, 10)},
                                                                                {10, 6000, nb::ref(2, 11)},
                                                                                {11, 6001, model},
                                                                                {12, 6002, nb::bfield(5, entry)}})] {
        return read::read(model::FileInput{"week.numbers", package});
    });
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    ASSERT_EQ(book->sheets.at(0).rows.size(), 1u);
    EXPECT_EQ(book->sheets[0].rows[0].at(0).text, "7");
}

namespace {

// An xlsx package whose workbook lists `sheets` (already written <sheet> elements; rId1 names the one
// worksheet part), with that worksheet and a shared-strings part.
std::string xlsx_with_strings(const std::string& sheets, const std::string& sheet_xml, const std::string& strings) {
    const std::string workbook =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" + sheets +
        "</sheets></workbook>";
    const std::string rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
        R"(Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" )"
        R"(Target="sharedStrings.xml"/></Relationships>)";
    return make_zip({{"xl/workbook.xml", workbook},
                     {"xl/_rels/workbook.xml.rels", rels},
                     {"xl/worksheets/sheet1.xml", sheet_xml},
                     {"xl/sharedStrings.xml", strings}});
}

const std::string kWeekSheet = R"(<sheet name="Week" sheetId="1" r:id="rId1"/>)";

std::string string_cells(int count) {
    std::string row = R"(<row r="1">)";
    for (int i = 0; i < count; ++i) row += R"(<c r=")" + std::string(1, static_cast<char>('A' + i)) + R"(1" t="s"><v>)" + std::to_string(i) + "</v></c>";
    return worksheet(row + "</row>");
}

std::vector<std::string> first_row(const read::Workbook& book) {
    std::vector<std::string> out;
    for (const auto& cell : book.sheets.at(0).rows.at(0)) out.push_back(cell.text);
    return out;
}

}  // namespace

// One byte that is not UTF-8, in a shared string, a cell, a sheet name or after the string table,
// costs that character only, with one note; the rest of the file reads.
TEST(HostileInputs, XlsxBytesThatAreNotUtf8) {
    const std::string sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Ana</t></si><si><t>Jos)";
    const std::string note = "Some characters in the file couldn't be read and show as \uFFFD.";
    struct Case {
        const char* what;
        std::string package;
        std::vector<std::string> row;
    };
    const std::vector<Case> cases = {
        {"a shared string", xlsx_with_strings(kWeekSheet, string_cells(2), sst + "\xE9</t></si></sst>"), {"Ana", "Jos\uFFFD"}},
        {"after the table", xlsx_with_strings(kWeekSheet, string_cells(2), sst + "e</t></si></sst>\xE9"), {"Ana", "Jose"}},
        {"a cell", xlsx_with_strings(kWeekSheet, worksheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Ren)" "\xE9" R"(</t></is></c></row>)"), sst + "e</t></si></sst>"),
         {"Ren\uFFFD"}},
        {"a sheet name", xlsx_with_strings(R"(<sheet name="Sem)" "\xE9" R"(" sheetId="1" r:id="rId1"/>)", string_cells(1), sst + "e</t></si></sst>"), {"Ana"}},
    };
    for (const auto& c : cases) {
        const auto result = read_file("week.xlsx", c.package);
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << c.what << ": " << (result ? describe(*result) : "no answer");
        EXPECT_EQ(first_row(*book), c.row) << c.what;
        EXPECT_EQ(book->notes, std::vector<std::string>{note}) << c.what;
    }
}

// A string table damaged halfway keeps the strings before the damage, and the cells that name a later
// one are counted in a note instead of vanishing without a word.
TEST(HostileInputs, XlsxStringTableDamagedHalfway) {
    const std::string sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Ana</t></si>)"
                            R"(<si><t>Ben</t></si><<si><t>Cy</t></si></sst>)";
    const auto result = read_file("week.xlsx", xlsx_with_strings(kWeekSheet, string_cells(5), sst));
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    EXPECT_EQ(first_row(*book), (std::vector<std::string>{"Ana", "Ben"}));
    EXPECT_EQ(book->notes, std::vector<std::string>{"“Week”: the text of 3 cells is missing from the damaged file; they are left empty."});
}

// A great many sheet entries that name no part: a note is given once for each name, and only the
// first few names are given at all.
TEST(HostileInputs, XlsxSheetEntriesThatNameNoPart) {
    const std::string sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Ana</t></si></sst>)";
    std::string same, distinct;
    for (int i = 0; i < 100'000; ++i) {
        same += R"(<sheet name="Lost" sheetId="2" r:id="rId9"/>)";
        distinct += R"(<sheet name="Lost)" + std::to_string(i) + R"(" sheetId="2" r:id="rId9"/>)";
    }
    const auto once = read_file("week.xlsx", xlsx_with_strings(kWeekSheet + same, string_cells(1), sst));
    const auto* book = workbook_of(once);
    ASSERT_NE(book, nullptr) << (once ? describe(*once) : "no answer");
    EXPECT_EQ(book->notes, std::vector<std::string>{"Sheet “Lost” couldn't be read and was skipped."});

    const auto counted = read_file("week.xlsx", xlsx_with_strings(kWeekSheet + distinct, string_cells(1), sst));
    book = workbook_of(counted);
    ASSERT_NE(book, nullptr) << (counted ? describe(*counted) : "no answer");
    ASSERT_EQ(book->notes.size(), 1001u);
    EXPECT_EQ(book->notes[0], "Sheet “Lost0” couldn't be read and was skipped.");
    EXPECT_EQ(book->notes[1000], "99000 more sheets couldn't be read and were skipped.");
}

// Delimiters alone make an empty cell each: a line of commas keeps the columns a sheet can have, and
// lines of commas stop at the cells a workbook lays out, each with a note.
TEST(HostileInputs, TextOfCommasAlone) {
    const std::string wide = "Ana" + std::string(1'000'000, ',');
    std::string rows;
    while (rows.size() < 8'000'000) rows += "Ana,,,,,,,,,\n";
    struct Case {
        std::string bytes;
        std::string note;
    };
    const std::vector<Case> cases = {
        {wide, "“week” is wider than Crewlark reads; only its first 16384 columns were read."},
        {rows, "“week” is larger than Crewlark reads; only its first 400000 rows were read."},
    };
    for (const auto& c : cases) {
        const auto result = read_file("week.csv", c.bytes);
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        EXPECT_NE(std::find(book->notes.begin(), book->notes.end(), c.note), book->notes.end()) << describe(*result);
    }
}

// A few bytes of markup make an empty table cell: a document of millions of them answers at once, past
// the cells a document may hold as unreadable rather than as gigabytes of empty cells, and vertically
// merged ones as well, whose ranges are followed only as far as the row that can still extend them.
TEST(HostileInputs, DocxTableOfMillionsOfEmptyCells) {
    struct Case {
        const char* what;
        std::string cell;
        const char* answer;
    };
    const std::vector<Case> cases = {
        {"self-closing cells, which make no cell", "<w:tc/>", "EmptyFile"},
        {"empty cells", "<w:tc><w:p/></w:tc>", "Unreadable"},
        {"vertically merged cells", "<w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>", "Unreadable"},
    };
    for (const auto& c : cases) {
        std::string row = "<w:tr>";
        for (int col = 0; col < 50; ++col) row += c.cell;
        row += "</w:tr>";
        std::string document =
            R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:tbl>)";
        document.reserve(document.size() + row.size() * 41'000 + 32);
        for (int r = 0; r < 41'000; ++r) document += row;
        document += "</w:tbl></w:body></w:document>";
        const auto result = read_file("week.docx", make_zip({{"word/document.xml", std::move(document)}}));
        ASSERT_TRUE(result.has_value()) << c.what;
        EXPECT_EQ(describe(*result), c.answer) << c.what;
    }
}

namespace {

// A raw Snappy block of `size` bytes of one letter: the letter, then copies of the 64 bytes before.
std::string letter_run_block(std::size_t size) {
    std::string block = nb::varint(size) + std::string("\x00" "a", 2);
    for (std::size_t left = size - 1; left > 0;) {
        const std::size_t length = std::min<std::size_t>(left, 64);
        block += static_cast<char>((length - 1) << 2 | 2);  // a copy with a two-byte offset
        block += std::string("\x01\x00", 2);
        left -= length;
    }
    return block;
}

// An IWA member of a few megabytes holding one record whose object is `size` bytes of one letter.
std::string large_object_member(uint64_t id, std::size_t size) {
    const std::string header = nb::vfield(1, id) + nb::bfield(2, nb::vfield(1, 9999) + nb::vfield(3, size));
    std::string member = nb::chunk(nb::compress(nb::varint(header.size()) + header));
    for (std::size_t left = size; left > 0;) {
        const std::size_t piece = std::min<std::size_t>(left, 8u << 20);
        member += nb::chunk(letter_run_block(piece));
        left -= piece;
    }
    return member;
}

}  // namespace

// Objects of a quarter of a gibibyte each, in members of a few megabytes: each object stays where it
// was decompressed, never copied, and a document whose objects pass what one document may hold is
// unreadable before they fill memory.
TEST(HostileInputs, NumbersObjectsOfAQuarterGibibyte) {
    const std::string table = nb::iwa(nb::stream_of(nb::document_objects({{"Week", {{"Table 1", {{"Ana", "Oak St"}}}}}})));
    std::vector<crewlark::testing::ZipMember> members{{"Index/Document.iwa", table}};
    for (uint64_t i = 0; i < 4; ++i)
        members.push_back({"Index/Large" + std::to_string(i) + ".iwa", large_object_member(900 + i, 250u << 20)});
    const auto read_members = [](std::vector<crewlark::testing::ZipMember> some) {
        return within_bounds<read::Result>([package = make_zip(some)] {
            return read::read(model::FileInput{"week.numbers", package});
        });
    };

    const auto two = read_members({members.begin(), members.begin() + 3});
    const auto* book = workbook_of(two);
    ASSERT_NE(book, nullptr) << (two ? describe(*two) : "no answer");
    EXPECT_EQ(first_row(*book), (std::vector<std::string>{"Ana", "Oak St"}));

    const auto four = read_members(members);
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(describe(*four), "Unreadable");
}

// One byte that is not UTF-8 in a document costs that character only, with one note.
TEST(HostileInputs, DocxBytesThatAreNotUtf8) {
    const std::string document =
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:tbl><w:tr>)"
        R"(<w:tc><w:p><w:r><w:t>Jos)" "\xE9" R"(</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Oak St</w:t></w:r></w:p></w:tc>)"
        R"(</w:tr></w:tbl></w:body></w:document>)";
    const auto result = read_file("week.docx", make_zip({{"word/document.xml", document}}));
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    EXPECT_EQ(first_row(*book), (std::vector<std::string>{"Jos\uFFFD", "Oak St"}));
    EXPECT_EQ(book->notes, std::vector<std::string>{"Some characters in the file couldn't be read and show as \uFFFD."});
}

// ---- Packages that expand far ----

namespace {

// Deflated bytes built in pieces without deflating all they expand to: each piece is flushed whole,
// so its compressed form can be repeated.
struct PackedData {
    std::string packed;
    uint32_t crc = 0;
    uint64_t size = 0;
};

std::string deflate_piece(z_stream& z, std::string_view data, int flush) {
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, flush);
    out.resize(out.size() - z.avail_out);
    return out;
}

// `head`, then `filler` `repeats` times, then `tail`.
PackedData expanding(std::string_view head, std::string_view filler, std::size_t repeats, std::string_view tail) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    PackedData out;
    out.packed = deflate_piece(z, head, Z_FULL_FLUSH);
    const std::string filler_packed = deflate_piece(z, filler, Z_FULL_FLUSH);
    for (std::size_t i = 0; i < repeats; ++i) out.packed += filler_packed;
    out.packed += deflate_piece(z, tail, Z_FINISH);
    deflateEnd(&z);
    const auto crc_of = [](std::string_view s) {
        return crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size()));
    };
    uLong crc = crc_of(head);
    for (std::size_t i = 0; i < repeats; ++i) crc = crc32_combine(crc, crc_of(filler), static_cast<z_off_t>(filler.size()));
    out.crc = static_cast<uint32_t>(crc32_combine(crc, crc_of(tail), static_cast<z_off_t>(tail.size())));
    out.size = head.size() + filler.size() * repeats + tail.size();
    return out;
}

// An archive whose directory lists `entries`: a name and the index of its deflated data in `data`.
// Several entries may name one data, as a hostile archive's directory can.
std::string archive_of(const std::vector<std::pair<std::string, std::size_t>>& entries, const std::vector<PackedData>& data) {
    std::string out, directory;
    std::vector<uint32_t> offsets(data.size(), UINT32_MAX);
    for (const auto& [name, index] : entries) {
        const PackedData& d = data[index];
        const EntryFields fields{8, d.crc, static_cast<uint32_t>(d.packed.size()),
                                                    static_cast<uint32_t>(d.size), static_cast<uint32_t>(name.size())};
        if (offsets[index] == UINT32_MAX) {
            offsets[index] = static_cast<uint32_t>(out.size());
            put32(out, kLocalHeaderSignature);
            put_entry_fields(out, fields);
            out += name + d.packed;
        }
        put_directory_entry(directory, fields, offsets[index], name);
    }
    put_directory_and_end(out, directory, entries.size());
    return out;
}

// An xlsx whose workbook lists `sheets` sheets S0, S1, ..., sheet i in part xl/worksheets/s<i>.xml,
// whose bytes are data[part_data(i)].
std::string xlsx_of_parts(std::size_t sheets, const std::vector<PackedData>& data,
                          const std::function<std::size_t(std::size_t)>& part_data) {
    std::string workbook =
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
    std::string rels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (std::size_t i = 0; i < sheets; ++i) {
        const std::string n = std::to_string(i);
        workbook += "<sheet name=\"S" + n + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/s" + n + ".xml\"/>";
    }
    workbook += "</sheets></workbook>";
    rels += "</Relationships>";
    std::vector<PackedData> all = {expanding(workbook, "", 0, ""), expanding(rels, "", 0, "")};
    std::vector<std::pair<std::string, std::size_t>> entries = {{"xl/workbook.xml", 0}, {"xl/_rels/workbook.xml.rels", 1}};
    for (const auto& d : data) all.push_back(d);
    for (std::size_t i = 0; i < sheets; ++i) entries.push_back({"xl/worksheets/s" + std::to_string(i) + ".xml", 2 + part_data(i)});
    return archive_of(entries, all);
}

// 100 rows of a name, then white space between the rows that expands past what a package may give.
PackedData rows_then_far_too_much_space(std::string_view head, std::string_view tail) {
    std::string rows;
    for (int r = 1; r <= 100; ++r) rows += R"(<row r=")" + std::to_string(r) + R"("><c t="inlineStr"><is><t>Ana</t></is></c></row>)";
    constexpr std::size_t kMiB = 1 << 20;
    return expanding(std::string(head) + rows, std::string(kMiB, ' '), read::kZipPackageLimit / kMiB + 8, tail);
}

}  // namespace

// Sheets whose parts expand past all a package may give, as one compressed stream that 300 directory
// entries name or as 12 copies of it: the package's budget ends the reading once, and a sheet that is
// only large gives its first rows with a note, never "Unreadable".
TEST(HostileInputs, SheetPartsThatExpandPastThePackagesBudget) {
    const PackedData sheet = rows_then_far_too_much_space(
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)",
        "</sheetData></worksheet>");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"one stream named 300 times", xlsx_of_parts(300, {sheet}, [](std::size_t) { return std::size_t{0}; })},
        {"12 copies", xlsx_of_parts(12, std::vector<PackedData>(12, sheet), [](std::size_t i) { return i; })},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        const auto result = read_file("week.xlsx", bytes);
        const auto* book = workbook_of(result);
        ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
        // The last row read may be cut: only whole rows before it are kept.
        ASSERT_FALSE(book->sheets.empty());
        EXPECT_EQ(book->sheets[0].rows.size(), 99u);
        EXPECT_EQ(book->sheets[0].rows.back().at(0).text, "Ana");
        ASSERT_FALSE(book->notes.empty());
        EXPECT_EQ(book->notes[0], "“S0” is larger than Crewlark reads; only its first 99 rows were read.");
        // Every later sheet gets nothing: the package has given all it may.
        for (std::size_t i = 1; i < book->sheets.size(); ++i) EXPECT_TRUE(book->sheets[i].rows.empty()) << i;
    }
}

TEST(HostileInputs, OdsContentThatExpandsPastThePackagesBudget) {
    std::string head =
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)"
        R"(<table:table table:name="Week">)";
    for (int r = 0; r < 100; ++r) head += "<table:table-row>" + ods_cell("Ana") + "</table:table-row>";
    constexpr std::size_t kMiB = 1 << 20;
    const PackedData content = expanding(head, std::string(kMiB, ' '), read::kZipPackageLimit / kMiB + 8,
                                         "</table:table></office:spreadsheet></office:body></office:document-content>");
    const PackedData mimetype = expanding("application/vnd.oasis.opendocument.spreadsheet", "", 0, "");
    const auto result = read_file("week.ods", archive_of({{"mimetype", 0}, {"content.xml", 1}}, {mimetype, content}));
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    ASSERT_EQ(book->sheets.size(), 1u);
    EXPECT_EQ(book->sheets[0].rows.size(), 99u);
    EXPECT_EQ(book->notes, (std::vector<std::string>{"“Week” is larger than Crewlark reads; only its first 99 rows were read."}));
}

// A workbook of a great many tiny sheets: each part is found by its name through an index, not by a
// search of every member's name.
TEST(HostileInputs, AHundredThousandTinySheets) {
    constexpr std::size_t kSheets = kTinySheets;
    const PackedData tiny = expanding(
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1"><v>7</v></c></row></sheetData></worksheet>)",
        "", 0, "");
    const auto result = read_file("week.xlsx", xlsx_of_parts(kSheets, std::vector<PackedData>(kSheets, tiny),
                                                             [](std::size_t i) { return i; }));
    const auto* book = workbook_of(result);
    ASSERT_NE(book, nullptr) << (result ? describe(*result) : "no answer");
    ASSERT_EQ(book->sheets.size(), kSheets);
    EXPECT_EQ(book->sheets.back().name, "S" + std::to_string(kSheets - 1));
    EXPECT_EQ(book->sheets.back().rows.at(0).at(0).text, "7");
    EXPECT_TRUE(book->notes.empty());
}
