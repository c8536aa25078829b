// The command handler: the table of names, the four inline commands, and argument decoding with
// its error texts.

#include "crewlark/app/model.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Names are matched exactly: a capital letter, a trailing space or an empty name is not
// recognised. The handler's return value says whether the name is known, while the answer itself
// comes through the callback, so an unknown name must give false and leave the callback uncalled.
TEST(command_dispatch, knows_exactly_the_twenty_two_names) {
    FakeShell shell;
    const auto state = fresh_state();
    for (const char* name : {"Answer", "answer ", "", "quit", "open"}) {
        bool called = false;
        EXPECT_FALSE(commands::handle(*state, shell, name, "{}", [&](app::Answer) { called = true; })) << name;
        EXPECT_FALSE(called);
    }
    // One argument object carries keys for many different commands, and a command ignores the keys
    // it has no use for. The answers are not looked at here, so a refusal serves as well as a
    // success.
    for (const auto name : commands::kCommandNames) {
        // Every name is recognised and answered exactly once (dialogs cancel, todays are fixed).
        const std::string args = R"({"todayIso":"2026-10-10","subject":"s","option":"Yes","index":0,)"
                                 R"("header":"h","role":"Job","layout":"l","sheet":"s",)"
                                 R"("days":[true,true,true,true,true,true,true],"date":"2026-10-10",)"
                                 R"("rows":[["a"]],"text":"a\tb","message":"m",)"
                                 R"("rendered":{"flags":0,"questions":0,"people":0},"drop":1})";
        call(*state, shell, name, args);
    }
}

TEST(command_app_mode, answers_the_mode_and_keeps_the_first_page_ready) {
    FakeShell shell;
    const auto plain = fresh_state();
    EXPECT_EQ(call(*plain, shell, "app_mode").text, R"({"selfTest":false,"uiTest":false,"version":"0.1.0"})");

    // The second argument sets the start time two seconds back, which gives page_ready a known
    // lower bound without the test having to wait.
    const auto testing = fresh_state(selftest::SelfTest{}, commands::Clock::now() - std::chrono::seconds(2));
    EXPECT_EQ(call(*testing, shell, "app_mode").text, R"({"selfTest":true,"uiTest":false,"version":"0.1.0"})");
    const auto first = testing->selftest->page_ready.get();
    ASSERT_TRUE(first);
    // A lower bound and no exact value, because some time passes between building the state and
    // the first app_mode call.
    EXPECT_GE(*first, 2000u);
    // Long enough for a second reading in milliseconds to differ. If the next app_mode overwrote
    // the first, 2003 might become 2008 and the comparison below would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    call(*testing, shell, "app_mode");
    EXPECT_EQ(testing->selftest->page_ready.get(), first);
}

