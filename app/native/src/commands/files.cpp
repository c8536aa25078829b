// open_file, save and save_diagnostics: the commands that go through the file dialogs. No lock of
// the application state is held while a dialog is open.

#include <filesystem>

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
#include "crewlark/app/model.hpp"
#include "crewlark/export.hpp"
#include "crewlark/unicode.hpp"
#include "crewlark/app/save_name.hpp"
#include "document.hpp"
#include "paths.hpp"
#include "saving.hpp"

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

// Passes the bytes on and counts them, for the note of what was saved.
class Counting final : public export_::Sink {
public:
    Counting(export_::Sink& out, uint64_t& count) : out_(out), count_(count) {}
    void write(std::string_view bytes) override {
        count_ += bytes.size();
        out_.write(bytes);
    }
    bool failed() const override { return out_.failed(); }

private:
    export_::Sink& out_;
    uint64_t& count_;
};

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

// The dialog shown again on the name the user chose, after they kept the file that name would replace.
void choose_again(app::SaveRequest& request, const std::string& target) {
    const std::filesystem::path path(target);
    request.proposed_name = path.filename().string();
    if (path.has_parent_path()) request.folder = path.parent_path().string();
}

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
    ui::UiReport out = ui::build(saved.session, saved.report, generation, "off");
    out.unsaved = false;
    store_report(state, Checked{saved.report, generation, saved.schedule, saved.revision});
    shell.push_event("report", ui::json_text(out));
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
        // A check of nothing would save "No problems found" for a file that was never read.
        const model::Report& shown = lock->report;
        if (current && (shown.error || (shown.reading.assignments.empty() && shown.reading.jobs.empty()))) {
            return Error{std::string(kNothingRead)};
        }
        proposed = export_::default_name(shown, current.value_or(default_settings()));
    }
    app::SaveRequest request{"Save the schedule check", proposed, {kWorkbookType, kFindingsType}, std::nullopt};
    bool csv = false;
    std::string target;
    Target checked;
    do {
        const auto choice = shell.save_dialog_with_type(request);
        if (!choice) return std::optional<Saved>{};
        // The type chosen in the dialog decides what is written, and the name's extension follows it;
        // a dialog that tells no type leaves it to the name's extension.
        csv = choice->filter && *choice->filter < request.filters.size()
                  ? request.filters[*choice->filter].extensions == kFindingsType.extensions
                  : is_csv(save_extension(choice->path));
        target = app::name_for_type(choice->path, csv ? "csv" : "xlsx");
        checked = check_target(state, shell, target);
        if (checked.next == Target::Next::Refuse) return Error{checked.refusal};
        if (checked.next == Target::Next::ChooseAgain) choose_again(request, target);
    } while (checked.next == Target::Next::ChooseAgain);

    // The findings written are those of the very session whose state is written beside them.
    const std::optional<Pair> pair = current_pair(state);
    if (!pair) return Error{"Nothing to save yet."};
    const model::Report& report = pair->report;

    uint64_t written = 0;
    const auto produce = [&](export_::Sink& out) -> std::optional<std::string> {
        Counting counted(out, written);
        if (csv) {
            counted.write(export_::findings_csv(report));
            return std::nullopt;
        }
        return export_::write_workbook(pair->session, report, counted);
    };
    if (auto failure = save_file(target, produce, export_::SaveOptions{checked.replace})) return Error{std::move(*failure)};
    // The workbook now holds this state; findings CSV keeps no answers or settings, so after one the
    // check is as unsaved as before. A change made while the file was written stays unsaved.
    state.note(fmt::format("saved {} ({} bytes)", csv ? "findings CSV" : "workbook", written));
    if (!csv) mark_saved(state, shell, *pair);
    return std::optional<Saved>(Saved{file_name_text(target), csv ? "csv" : "xlsx"});
}

Outcome<std::optional<std::string>> save_diagnostics(AppState& state, app::Shell& shell, const std::string& text) {
    app::SaveRequest request{"Save diagnostics", "Crewlark diagnostics.txt", {{"Text", {"txt"}}}, std::nullopt};
    std::string chosen;
    Target checked;
    do {
        const auto path = shell.save_dialog(request);
        if (!path) return std::optional<std::string>{};
        chosen = *path;
        checked = check_target(state, shell, chosen);
        if (checked.next == Target::Next::Refuse) return Error{checked.refusal};
        if (checked.next == Target::Next::ChooseAgain) choose_again(request, chosen);
    } while (checked.next == Target::Next::ChooseAgain);
    const auto produce = [&text](export_::Sink& out) -> std::optional<std::string> {
        out.write(text);
        return std::nullopt;
    };
    if (auto failure = save_file(chosen, produce, export_::SaveOptions{checked.replace})) return Error{std::move(*failure)};
    const std::string last = std::filesystem::path(chosen).filename().string();
    const bool named = !last.empty() && last != "." && last != ".." && unicode::is_valid_utf8(last);
    return std::optional<std::string>(named ? last : std::string());
}

}  // namespace crewlark::commands
