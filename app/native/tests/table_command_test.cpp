// paste, table and set_table.

#include <sys/mman.h>

#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

std::string paste_args(const std::string& text) { return nlohmann::json{{"text", text}}.dump(); }

// Beyond ASCII blanks, the list holds the no-break space, the ideographic space and the Unicode
// line and paragraph separators, so testing for ASCII white space alone would let some of them
// through.
TEST(command_paste, refuses_nothing_but_white_space) {
    FakeShell shell;
    const auto state = fresh_state();
    for (const std::string blank : {"", " \t\r\n\n", "\u00A0\u3000\u00A0", "\u2028 \u2029"}) {
        const auto answer = call(*state, shell, "paste", paste_args(blank));
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.text, "There was nothing to paste.");
    }
    // A refused paste must leave no trace: no note line, no session, and a generation still at 0.
    EXPECT_TRUE(state->note_lines().empty());
    EXPECT_FALSE(state->session.lock()->has_value());
    EXPECT_EQ(state->generation.load(), 0u);
}

TEST(command_paste, counts_lines_as_received) {
    // A line break ends a line and does not open another, so three CRLF rows count 3, not 4. An
    // empty line in the middle does count: `a\n\nb` is 3.
    EXPECT_EQ(commands::count_lines("a\tb\r\nc\td\r\ne\tf\r\n"), 3u);
    EXPECT_EQ(commands::count_lines("a\n\nb"), 3u);
    EXPECT_EQ(commands::count_lines("one line"), 1u);
    EXPECT_EQ(commands::count_lines("a\n"), 1u);
}

TEST(command_paste, starts_a_new_session_with_the_text_whole) {
    FakeShell shell;
    const auto state = fresh_state();
    // The example gets a day off and a sheet choice first, so that the paste has settings and
    // answers to discard.
    call(*state, shell, "example", R"({"todayIso":"2027-03-04"})");
    call(*state, shell, "toggle_day_off", R"({"date":"2027-03-05"})");
    call(*state, shell, "set_sheet", R"({"sheet":"x"})");
    const std::string text = read_bytes(sample("week.csv"));
    // The leading space shows that the text is stored untrimmed; the source below must equal it
    // byte for byte.
    const auto report = ok_json(call(*state, shell, "paste", paste_args(" " + text)));
    EXPECT_EQ(report["name"], "Pasted schedule");
    const auto session = state->session.lock()->value();
    EXPECT_EQ(session.source, session::Source(session::source::Paste{" " + text}));
    EXPECT_TRUE(session.answers.items.empty());
    EXPECT_TRUE(session.settings.days_off.empty());
    // The paste sends no date, so today must still be the one given to the example, although the
    // days off are gone.
    EXPECT_EQ(session.settings.today, *calendar::make(2027, 3, 4));
    const auto lines = state->note_lines();
    // The order of the notes counts: the paste comes second to last, the rules last.
    EXPECT_TRUE(lines[lines.size() - 2].ends_with(fmt::format("] pasted {} lines", commands::count_lines(text))));
    EXPECT_NE(lines.back().find("] rules: "), std::string::npos);
}

TEST(command_paste, refuses_more_text_than_the_readers_take_before_copying_it) {
    FakeShell shell;
    const auto state = fresh_state();
    // Refused from the size of its JSON alone, before it is decoded or copied: the pages of this
    // text are never touched, so it costs no memory.
    const std::size_t size = 2 * commands::kTextLimit + 1;
    // An anonymous mapping reads as zero bytes, which are not JSON, so the expected answer has to
    // come from the length and not from decoding.
    void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    for (const char* name : {"paste", "set_table"}) {
        bool answered = false;
        // The callback writes to a local of this loop and the view points into the mapping, so an
        // answer given later would use both after their end.
        ASSERT_TRUE(commands::handle(*state, shell, name, std::string_view(static_cast<const char*>(pages), size),
                                     [&](app::Answer a) {
                                         answered = true;
                                         EXPECT_FALSE(a.ok);
                                         // `name` is a char pointer; the std::string makes this
                                         // compare the characters, not the addresses.
                                         EXPECT_EQ(a.text, name == std::string("paste") ? commands::kPasteTooLarge
                                                                                         : commands::kTableTooLarge);
                                     }));
        EXPECT_TRUE(answered);  // inline, without a task taking a copy
    }
    ::munmap(pages, size);
    EXPECT_FALSE(state->session.lock()->has_value());
}

