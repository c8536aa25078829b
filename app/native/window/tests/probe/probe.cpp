// The real window and the application library under a probe page: a few commands of its own
// (echo, fail, later, log, quit), every other name to the application's command handler, dropped
// files opened by the application, and optionally a second window to drag a file from. Every line
// the page logs goes to standard output, so a test can follow the window from outside.
//
// usage: crewlark-window-probe [--drag-source FILE]

#include <cstdio>
#include <iostream>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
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
        return commands::handle(*app_state, shell, name, args_text,
                                [reply](app::Answer answer) { reply(answer.ok, std::move(answer.text)); });
    }
    return true;
}

drops::Opened open_file(app::Shell& shell, const std::string& path) {
    auto outcome = commands::open_path(*app_state, shell, path);
    if (const auto* report = std::get_if<ui::UiReport>(&outcome)) return {true, ui::json_text(*report)};
    return {false, std::get<commands::Error>(outcome).text};
}

// A small window far to the right of the main one that offers `path` as a dragged file.
void open_drag_source(const std::string& path) {
    GtkWidget* source = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(source), "drag source");
    gtk_window_set_default_size(GTK_WINDOW(source), 120, 120);
    gtk_window_move(GTK_WINDOW(source), 1400, 100);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(box), gtk_label_new("drag me"));
    gtk_container_add(GTK_CONTAINER(source), box);
    static GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    static std::string uri;
    gchar* raw = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    uri = std::string(raw) + "\r\n" + "file:///second/file/of/the/drop.csv\r\n";
    g_free(raw);
    g_signal_connect(box, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer) {
                         gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                                reinterpret_cast<const guchar*>(uri.data()),
                                                static_cast<gint>(uri.size()));
                     }),
                     nullptr);
    gtk_widget_show_all(source);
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
        drops::handle_window_event(event, shell, [](std::string path) {
            std::thread([path] { drops::drop_worker(path, [](const std::string& p) { return open_file(shell, p); }, shell); }).detach();
        });
    };
    config.on_exit = [folder] {
        say("exit");
        scratch::remove(folder);
    };
    if (auto error = shell.open(config)) {
        std::cerr << "Crewlark failed to start: " << *error << "\n";
        return 101;
    }
    shell.exit_on_signals();
    // Pushed before the page has loaded: the window holds it until the page can hear it.
    shell.push_event("model", "\"held until loaded\"");
    say("scratch " + folder.string());
    if (argc == 3 && std::string(argv[1]) == "--drag-source") open_drag_source(argv[2]);
    gtk_main();
    return 0;
}
