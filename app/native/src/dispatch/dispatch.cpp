// The command handler: finds the command by name, answers the four quick ones on the calling
// thread, and runs every other one as a task that decodes its arguments, does its work and
// answers through the resolver.

#include "crewlark/session_json.hpp"
#include "crewlark/app/dispatch.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "args.hpp"
#include "crewlark/app/commands.hpp"
#include "crewlark/app/licenses.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/app/tasks.hpp"

namespace crewlark::commands {

// Only names listed here get past handle. A new name also needs its own branch in handle or run,
// because run treats whatever it does not match as save_diagnostics. The size must match the list:
// a spare entry would be an empty name, and handle would then accept an empty command.
const std::string_view kCommandNames[22] = {
    "app_mode",      "about",      "page_error", "self_test_done", "start",     "example",
    "answer",        "undo_chip",  "forget_answer", "set_role",    "set_layout", "set_sheet",
    "set_workdays",  "toggle_day_off", "table",  "set_table",      "paste",     "open_file",
    "save",          "diagnostics", "save_diagnostics", "open_dropped",
};

namespace {

using json = nlohmann::ordered_json;
using app::Answer;

constexpr std::string_view kAboutStatus =
    "Names and sites I'm unsure of come to you as quick Yes or No questions. Sure matches show as a chip you can "
    "undo.";

// The json of this file is the ordered kind, so an answer's keys stay in the order they were
// added, unlike the sorted objects in args.cpp.
Answer ok(const json& value) { return Answer{true, session::compact(value)}; }
Answer ok(const ui::UiReport& report) { return Answer{true, ui::json_text(report)}; }
Answer rejected(std::string text) { return Answer{false, std::move(text)}; }

// Turns a command's result into its answer: an Error becomes a rejection with its text, anything
// else a success.
template <typename T>
Answer answer_of(const Outcome<T>& outcome) {
    if (const auto* error = std::get_if<Error>(&outcome)) return rejected(error->text);
    return ok(std::get<T>(outcome));
}

// Chosen over the template for commands that may succeed without a report; the page then gets null
// as a success, not a rejection.
Answer answer_of(const Outcome<std::optional<ui::UiReport>>& outcome) {
    if (const auto* error = std::get_if<Error>(&outcome)) return rejected(error->text);
    const auto& report = std::get<std::optional<ui::UiReport>>(outcome);
    return report ? ok(*report) : ok(json(nullptr));
}

json saved_json(const std::optional<Saved>& saved) {
    if (!saved) return nullptr;
    json out = json::object();
    out["name"] = saved->name;
    out["format"] = saved->format;
    return out;
}

// Both keys are present in every answer, with null for the one that has no value.
json table_json(const Table& table) {
    json out = json::object();
    out["rows"] = table.rows ? json(*table.rows) : json(nullptr);
    out["why"] = table.why ? json(*table.why) : json(nullptr);
    return out;
}

Answer app_mode(AppState& state) {
    if (state.selftest) {
        // Time from the program's recorded start to this call, held at zero or more before the
        // conversion.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - state.started).count();
        state.selftest->page_ready.set(static_cast<selftest::Millis>(std::max<int64_t>(ms, 0)));
    }
    json out = json::object();
    out["selfTest"] = state.selftest.has_value();
    out["uiTest"] = false;
    out["version"] = kVersion;
    return ok(out);
}

Answer about() {
    json out = json::object();
    out["version"] = kVersion;
    out["variant"] = "off";
    out["model_name"] = "";
    out["model_license"] = "";
    out["model_status"] = kAboutStatus;
    out["built_with_llama"] = false;
    // Made an array explicitly, so that an empty list is written as [] and not as null.
    json listed = json::array();
    for (const auto& c : app::components()) listed.push_back({{"name", c.name}, {"license", c.license}});
    out["components"] = std::move(listed);
    const auto folder = app::licenses_folder();
    out["licenses_folder"] = folder ? json(*folder) : json(nullptr);
    return ok(out);
}

Answer page_error(AppState& state, app::Shell& shell, Args& args) {
    const auto message = args.text("message");
    if (!message) return rejected(args.error());
    // Noted in every run; the hook after it is called only in a self test and only when one is
    // set.
    state.note(fmt::format("page error: {}", *message));
    if (state.selftest && state.selftest->hooks.page_error) state.selftest->hooks.page_error(state, shell, *message);
    return ok(json(nullptr));
}

Answer self_test_done(AppState& state, app::Shell& shell, Args& args) {
    // Decoded before the self test is looked at, so malformed arguments are rejected in an
    // ordinary run too.
    const auto rendered = args.rendered("rendered");
    if (!rendered) return rejected(args.error());
    if (state.selftest) {
        // Set before the hook, so a hook that asks for the model's status already finds it off.
        model::set(model::no_model_status());
        if (state.selftest->hooks.done) state.selftest->hooks.done(state, shell, *rendered);
    }
    return ok(json(nullptr));
}

// The body of one task command, from decoding its arguments to its answer. A command that acts on
// what the page shows takes, after its own arguments, the generation of the report it acted on.
Answer run(AppState& state, app::Shell& shell, std::string_view name, Args& args) {
    // For start, which hands back a report with no error form to unpack.
    auto report = [&](const ui::UiReport& r) { return ok(r); };
    if (name == "start") {
        const auto today = args.text("todayIso");
        if (!today) return rejected(args.error());
        return report(start(state, shell, *today));
    }
    if (name == "example") {
        const auto today = args.text("todayIso");
        if (!today) return rejected(args.error());
        return answer_of(example(state, shell, *today));
    }
    if (name == "answer") {
        // All arguments are decoded before the one check below. That is enough, because Args keeps
        // the first failure: if subject is missing and generation is a text, the answer speaks of
        // subject. The other branches with several arguments work the same way, so the order of
        // these lines is the order in which errors are reported.
        const auto subject = args.text("subject");
        const auto option = args.text("option");
        const auto generation = args.index("generation");
        if (!subject || !option || !generation) return rejected(args.error());
        return answer_of(answer(state, shell, *generation, *subject, *option));
    }
    if (name == "undo_chip") {
        const auto subject = args.text("subject");
        const auto generation = args.index("generation");
        if (!subject || !generation) return rejected(args.error());
        return answer_of(undo_chip(state, shell, *generation, *subject));
    }
    if (name == "forget_answer") {
        const auto subject = args.text("subject");
        const auto generation = args.index("generation");
        if (!subject || !generation) return rejected(args.error());
        return answer_of(forget_answer(state, shell, *generation, *subject));
    }
    if (name == "set_role") {
        const auto header = args.text("header");
        const auto role = args.text("role");
        const auto generation = args.index("generation");
        if (!header || !role || !generation) return rejected(args.error());
        return answer_of(set_role(state, shell, *generation, *header, *role));
    }
    if (name == "set_layout") {
        const auto layout = args.text("layout");
        const auto generation = args.index("generation");
        if (!layout || !generation) return rejected(args.error());
        return answer_of(set_layout(state, shell, *generation, *layout));
    }
    if (name == "set_sheet") {
        const auto sheet = args.text("sheet");
        const auto generation = args.index("generation");
        if (!sheet || !generation) return rejected(args.error());
        return answer_of(set_sheet(state, shell, *generation, *sheet));
    }
    if (name == "set_workdays") {
        const auto days = args.days("days");
        const auto generation = args.index("generation");
        if (!days || !generation) return rejected(args.error());
        return answer_of(set_workdays(state, shell, *generation, *days));
    }
    if (name == "toggle_day_off") {
        const auto date = args.text("date");
        const auto generation = args.index("generation");
        if (!date || !generation) return rejected(args.error());
        return answer_of(toggle_day_off(state, shell, *generation, *date));
    }
    if (name == "table") {
        const auto generation = args.index("generation");
        if (!generation) return rejected(args.error());
        // Has no rejection of its own once the generation is decoded; a table without rows is a
        // success with null rows.
        return ok(table_json(table(state, shell, *generation)));
    }
    if (name == "set_table") {
        // The rows come before the generation because reading them leaves the remaining keys ready
        // for index. The other way round, index would first parse the whole table into a tree.
        const auto rows = args.rows("rows");
        const auto generation = rows ? args.index("generation") : std::nullopt;
        if (!rows || !generation) return rejected(args.error());
        return answer_of(set_table(state, shell, *generation, *rows));
    }
    if (name == "paste") {
        const auto text = args.text("text");
        if (!text) return rejected(args.error());
        return answer_of(paste(state, shell, *text));
    }
    // Takes no arguments, so whatever was sent with it is not decoded beyond the nesting check.
    if (name == "open_file") return answer_of(open_file(state, shell));
    if (name == "open_dropped") {
        const auto drop = args.index("drop");
        if (!drop) return rejected(args.error());
        return answer_of(open_dropped(state, shell, *drop));
    }
    if (name == "save") {
        const auto generation = args.index("generation");
        if (!generation) return rejected(args.error());
        // Unpacked by hand because a Saved has to go through saved_json; an empty optional is
        // answered as null.
        const auto saved = save(state, shell, *generation);
        if (const auto* error = std::get_if<Error>(&saved)) return rejected(error->text);
        return ok(saved_json(std::get<std::optional<Saved>>(saved)));
    }
    if (name == "diagnostics") return ok(json(diagnostics(state)));
    // save_diagnostics
    const auto text = args.text("text");
    if (!text) return rejected(args.error());
    const auto saved = save_diagnostics(state, shell, *text);
    if (const auto* error = std::get_if<Error>(&saved)) return rejected(error->text);
    const auto& name_saved = std::get<std::optional<std::string>>(saved);
    return ok(name_saved ? json(*name_saved) : json(nullptr));
}

// Pasted text and edited tables are refused before they are decoded or copied when their JSON alone
// is larger than anything the readers take (each character costs at least one byte in JSON, and the
// escapes of tabs and line ends two).
std::optional<std::string> too_large(std::string_view name, std::string_view args_json) {
    if (args_json.size() <= 2 * kTextLimit) return std::nullopt;
    if (name == "paste") return std::string(kPasteTooLarge);
    if (name == "set_table") return std::string(kTableTooLarge);
    // Other commands have no size limit here. For the two above this is only a coarse first check,
    // and the rows of set_table are counted exactly while they are read.
    return std::nullopt;
}

}  // namespace

// Returns false, without calling resolve, for a name that is not a command. For the others it
// returns true and resolve is called with the answer, either before the return or later on a pool
// thread, so the resolver must be able to run on either.
bool handle(AppState& state, app::Shell& shell, std::string_view name, std::string_view args_json,
            app::Resolver resolve) {
    if (std::find(std::begin(kCommandNames), std::end(kCommandNames), name) == std::end(kCommandNames)) return false;
    if (name == "app_mode") {
        resolve(app_mode(state));
        return true;
    }
    if (name == "about") {
        resolve(about());
        return true;
    }
    // Answered before handle returns, so the Args here can view the caller's text without a copy.
    if (name == "page_error" || name == "self_test_done") {
        Args args(name, args_json);
        resolve(name == "page_error" ? page_error(state, shell, args) : self_test_done(state, shell, args));
        return true;
    }
    // Checked before the lambda below copies the text, so an oversized paste or table is never
    // duplicated.
    if (auto refused = too_large(name, args_json)) {
        resolve(rejected(std::move(*refused)));
        return true;
    }
    // The name and the text are copied because the caller's views may be gone when the task runs.
    // state and shell are held by reference and must outlive the queued tasks. run_task takes a
    // std::function, so everything captured has to be copyable.
    app::run_task([&state, &shell, name = std::string(name), args_json = std::string(args_json),
                   resolve = std::move(resolve)] {
        Answer answer;
        try {
            // Views the lambda's own copy of the text, which lives until the task has ended.
            Args args(name, args_json);
            answer = run(state, shell, name, args);
        } catch (const std::exception& e) {
            // A failure inside a command (out of memory, say) still answers the page once.
            answer = rejected(fmt::format("Something went wrong ({}).", e.what()));
        }
        // Kept outside the try, so an exception thrown by the resolver cannot lead to a second
        // answer.
        resolve(std::move(answer));
    });
    return true;
}

}  // namespace crewlark::commands