TEST(command_table, answers_the_grid_or_why_not) {
    FakeShell shell;
    const auto state = fresh_state();
    const std::string why =
        "This schedule is too big to edit here (over 400 rows or 60 columns). Edit it in your spreadsheet and open it "
        "again.";
    // Without a session there is no grid: rows is null, with the same sentence that a too big
    // schedule gets below.
    EXPECT_EQ(ok_json(call(*state, shell, "table")), (nlohmann::json{{"rows", nullptr}, {"why", why}}));

    TempDir dir;
    // A failed ASSERT leaves only this lambda, not the test. Each call queues its own dialog
    // answer for the open_file that follows.
    const auto open = [&](const std::string& csv) {
        shell.open_answers.push_back(dir.write("t.csv", csv));
        ASSERT_TRUE(call(*state, shell, "open_file").ok);
    };
    open("a,b\nc\n");
    // The short second row is filled up with an empty cell to the width of the first.
    EXPECT_EQ(call(*state, shell, "table").text, R"({"rows":[["a","b"],["c",""]],"why":null})");

    std::string rows400;
    const auto row_of = [](int cells) {
        std::string row = "x";
        for (int i = 1; i < cells; ++i) row += ",x";
        return row + "\n";
    };
    // Only the first row is 60 wide; the others hold one cell, so 60 cells in row 399 prove the
    // padding.
    for (int i = 0; i < 400; ++i) rows400 += i == 0 ? row_of(60) : "x\n";
    open(rows400);
    const auto grid = ok_json(call(*state, shell, "table"));
    ASSERT_EQ(grid["rows"].size(), 400u);
    EXPECT_EQ(grid["rows"][399].size(), 60u);

    // Each limit is passed by one on its own: 401 rows of at most 60 cells, then a single row of
    // 61.
    open(rows400 + "x\n");
    EXPECT_EQ(ok_json(call(*state, shell, "table"))["why"], why);
    open(row_of(61));
    EXPECT_EQ(ok_json(call(*state, shell, "table"))["why"], why);
}

TEST(command_set_table, replaces_the_source_by_the_edited_table) {
    FakeShell shell;
    const auto state = fresh_state();
    const std::string rows = R"({"rows":[["Name","Date","Job"],["Ana","2025-03-10","Oak St"]]})";
    EXPECT_EQ(ok_json(call(*state, shell, "set_table", rows))["generation"], 1);
    EXPECT_FALSE(state->session.lock()->has_value());

    TempDir dir;
    shell.open_answers.push_back(dir.write("week.xlsx", read_bytes(sample("week.csv"))));
    call(*state, shell, "open_file");
    call(*state, shell, "set_sheet", R"({"sheet":"week"})");
    const auto report = ok_json(call(*state, shell, "set_table", rows));
    EXPECT_EQ(report["name"], "week.xlsx (edited)");
    const auto session = state->session.lock()->value();
    // The edited rows are kept as tab-separated text, with a line break after the last row too.
    EXPECT_EQ(session.source, session::Source(session::source::Table{"week.xlsx (edited)",
                                                                     "Name\tDate\tJob\nAna\t2025-03-10\tOak St\n"}));
    // Unlike a paste, an edited table keeps the answers: the sheet choice made before is still
    // there.
    EXPECT_EQ(session.answers.items.size(), 1u);

    call(*state, shell, "paste", paste_args("a\tb\n"));
    EXPECT_EQ(ok_json(call(*state, shell, "set_table", rows))["name"], "Pasted schedule (edited)");
}

}  // namespace
}  // namespace crewlark
