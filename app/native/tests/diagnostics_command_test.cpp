// The diagnostics command: the application's lines above the engine's sections.

#include "crewlark/app/model.hpp"
#include "crewlark/app/system.hpp"
#include "crewlark/diagnostics.hpp"
#include "support.hpp"

namespace crewlark {
namespace {

using namespace test_support;

// Checks the diagnostics text line by line: first the model and memory lines on their own, then
// the whole text for a state without a session, then the log after a file was opened. lines_of
// cuts the text at its newlines so the tests can address lines by index. Those indexes are fixed,
// with the version at 2 and the log heading at 7, so a line added above the log shifts the ones
// after it.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // start moves to just past each newline found, so the newline itself belongs to no line.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    // What follows the last newline is kept even when empty, so a text that ends in a newline
    // yields a final empty line.
    out.push_back(text.substr(start));
    return out;
}

TEST(command_diagnostics, model_and_memory_lines) {
    EXPECT_EQ(commands::model_line(model::no_model_status()), "Model: variant off, Off (this build has no model)");
    // Seconds are rounded to one decimal, 12.34 giving 12.3, and with nullopt as the last value
    // the line ends there; the case below has cpu and adds it.
    EXPECT_EQ(commands::model_line({model::ModelState::Ready, "", 12.34, std::nullopt}),
              "Model: variant off, Ready, loaded in 12.3 s");
    EXPECT_EQ(commands::model_line({model::ModelState::Loading, "m", 1.0, "cpu"}),
              "Model: variant off, Loading (m), loaded in 1.0 s on cpu");
    // 157286400 / (1024 * 1024) = 150, so an MB is 1048576 bytes here; a negative amount is shown
    // as 0.
    EXPECT_EQ(commands::peak_memory_line(157286400), "Peak memory: 150 MB");
    EXPECT_EQ(commands::peak_memory_line(-5), "Peak memory: 0 MB");
}

TEST(command_diagnostics, without_session_describes_the_example_and_creates_none) {
    const KeepModelStatus kept;
    FakeShell shell;
    const auto state = fresh_state();
    model::set(model::no_model_status());
    const auto text = ok_json(call(*state, shell, "diagnostics")).get<std::string>();
    const auto lines = lines_of(text);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Crewlark diagnostics");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Version 0.1.0");
    EXPECT_EQ(lines[3], fmt::format("System: {} {}", app::system_os(), app::system_arch()));
    EXPECT_EQ(lines[3].substr(0, 14), "System: linux ");
    EXPECT_EQ(lines[4], "Model: variant off, Off (this build has no model)");
    EXPECT_TRUE(lines[5].starts_with("Peak memory: ")) << lines[5];
    EXPECT_NE(lines[5], "Peak memory: 0 MB");  // getrusage works here, and counts KiB
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Log:");
    EXPECT_EQ(lines[8], "");  // an empty log: the engine's sections follow at once
    EXPECT_EQ(text, diagnostics::text(session::Session::example(commands::default_settings()), model::Report{},
                                      std::vector<std::string>(lines.begin() + 2, lines.begin() + 8)));
    EXPECT_FALSE(state->session.lock()->has_value());
}

TEST(command_diagnostics, shows_the_whole_log_in_order_with_names_replaced) {
    FakeShell shell;
    const auto state = fresh_state();
    shell.open_answers.push_back(sample("week.csv"));
    call(*state, shell, "open_file");
    state->note("page error: Ana Ruiz did not render");
    const auto lines = lines_of(ok_json(call(*state, shell, "diagnostics")).get<std::string>());
    const auto log = std::find(lines.begin(), lines.end(), "Log:");
    // Must stop the test on failure, because log[1] to log[4] below would read past the end.
    ASSERT_NE(log, lines.end());
    EXPECT_NE(log[1].find("] opened .csv ("), std::string::npos) << log[1];
    EXPECT_NE(log[2].find("] rules: "), std::string::npos) << log[2];
    EXPECT_NE(log[3].find("] page error: Person "), std::string::npos) << log[3];
    EXPECT_EQ(log[4], "");
    for (const auto& line : lines) EXPECT_EQ(line.find("Ana Ruiz"), std::string::npos) << line;
}

}  // namespace
}  // namespace crewlark
