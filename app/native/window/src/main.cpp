// The process entry of `crewlark`: the command line, the scratch folder, the application state,
// the window on the embedded page and the event loop.

#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include "crewlark/session_json.hpp"
#include "crewlark/app/commands.hpp"
#include "crewlark/app/dispatch.hpp"
#include "crewlark/app/heap.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/app/ui.hpp"
#include "drops.hpp"
#include "identity.hpp"
#include "options.hpp"
#include "page.hpp"
#include "scratch.hpp"
#include "selftest.hpp"
#include "window.hpp"

namespace crewlark {

namespace {

constexpr std::size_t kContextStack = 8 * 1024 * 1024;
constexpr std::string_view kModelAnnouncement = "I'll ask you about any name or site I'm unsure of";

[[noreturn]] void stop(const std::string& message) {
    std::cerr << message << std::endl;
    std::exit(101);
}

// What the window shell is given once at start: who the program is, the page's policy and icon.
// Built on a thread of its own with a generous stack, as the page table is unpacked there once to
// prove it whole before any window shows it.
struct Context {
    std::string policy;
    bool page_whole = false;
};

Context create_context() {
    Context context;
    context.policy = page::content_security_policy();
    context.page_whole = true;
    for (std::size_t i = 0; i < page::kAssetCount; ++i) {
        if (!page::unpack(page::kAssets[i])) context.page_whole = false;
    }
    return context;
}

Context create_context_on_big_stack() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kContextStack);
    struct Job {
        std::optional<Context> context;
        std::string failure;
    } job;
    pthread_t thread;
    const int error = pthread_create(
        &thread, &attributes,
        +[](void* data) -> void* {
            auto* job = static_cast<Job*>(data);
            pthread_setname_np(pthread_self(), "context");
            try {
                job->context = create_context();
            } catch (const std::exception& e) {
                job->failure = e.what();
            }
            return nullptr;
        },
        &job);
    pthread_attr_destroy(&attributes);
    if (error != 0) stop(fmt::format("unable to create thread with 8MiB stack: {}", std::strerror(error)));
    pthread_join(thread, nullptr);
    if (!job.context) stop("the generated application context panicked during creation: " + job.failure);
    return std::move(*job.context);
}

// The model status and its announcement to the page; at start there is no session yet, so this
// is the note and the "model" event.
void announce_model(commands::AppState& state, app::Shell& shell) {
    const auto status = model::status();
    state.note(fmt::format("model: {}", model::debug_name(status.state)));
    shell.push_event("model", session::compact(nlohmann::ordered_json(kModelAnnouncement)));
    bool has_session = false;
    {
        auto session = state.session.lock();
        has_session = !session.poisoned() && session->has_value();
    }
    if (has_session) shell.push_event("report", ui::json_text(commands::refresh(state, shell)));
}

// The save the window itself asks for (closing with unsaved work, or after the page stopped): the
// same command as the page's Save, with its outcome as one sentence.
std::optional<std::string> save_from_window(commands::AppState& state, app::Shell& shell, bool& saved) {
    auto outcome = commands::save(state, shell, std::nullopt);
    if (const auto* error = std::get_if<commands::Error>(&outcome)) return error->text;
    const auto& done = std::get<std::optional<commands::Saved>>(outcome);
    if (!done) return std::nullopt;
    saved = true;
    return fmt::format("Saved “{}”.", done->name);
}

int run(int argc, char** argv) {
    const auto started = commands::Clock::now();
    app::keep_heap_between_checks();
    const std::vector<std::string> args(argv, argv + argc);
    if (const auto folder = options::remove_scratch_folder(args)) return scratch::remove_when_free(*folder);

    const options::Options options = options::parse(args);
    if (options.install_model) return 0;

    std::optional<selftest::SelfTest> self_test;
    if (options.self_test) {
        try {
            self_test.emplace(selftest::start(options.json_out, options.linger_seconds));
        } catch (const std::system_error& e) {
            stop(fmt::format("failed to spawn thread: {}", e.what()));
        }
    }

    const auto temp = scratch::temp_dir();
    const std::string own_name = scratch::folder_name(getpid());
    scratch::sweep(temp, own_name);
    const auto folder = temp / own_name;
    if (const auto error = scratch::create(folder)) stop("Crewlark needs its temp folder: " + error.message());

    const bool self_test_mode = self_test.has_value();
    static commands::AppState state(started, folder.string(), std::move(self_test));
    static window::Shell shell;

    const Context context = create_context_on_big_stack();
    if (!context.page_whole) {
        scratch::remove(folder);
        stop("Crewlark failed to start: the embedded page is damaged");
    }

    g_set_prgname(std::string(identity::kIdentifier).c_str());
    g_set_application_name(std::string(identity::kProductName).c_str());
    // GTK would take options of its own (--display, --name, --gtk-debug...) out of the user's
    // command line and act on them; the program's arguments are the program's, so GTK sees none.
    int gtk_argc = 1;
    char* gtk_args[] = {argv[0], nullptr};
    char** gtk_argv = gtk_args;
    if (!gtk_init_check(&gtk_argc, &gtk_argv)) {
        scratch::remove(folder);
        stop("Crewlark failed to start: there is no display to open its window on (is DISPLAY set?)");
    }

    window::Config config;
    config.data_folder = folder / "webview";
    config.on_command = [](std::string_view name, std::string_view args_json, window::Reply reply) {
        return commands::handle(state, shell, name, args_json,
                                [reply](app::Answer answer) { reply(answer.ok, std::move(answer.text)); });
    };
    config.on_window_event = [](const drops::WindowEvent& event) {
        // The page opens the file once none of its own dialogs is showing.
        drops::handle_window_event(event, shell,
                                   [](std::string path) { commands::hold_drop(state, shell, std::move(path)); });
    };
    config.on_exit = [] { scratch::remove(state.scratch); };
    config.has_unsaved = [] { return commands::has_unsaved(state); };
    config.save_check = [](bool& saved) { return save_from_window(state, shell, saved); };
    config.note = [](std::string_view line) { state.note(line); };
    if (const auto error = shell.open(std::move(config))) {
        scratch::remove(folder);
        stop("Crewlark failed to start: " + *error);
    }
    shell.exit_on_signals();
    if (!self_test_mode) {
        model::set(model::no_model_status());
        announce_model(state, shell);
    }
    gtk_main();
    return 0;
}

}  // namespace

}  // namespace crewlark

int main(int argc, char** argv) {
    return crewlark::run(argc, argv);
}
