// The real window and the application library under a probe page: a few commands of its own
// (echo, fail, later, log, quit), every other name to the application's command handler, and dropped
// files held by the application until the page opens them (it asks before it replaces a check with
// unsaved work). Every
// line the page logs goes to standard output, so a test can follow the window from outside (and drag
// files onto it from crewlark-drag-source).
//
// With CREWLARK_PROBE_OPEN naming a file, the probe starts with that file open as the check, and
// SIGUSR1 saves it through the application's save command and its dialog, as the page's Save does;
// the outcome is said as "saved {answer}" or "save refused {sentence}". SIGUSR2 drops the file
// CREWLARK_PROBE_DROP names, as a drag onto the window does ("held drop {number}").
//
// Built twice: crewlark-window-probe shows the probe page; crewlark-window-probe-app shows the
// application's own page, whose commands it says as they come ("command {name}") and as they are
// answered ("answered {name} ok", "... report {name}", "... refused {sentence}").
//
// usage: crewlark-window-probe

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/dispatch.hpp"
#include "crewlark/app/ui.hpp"
#include "drops.hpp"
#include "scratch.hpp"
#include "window.hpp"

namespace {

using namespace crewlark;
using nlohmann::json;

commands::AppState* app_state = nullptr;
std::mutex out_lock;
std::mutex answered_lock;
std::condition_variable answered_change;
std::set<std::string> answered;

void say(const std::string& line) {
    std::lock_guard lock(out_lock);
    std::cout << line << std::endl;
}

// An answer in a few words: "refused" and its sentence, the name of a report, or "ok".
std::string answered_as(const app::Answer& answer) {
    if (!answer.ok) return "refused " + answer.text;
    const json value = json::parse(answer.text, nullptr, false);
    if (value.is_object() && value.contains("name") && value["name"].is_string()) return "report " + value["name"].get<std::string>();
    return "ok";
}

bool command(window::Shell& shell, std::string_view name, std::string_view args_text, window::Reply reply) {
    const json args = json::parse(args_text);
    if (name == "echo") {
        reply(true, args.dump());
    } else if (name == "fail") {
        reply(false, args.value("text", ""));
    } else if (name == "log") {
        say("page: " + args.value("line", ""));
        reply(true, "null");
    } else if (name == "later") {
        // Answers from a worker thread; with "after", only once that other call was answered, so
        // the replies come back in the opposite order of the calls.
        std::thread([args, reply] {
            const std::string after = args.value("after", "");
            {
                std::unique_lock lock(answered_lock);
                answered_change.wait_for(lock, std::chrono::seconds(10),
                                         [&] { return after.empty() || answered.count(after) > 0; });
            }
            const std::string tag = args.value("tag", "");
            reply(true, json{{"tag", tag}}.dump());
            std::lock_guard lock(answered_lock);
            answered.insert(tag);
            answered_change.notify_all();
        }).detach();
    } else if (name == "quit") {
        reply(true, "null");
        shell.exit(args.value("status", 0));
    } else {
        // Said as it arrives and as it is answered, so a test can follow what the page asked for and
        // in which order.
        say("command " + std::string(name));
        return commands::handle(*app_state, shell, name, args_text,
                                [reply, name = std::string(name)](app::Answer answer) {
                                    say(fmt::format("answered {} {}", name, answered_as(answer)));
                                    reply(answer.ok, std::move(answer.text));
                                });
    }
    return true;
}

// Whether the file opened, or the sentence why not.
std::optional<std::string> open_file(app::Shell& shell, const std::string& path) {
    auto outcome = commands::open_path(*app_state, shell, path);
    if (const auto* error = std::get_if<commands::Error>(&outcome)) return error->text;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto folder = scratch::temp_dir() / scratch::folder_name(getpid());
    if (auto ec = scratch::create(folder)) {
        std::cerr << "Crewlark needs its temp folder: " << ec.message() << "\n";
        return 101;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::cerr << "no display\n";
        scratch::remove(folder);
        return 101;
    }
    static commands::AppState state(commands::Clock::now(), folder.string());
    app_state = &state;
    static window::Shell shell;
    window::Config config;
    config.data_folder = folder / "webview";
    config.on_command = [](std::string_view name, std::string_view args, window::Reply reply) {
        return command(shell, name, args, std::move(reply));
    };
    config.on_window_event = [](const drops::WindowEvent& event) {
        drops::handle_window_event(event, shell,
                                   [](std::string path) { commands::hold_drop(*app_state, shell, std::move(path)); });
    };
    // The close question and the save after the page stopped, steered by the test: with
    // CREWLARK_PROBE_UNSAVED set the check counts as unsaved; a save asked for says so and answers
    // as CREWLARK_PROBE_SAVE says ("saved", "failed", else cancelled).
    config.has_unsaved = [] { return std::getenv("CREWLARK_PROBE_UNSAVED") != nullptr; };
    config.save_check = [](bool& saved) -> std::optional<std::string> {
        say("save asked");
        const char* how = std::getenv("CREWLARK_PROBE_SAVE");
        const std::string outcome = how ? how : "";
        if (outcome == "saved") {
            saved = true;
            return "Saved “probe.xlsx”.";
        }
        if (outcome == "failed") return "The disk is full.";
        return std::nullopt;
    };
    config.note = [](std::string_view line) { say("note " + std::string(line)); };
    config.on_exit = [folder] {
        say("exit");
        scratch::remove(folder);
    };
    if (auto error = shell.open(config)) {
        std::cerr << "Crewlark failed to start: " << *error << "\n";
        return 101;
    }
    shell.exit_on_signals();
    g_unix_signal_add(SIGUSR1, +[](gpointer) -> gboolean {
        std::thread([] {
            const auto outcome = commands::save(*app_state, shell, std::nullopt);
            if (const auto* error = std::get_if<commands::Error>(&outcome)) {
                say("save refused " + error->text);
                return;
            }
            const auto& saved = std::get<std::optional<commands::Saved>>(outcome);
            say("saved " + (saved ? nlohmann::ordered_json{{"name", saved->name}, {"format", saved->format}}.dump()
                                 : std::string("null")));
        }).detach();
        return G_SOURCE_CONTINUE;
    }, nullptr);
    // SIGUSR2 drops the file CREWLARK_PROBE_DROP names: a test that drops again and again need not
    // depend on the virtual display's drag and drop each time.
    g_unix_signal_add(SIGUSR2, +[](gpointer) -> gboolean {
        if (const char* path = std::getenv("CREWLARK_PROBE_DROP"))
            say(fmt::format("held drop {}", commands::hold_drop(*app_state, shell, path)));
        return G_SOURCE_CONTINUE;
    }, nullptr);
    // With CREWLARK_PROBE_OPEN set, that file is the check, opened as the window opens one.
    if (const char* path = std::getenv("CREWLARK_PROBE_OPEN")) {
        const auto failed = open_file(shell, path);
        say(failed ? "open failed " + *failed : "opened");
    }
    // With CREWLARK_PROBE_ANSWERED set, the check starts as the example week with one question
    // answered: work no file holds, which opening another file asks about.
    if (std::getenv("CREWLARK_PROBE_ANSWERED") != nullptr) {
        const auto shown = commands::start(state, shell, "2026-10-10").generation;
        const auto answered = commands::answer(state, shell, shown, "same_site:1420 johnson st|johnson job", "No");
        say(std::holds_alternative<ui::UiReport>(answered) ? "answered" : "answer failed");
    }
    // Pushed before the page has loaded: the window holds it until the page can hear it.
    shell.push_event("model", "\"held until loaded\"");
    say("scratch " + folder.string());
    gtk_main();
    return 0;
}