TEST(command_about, answers_the_fixed_object) {
    // The model status is set and read through free functions, not through the AppState, so a
    // change made here could outlast this test's state. Declared first, this object is destroyed
    // last.
    const KeepModelStatus kept;
    FakeShell shell;
    const auto state = fresh_state();
    // A ready model named x is put in place to show that the answer does not depend on it: the
    // expected text still has an empty model_name and the variant off.
    model::set(model::ModelStatus{model::ModelState::Ready, "x", std::nullopt, std::nullopt});
    const auto text = call(*state, shell, "about").text;
    // Just the two ends of the answer are compared, so further components can be listed between
    // them without breaking the test. The last piece uses the delimiter x because its text
    // contains a closing bracket followed by a quote, which would end a plain raw string early.
    EXPECT_TRUE(text.starts_with(
            R"({"version":"0.1.0","variant":"off","model_name":"","model_license":"","model_status":"Names and )"
            R"(sites I'm unsure of come to you as quick Yes or No questions. Sure matches show as a chip you can )"
            R"x(undo.","built_with_llama":false,"components":[{"name":"ICU","license":"Unicode License (ICU)"},)x"))
            << text;
    // The test program has no licence texts beside it; the window program has (window tests).
    EXPECT_TRUE(text.ends_with(R"("licenses_folder":null})")) << text;
}

TEST(command_page_error, notes_the_message_and_reaches_the_self_test) {
    FakeShell shell;
    const auto plain = fresh_state();
    // An empty message is still a message: it is noted with nothing after the colon. A missing
    // one, below, is refused before anything is noted, so the count stays at 1.
    EXPECT_EQ(call(*plain, shell, "page_error", R"({"message":""})").text, "null");
    ASSERT_EQ(plain->note_lines().size(), 1u);
    // Compared from the closing bracket on, which leaves out whatever the note carries before it.
    EXPECT_TRUE(plain->note_lines()[0].ends_with("] page error: "));
    EXPECT_FALSE(call(*plain, shell, "page_error", "{}").ok);
    EXPECT_EQ(plain->note_lines().size(), 1u);

    selftest::SelfTest settings;
    std::vector<std::string> reached;
    // The hook holds reached by reference, so reached has to outlive the state that owns the hook.
    // The hook must also be set before settings is moved from.
    settings.hooks.page_error = [&](commands::AppState&, app::Shell&, const std::string& m) { reached.push_back(m); };
    const auto testing = fresh_state(std::move(settings));
    EXPECT_EQ(call(*testing, shell, "page_error", R"({"message":"boom"})").text, "null");
    EXPECT_EQ(reached, std::vector<std::string>{"boom"});
}

TEST(command_self_test_done, decodes_rendered_and_starts_the_check_only_in_self_test_mode) {
    const KeepModelStatus kept;
    FakeShell shell;
    const auto plain = fresh_state();
    EXPECT_EQ(call(*plain, shell, "self_test_done", R"({"rendered":[3,2,7]})").text, "null");
    // Outside self-test mode well-formed arguments still get the answer null, but the status stays
    // as it was. The check relies on the status being Loading when the test begins.
    EXPECT_EQ(model::status().state, model::ModelState::Loading);

    selftest::SelfTest settings;
    std::vector<selftest::Rendered> reached;
    settings.hooks.done = [&](commands::AppState&, app::Shell&, selftest::Rendered r) { reached.push_back(r); };
    const auto testing = fresh_state(std::move(settings));
    EXPECT_EQ(call(*testing, shell, "self_test_done", R"({"rendered":[3,2,7]})").text, "null");
    // As an array, rendered is read by position: flags, questions, people. As an object it is read
    // by name, so people 1, flags 0 and questions 4 arrive as {0, 4, 1} whatever their order, and
    // the unknown key x is ignored.
    EXPECT_EQ(call(*testing, shell, "self_test_done", R"({"rendered":{"people":1,"flags":0,"questions":4,"x":1}})").text,
              "null");
    EXPECT_EQ(reached, (std::vector<selftest::Rendered>{{3, 2, 7}, {0, 4, 1}}));
    // The hook above does nothing but record, so this change of status comes from outside it.
    EXPECT_EQ(model::status(), model::no_model_status());
}

// Each bad argument and the exact text it is refused with.
TEST(command_arguments, are_refused_with_exact_texts_in_table_order) {
    FakeShell shell;
    const auto state = fresh_state();
    // The example gives the state a session. Without one, value() on the session below would
    // throw, and there would be nothing to show that refused commands leave alone.
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    // With several bad arguments the first in the command's own order is reported. For answer, an
    // option of 3 without a subject is refused for the subject; once the subject is there, the
    // same 3 is refused for the option.
    struct Case {
        const char* name;
        // The text null counts as an object without keys, so start reports its missing todayIso
        // and no type error.
        const char* args;
        // A number of the right kind but out of range is an invalid value, as -1 is; 1.5 and "0"
        // are an invalid type. A key missing from the arguments is a "missing required key", one
        // missing inside rendered a "missing field".
        const char* error;
    } cases[] = {
        {"toggle_day_off", "{}",
         "invalid args `date` for command `toggle_day_off`: command toggle_day_off missing required key date"},
        {"start", "null", "invalid args `todayIso` for command `start`: command start missing required key todayIso"},
        {"undo_chip", R"({"index":0})",
         "invalid args `subject` for command `undo_chip`: command undo_chip missing required key subject"},
        {"undo_chip", R"({"subject":"s","generation":-1})",
         "invalid args `generation` for command `undo_chip`: invalid value: integer `-1`, expected a non-negative "
         "integer"},
        {"undo_chip", R"({"subject":"s","generation":1.5})",
         "invalid args `generation` for command `undo_chip`: invalid type: floating point `1.5`, expected a "
         "non-negative integer"},
        {"undo_chip", R"({"subject":"s","generation":"0"})",
         "invalid args `generation` for command `undo_chip`: invalid type: string \"0\", expected a non-negative "
         "integer"},
        {"set_table", R"({"rows":[["a"]],"generation":null})",
         "invalid args `generation` for command `set_table`: invalid type: null, expected a non-negative integer"},
        {"answer", R"({"option":3})",
         "invalid args `subject` for command `answer`: command answer missing required key subject"},
        {"answer", R"({"subject":"s","option":3})",
         "invalid args `option` for command `answer`: invalid type: integer `3`, expected a string"},
        {"set_role", R"({"role":"Job","header":null})",
         "invalid args `header` for command `set_role`: invalid type: null, expected a string"},
        {"set_workdays", R"({"days":[true,true,true,true,true,true]})",
         "invalid args `days` for command `set_workdays`: invalid length 6, expected an array of seven booleans"},
        {"set_workdays", R"({"days":[true,true,true,true,true,true,true,false]})",
         "invalid args `days` for command `set_workdays`: invalid length 8, expected an array of seven booleans"},
        {"set_workdays", R"({"days":[true,true,"x",true,true,true,true]})",
         "invalid args `days` for command `set_workdays`: invalid type: string \"x\", expected a boolean"},
        {"set_workdays", R"({"days":{"mon":true}})",
         "invalid args `days` for command `set_workdays`: invalid type: map, expected an array of seven booleans"},
        {"set_table", R"({"rows":[["a",1]]})",
         "invalid args `rows` for command `set_table`: invalid type: integer `1`, expected a string"},
        {"set_table", R"({"rows":["a"]})",
         "invalid args `rows` for command `set_table`: invalid type: string \"a\", expected an array of strings"},
        {"set_table", R"({"rows":true})",
         "invalid args `rows` for command `set_table`: invalid type: boolean `true`, expected an array of arrays of "
         "strings"},
        {"paste", R"({"text":["a"]})", "invalid args `text` for command `paste`: invalid type: sequence, expected a string"},
        {"save_diagnostics", R"({"text":{}})",
         "invalid args `text` for command `save_diagnostics`: invalid type: map, expected a string"},
        {"self_test_done", R"({"rendered":{"flags":1,"questions":2}})",
         "invalid args `rendered` for command `self_test_done`: missing field `people`"},
        {"self_test_done", R"({"rendered":{}})",
         "invalid args `rendered` for command `self_test_done`: missing field `flags`"},
        {"self_test_done", R"({"rendered":[1,2]})",
         "invalid args `rendered` for command `self_test_done`: invalid length 2, expected struct Rendered with 3 "
         "elements"},
        {"self_test_done", R"({"rendered":[1,2,3,4]})",
         "invalid args `rendered` for command `self_test_done`: invalid length 4, expected struct Rendered with 3 "
         "elements"},
        {"self_test_done", R"({"rendered":"all"})",
         "invalid args `rendered` for command `self_test_done`: invalid type: string \"all\", expected struct Rendered"},
        {"self_test_done", R"({"rendered":[1,-2,3]})",
         "invalid args `rendered` for command `self_test_done`: invalid value: integer `-2`, expected a non-negative "
         "integer"},
    };
    // A copy, taken after the example has opened. The lock is a temporary that ends with this
    // statement, so it is not held while the commands below run.
    const auto before = state->session.lock()->value();
    const uint64_t generation = state->generation.load();
    for (const auto& c : cases) {
        const auto answer = call(*state, shell, c.name, c.args);
        EXPECT_FALSE(answer.ok) << c.name << " " << c.args;
        EXPECT_EQ(answer.text, c.error);
    }
    // A command that acts on what the page shows needs the generation of the report it acted on.
    for (const char* name : {"answer", "undo_chip", "forget_answer", "set_sheet", "toggle_day_off", "table", "save"}) {
        // One object supplies the other keys these seven commands need, so generation is the one
        // thing left to complain of.
        const auto args = nlohmann::json{{"subject", "s"}, {"option", "Yes"}, {"sheet", "s"}, {"date", "2026-10-12"}};
        // call_as_given is needed here: call supplies a generation when the arguments have none,
        // which is why the cases above can leave it out, and would hide this refusal.
        EXPECT_EQ(call_as_given(*state, shell, name, args.dump()).text,
                  fmt::format("invalid args `generation` for command `{0}`: command {0} missing required key generation",
                              name));
    }
    // Nothing of any command's work was done.
    EXPECT_EQ(state->session.lock()->value(), before);
    // A session can compare equal even after a command did some work. The counter rises with each
    // accepted change, so it catches that too.
    EXPECT_EQ(state->generation.load(), generation);
}

// Arguments refused whole before any of them is decoded into values: nesting no command needs, and
// edited tables past the editor's limits, counted while they are read.
TEST(command_arguments, deep_nesting_and_oversized_tables_are_refused_while_read) {
    FakeShell shell;
    const auto state = fresh_state();
    call(*state, shell, "example", R"({"todayIso":"2026-10-10"})");
    // nested(2) gives [[]]. The 33 used below exceeds 32 whether or not the enclosing object is
    // counted as a level, and a million levels could exhaust the stack of a parser that recurses.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // table(2, 3) gives an object whose rows are two lists of three "x" cells. The cases go one
    // past each limit on its own: 401 rows of one column, then 61 columns in two rows.
    auto table = [](std::size_t rows, std::size_t columns) {
        nlohmann::json grid = nlohmann::json::array();
        for (std::size_t r = 0; r < rows; ++r) grid.push_back(std::vector<std::string>(columns, "x"));
        return nlohmann::json{{"rows", grid}}.dump();
    };
    // This sentence is the whole answer, without the "invalid args" opening that the other
    // refusals here carry.
    const std::string too_big =
        "That table is too big to edit here (over 400 rows or 60 columns). Edit it in your spreadsheet and open it "
        "again.";
    struct Case {
        // Strings, not pointers as in the test before, because several arguments are built at run
        // time and a pointer into such a temporary would dangle. The page_error case nests under a
        // key the command does not use, so the depth limit covers the whole text and not just the
        // keys that are read.
        std::string name, args, error;
    } cases[] = {
        {"answer", R"({"subject":)" + nested(33) + R"(,"option":"Yes"})",
         "invalid args for command `answer`: nested deeper than 32 levels"},
        {"set_table", R"({"rows":)" + nested(1'000'000) + "}",
         "invalid args for command `set_table`: nested deeper than 32 levels"},
        {"page_error", R"({"message":"x","more":)" + nested(100) + "}",
         "invalid args for command `page_error`: nested deeper than 32 levels"},
        {"set_table", table(401, 1), too_big},
        {"set_table", table(2, 61), too_big},
        // A text that is no JSON object past its rows has no keys at all, as with every command.
        {"set_table", R"({"rows":[["a"]],"x":)",
         "invalid args `rows` for command `set_table`: command set_table missing required key rows"},
        {"set_table", R"({"other":[["a"]]})",
         "invalid args `rows` for command `set_table`: command set_table missing required key rows"},
        {"set_table", R"({"rows":[["a"],[["b"]]]})",
         "invalid args `rows` for command `set_table`: invalid type: sequence, expected a string"},
        {"set_table", R"({"rows":[{}]})",
         "invalid args `rows` for command `set_table`: invalid type: map, expected an array of strings"},
    };
    const auto before = state->session.lock()->value();
    const uint64_t generation = state->generation.load();
    for (const auto& c : cases) {
        const auto answer = call(*state, shell, c.name, c.args);
        // Cut to 80 characters, since the million-level case is over two million characters long.
        EXPECT_FALSE(answer.ok) << c.name << " " << c.args.substr(0, 80);
        EXPECT_EQ(answer.text, c.error);
    }
    EXPECT_EQ(state->session.lock()->value(), before);
    EXPECT_EQ(state->generation.load(), generation);
    EXPECT_EQ(state->note_lines().size(), 2u);  // the example's two notes; no page error was taken

    // The largest table the editor offers is taken whole, and a later duplicate of the key wins.
    const auto largest = ok_json(call(*state, shell, "set_table", table(400, 60)));
    EXPECT_EQ(largest["name"], "Example week");
    EXPECT_EQ(state->session.lock()->value().table("")->size(), 400u);
    // The first rows value holds the number 1 and would be refused if it stood alone. The command
    // must succeed, so a fault found in an earlier duplicate has to be dropped when the later one
    // is read.
    ASSERT_TRUE(call(*state, shell, "set_table", R"({"rows":[[1]],"rows":[["Name","Mon 3/10"],["Ana","Elm"]]})").ok);
    // The header counts as a row: the Name line and the Ana line make 2. Nothing is left of the
    // 400 rows set before, so an edit replaces the table whole.
    EXPECT_EQ(state->session.lock()->value().table("")->size(), 2u);
}

}  // namespace
}  // namespace crewlark
