// open_file, save and save_diagnostics: the commands that go through the file dialogs. No lock of
// the application state is held while a dialog is open.

#include <filesystem>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/export.hpp"
#include "crewlark/unicode.hpp"
#include "document.hpp"
#include "paths.hpp"

namespace crewlark::commands {

namespace {

const app::OpenRequest kOpenRequest{
    "Open a schedule",
    {{"Schedules", {"csv", "tsv", "txt", "xlsx", "xls", "xlsm", "xlsb", "ods", "numbers", "docx"}},
     {"All files", {"*"}}},
};

const app::FileFilter kWorkbookType{"Excel workbook (reopens with your answers)", {"xlsx"}};
const app::FileFilter kFindingsType{"CSV, findings only", {"csv"}};
constexpr std::string_view kNothingRead = "There's no schedule to save yet: open or paste one first.";

// The text after the last dot of the last component, unless that dot leads it; none without one
// (also for "." and "..").
std::optional<std::string> save_extension(const std::string& path) {
    const std::string last = std::filesystem::path(path).filename().string();
    const auto dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0 || last == "..") return std::nullopt;
    return last.substr(dot + 1);
}

bool is_csv(const std::optional<std::string>& extension) {
    if (!extension || extension->size() != 3) return false;
    std::string lower = *extension;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower == "csv";
}

// A check worth a file: a schedule was read, or it holds work of the user's that no file holds (a
// column choice that leaves nothing read is still the user's, and its file is there).
bool worth_saving(const model::Report& report, bool unsaved) { return ui::read_something(report) || unsaved; }

// The workbook now holds the check as it was taken for the save. The page learns it from a report
// object of the same check marked as saved, under a newer generation; a check changed since is
// still unsaved, and its own refresh says so.
void mark_saved(AppState& state, app::Shell& shell, const Pair& saved) {
    bool recheck = false;
    uint64_t generation = 0;
    {
        auto lock = state.session.lock();
        if (state.schedule != saved.schedule) return;
        state.saved_revision = saved.revision;
        if (state.revision != saved.revision) return;
        // With an assistant the report is made again, so that its smart matching goes on.
        recheck = model::ENGINE.filled();
        if (!recheck) generation = state.generation.fetch_add(1) + 1;
    }
    if (recheck) {
        shell.push_event("report", ui::json_text(refresh(state, shell)));
        return;
    }
    ui::UiReport out = ui::build(saved.session, *saved.report, generation, "off");
    ui::mark_unsaved(out, false);
    store_report(state, Checked{saved.report, generation, saved.schedule, saved.revision});
    shell.push_event("report", ui::json_text(out));
}

}  // namespace

Outcome<std::optional<ui::UiReport>> open_file(AppState& state, app::Shell& shell) {
    // A check with unsaved work is asked about before the dialog: the user chooses a file only once
    // they know what becomes of the check on screen.
    auto agreed = agree_to_replace(state, shell, app::Replacement::Schedule);
    if (auto* error = std::get_if<Error>(&agreed)) return std::move(*error);
    const auto& mark = std::get<std::optional<Mark>>(agreed);
    if (!mark) return std::optional<ui::UiReport>{};
    const auto path = shell.open_dialog(kOpenRequest);
    if (!path) return std::optional<ui::UiReport>{};
    return open_agreed(state, shell, *path, *mark);
}

Outcome<std::optional<Saved>> save(AppState& state, app::Shell& shell, std::optional<uint64_t> generation) {
    std::optional<settings::Settings> current;
    bool unsaved = false;
    {
        auto lock = state.session.lock();
        if (*lock) {
            if (generation && !current_locked(state, *generation)) return Error{std::string(kChangedMeanwhile)};
            current = (*lock)->settings;
            unsaved = unsaved_locked(state);
        }
    }
    std::string proposed;
    {
        auto lock = state.report.lock();
        // A check of nothing would save "No problems found" for a file that was never read.
        const model::Report& shown = *lock->report;
        if (current && !worth_saving(shown, unsaved)) return Error{std::string(kNothingRead)};
        proposed = export_::default_name(shown, current.value_or(default_settings()));
    }
    const app::SaveRequest request{"Save the schedule check", proposed, {kWorkbookType, kFindingsType}};
    const auto choice = shell.save_dialog_with_type(request);
    if (!choice) return std::optional<Saved>{};
    const std::string* chosen = &choice->path;

    // The findings written are those of the very session whose state is written beside them, and
    // of the schedule the user asked to save: one opened meanwhile is not saved in its place.
    const std::optional<Pair> pair = current_pair(state, shell);
    if (!pair) return Error{"Nothing to save yet."};
    {
        auto lock = state.session.lock();
        if (generation && (!current_locked(state, *generation) || state.schedule != pair->schedule))
            return Error{std::string(kChangedMeanwhile)};
        unsaved = state.schedule != pair->schedule || state.saved_revision != pair->revision;
    }
    const model::Report& report = *pair->report;
    if (!worth_saving(report, unsaved)) return Error{std::string(kNothingRead)};
    // A name typed without an extension takes the type chosen in the dialog (the workbook when the
    // dialog does not say).
    const auto extension = save_extension(*chosen);
    const bool findings_type = choice->filter && *choice->filter < request.filters.size() &&
                               request.filters[*choice->filter].extensions == kFindingsType.extensions;
    const bool csv = extension ? is_csv(extension) : findings_type;
    const std::string target = extension ? *chosen : *chosen + (csv ? ".csv" : ".xlsx");
    // The dialog asked about the name it returned; a name that gained ".xlsx" since is a different
    // file, which must not be replaced without asking too.
    std::error_code ignored;
    if (target != *chosen && std::filesystem::exists(target, ignored) && !shell.confirm_replace(target))
        return std::optional<Saved>{};

    const std::string bytes = csv ? export_::findings_csv(report) : export_::workbook(pair->session, report);
    if (auto failure = export_::save(target, bytes)) return Error{std::move(*failure)};
    // The workbook now holds this state; findings CSV keeps no answers or settings, so after one the
    // check is as unsaved as before. A change made while the file was written stays unsaved.
    state.note(fmt::format("saved {} ({} bytes)", csv ? "findings CSV" : "workbook", bytes.size()));
    if (!csv) mark_saved(state, shell, *pair);
    return std::optional<Saved>(Saved{file_name_text(target), csv ? "csv" : "xlsx"});
}

Outcome<std::optional<std::string>> save_diagnostics(app::Shell& shell, const std::string& text) {
    const auto chosen = shell.save_dialog(app::SaveRequest{"Save diagnostics", "Crewlark diagnostics.txt", {{"Text", {"txt"}}}});
    if (!chosen) return std::optional<std::string>{};
    if (auto failure = export_::save(*chosen, text)) return Error{std::move(*failure)};
    const std::string last = std::filesystem::path(*chosen).filename().string();
    const bool named = !last.empty() && last != "." && last != ".." && unicode::is_valid_utf8(last);
    return std::optional<std::string>(named ? last : std::string());
}

}  // namespace crewlark::commands
