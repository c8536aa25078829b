// open_file, save and save_diagnostics: the commands that go through the file dialogs. No lock of
// the application state is held while a dialog is open.

#include <filesystem>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/export.hpp"
#include "crewlark/unicode.hpp"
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

}  // namespace

Outcome<std::optional<ui::UiReport>> open_file(AppState& state, app::Shell& shell) {
    const auto path = shell.open_dialog(kOpenRequest);
    if (!path) return std::optional<ui::UiReport>{};
    auto opened = open_path(state, shell, *path);
    if (auto* error = std::get_if<Error>(&opened)) return std::move(*error);
    return std::optional<ui::UiReport>(std::move(std::get<ui::UiReport>(opened)));
}

Outcome<std::optional<Saved>> save(AppState& state, app::Shell& shell) {
    std::optional<settings::Settings> current;
    {
        auto lock = state.session.lock();
        if (*lock) current = (*lock)->settings;
    }
    std::string proposed;
    {
        auto lock = state.report.lock();
        // A check of nothing would save "No problems found" over a file that was never read.
        if (current && (lock->error || lock->reading.assignments.empty())) return Error{std::string(kNothingRead)};
        proposed = export_::default_name(*lock, current.value_or(default_settings()));
    }
    const app::SaveRequest request{"Save the schedule check", proposed, {kWorkbookType, kFindingsType}};
    const auto choice = shell.save_dialog_with_type(request);
    if (!choice) return std::optional<Saved>{};
    const std::string* chosen = &choice->path;

    std::optional<session::Session> session;
    {
        auto lock = state.session.lock();
        if (*lock) session = (*lock)->clone();
    }
    if (!session) return Error{"Nothing to save yet."};
    const model::Report report = *state.report.lock();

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

    const std::string bytes = csv ? export_::findings_csv(report) : export_::workbook(*session, report);
    if (auto failure = export_::save(target, bytes)) return Error{std::move(*failure)};
    state.note(fmt::format("saved {} ({} bytes)", csv ? "findings CSV" : "workbook", bytes.size()));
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
