#pragma once
// The native window over GTK 3 and WebKitGTK: one window whose whole surface is a web view on
// the embedded page, the page bridge (commands in, events out), file dialogs, dropped files and
// the orderly exit. Everything here runs on the GTK main thread unless a function says otherwise.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "crewlark/app/shell.hpp"
#include "drops.hpp"

namespace crewlark::window {

// The answer to one call of the page: ok with the answer's JSON text, or an error text.
using Reply = std::function<void(bool ok, std::string text)>;
// Answers whether the name is a command; `reply` is called once, from any thread.
using CommandHandler = std::function<bool(std::string_view name, std::string_view args_json, Reply reply)>;

struct Config {
    std::filesystem::path data_folder;  // the web view's data folder, created when the window is built
    CommandHandler on_command;
    // Every drag and drop event over the window (main thread).
    std::function<void(const drops::WindowEvent&)> on_window_event;
    // The exit event: runs once on the main thread before the process ends in order.
    std::function<void()> on_exit;
    // Whether the check holds answers, edits or settings that no saved file has; closing the
    // window then asks first. Unset: nothing is ever unsaved. Main thread.
    std::function<bool()> has_unsaved;
    // Saves the check through the save dialog; answers the sentence to show the user, or nothing
    // when they cancelled. `saved` tells whether the check is now in a file. Runs on a worker
    // thread, as the dialogs it opens wait for the main loop.
    std::function<std::optional<std::string>(bool& saved)> save_check;
    // One line for the note log (main thread): the page's process ended and what was done.
    std::function<void(std::string_view)> note;
};

class Window;

// The window program's shell: the window, once built, and the requests of the commands.
// Every call may come from any thread.
class Shell final : public app::Shell {
public:
    Shell();
    ~Shell() override;

    // Builds the window on the page crewlark://app/index.html; main thread, once. Nothing when the
    // window was built, else the error.
    std::optional<std::string> open(Config config);

    std::optional<std::string> open_dialog(const app::OpenRequest& request) override;
    std::optional<std::string> save_dialog(const app::SaveRequest& request) override;
    std::optional<app::SaveChoice> save_dialog_with_type(const app::SaveRequest& request) override;
    bool confirm_replace(const std::string& path) override;
    app::BeforeReplacing ask_before_replacing(app::Replacement what) override;
    void push_event(const std::string& name, const std::string& payload_json) override;
    void exit(int status) override;

    // SIGTERM, SIGINT and SIGHUP end the program in order (the exit event runs), with 128 plus
    // the signal's number as the status.
    void exit_on_signals();

private:
    std::unique_ptr<Window> window_;
};

// Runs `task` on the main thread: at once when called there, else queued to the main loop.
void run_on_main(std::function<void()> task);

// A GTK file pattern that matches `extension` in any case ("xlsx" -> "*.[xX][lL][sS][xX]"),
// "*" for every file.
std::string case_blind_pattern(std::string_view extension);

}  // namespace crewlark::window
