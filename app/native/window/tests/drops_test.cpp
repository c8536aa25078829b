/*
 * Feeds made-up drag and drop events to handle_window_event and checks its two outputs: what the
 * page is told through push_event, and which path reaches the callback that starts opening a file.
 * The shell is a recorder, so the events need no window. The remaining tests cover the steps
 * around a drop: reading a text/uri-list, holding back a leave, and the file dialogs' patterns.
 */
#include <gtest/gtest.h>

#include "drops.hpp"
#include "window.hpp"

namespace crewlark::drops {
namespace {

// Keeps pushed events in order with their JSON text as sent, so a test can compare the whole
// sequence, repeats included. Every question is answered as a user who cancels would.
struct RecordingShell : app::Shell {
    std::vector<std::pair<std::string, std::string>> events;
    std::optional<std::string> open_dialog(const app::OpenRequest&) override { return std::nullopt; }
    std::optional<std::string> save_dialog(const app::SaveRequest&) override { return std::nullopt; }
    bool confirm_replace(const std::string&) override { return false; }
    app::BeforeReplacing ask_before_replacing(app::Replacement) override { return app::BeforeReplacing::Cancel; }
    void push_event(const std::string& name, const std::string& payload) override { events.emplace_back(name, payload); }
    void exit(int) override {}
};

using Events = std::vector<std::pair<std::string, std::string>>;

TEST(WindowEvents, DragAcrossAndAwayOpensNothing) {
    RecordingShell shell;
    std::vector<std::string> started;
    const TakeDrop start = [&](std::string path) { started.push_back(path); };
    handle_window_event({DragKind::Enter, {"/a.csv"}}, shell, start);
    handle_window_event({DragKind::Over, {}}, shell, start);
    handle_window_event({DragKind::Over, {}}, shell, start);
    handle_window_event({DragKind::Leave, {}}, shell, start);
    handle_window_event({std::nullopt, {}}, shell, start);  // a resize, a focus change
    // Five calls give four events: Enter and each Over push "true", Leave pushes "false", and the
    // event without a kind pushes nothing. The path that came with Enter is not acted on.
    EXPECT_EQ(shell.events, (Events{{"drag", "true"}, {"drag", "true"}, {"drag", "true"}, {"drag", "false"}}));
    EXPECT_TRUE(started.empty());
}

TEST(WindowEvents, ADropOpensOnlyItsFirstPath) {
    RecordingShell shell;
    std::vector<std::string> started;
    // The order is checked inside the callback because the two lists compared at the end cannot
    // show how their entries interleave.
    const TakeDrop start = [&](std::string path) {
        // The page hears "drag" false before the drop is handed on.
        EXPECT_EQ(shell.events.back(), (std::pair<std::string, std::string>{"drag", "false"}));
        started.push_back(path);
    };
    handle_window_event({DragKind::Drop, {"/week/one.xlsx", "/two.csv", "/three.ods"}}, shell, start);
    // A drop without paths still ends the drag for the page, but starts nothing and gives no
    // notice.
    handle_window_event({DragKind::Drop, {}}, shell, start);
    handle_window_event({DragKind::Drop, {"/only.csv"}}, shell, start);
    EXPECT_EQ(started, (std::vector<std::string>{"/week/one.xlsx", "/only.csv"}));
    // The files left out are not passed over in silence; a drop of one file says nothing more.
    EXPECT_EQ(shell.events,
              (Events{{"drag", "false"},
                      {"notice", R"("You dropped 3 files; I opened only the first, “one.xlsx”. Drop one file at a time to check another.")"},
                      {"drag", "false"},
                      {"drag", "false"}}));
}

TEST(Drops, UriListGivesLocalPathsOnly) {
    const std::string list =
        "# dragged from the file manager\r\n"
        "file:///home/me/Crew%20week%2012.xlsx\r\n"
        "file://localhost/tmp/a%25b.csv\r\n"
        "file://other-host/share/x.csv\r\n"
        "https://example.invalid/page.html\r\n"
        "file:///tmp/bad%2\r\n"
        "file:///tmp/nul%00.csv\r\n"
        "\r\n"
        "FILE:///tmp/caps.ods";
    // A refused line is skipped without ending the read: the last entry is still found after a
    // foreign host, a web address, a cut-off escape, an encoded NUL and an empty line. Escapes are
    // decoded once, so "a%25b" becomes "a%b". The scheme matches in any case, and the last line
    // needs no line ending.
    EXPECT_EQ(paths_from_uri_list(list),
              (std::vector<std::string>{"/home/me/Crew week 12.xlsx", "/tmp/a%b.csv", "/tmp/caps.ods"}));
    EXPECT_TRUE(paths_from_uri_list("").empty());
}

TEST(Drops, LeaveIsHeldUntilNoDropFollows) {
    LeaveHold hold;
    hold.leave();
    hold.cancel();  // GTK's leave just before the drop
    EXPECT_FALSE(hold.due());
    hold.leave();
    // Asking takes the held leave: the first due() answers true and the next false, so one leave
    // is reported once.
    EXPECT_TRUE(hold.due());
    EXPECT_FALSE(hold.due());
}

TEST(FileDialogs, PatternsMatchEveryCase) {
    EXPECT_EQ(window::case_blind_pattern("xlsx"), "*.[xX][lL][sS][xX]");
    EXPECT_EQ(window::case_blind_pattern("7z"), "*.7[zZ]");
    EXPECT_EQ(window::case_blind_pattern("*"), "*");
}

}  // namespace
}  // namespace crewlark::drops
