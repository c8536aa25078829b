// answer and undo_chip: each takes what it needs from the last report under the report lock, then
// records the pair under the session lock (never both at once), then refreshes. The pair is
// recorded only into the schedule that report was made from: a question or a match of a schedule
// that has since been replaced is gone, whatever its subject or position says.

#include "crewlark/app/commands.hpp"
#include "crewlark/describe.hpp"
#include "document.hpp"

namespace crewlark::commands {

namespace {

// The kinds answered with a picked text; every other kind is answered Yes or No.
bool is_choice(model::QuestionKind kind) {
    return kind == model::QuestionKind::PickSheet || kind == model::QuestionKind::PickLayout ||
           kind == model::QuestionKind::ColumnRole;
}

Outcome<ui::UiReport> record(AppState& state, app::Shell& shell, uint64_t schedule, model::Question question,
                             model::Answer reply, std::string_view gone) {
    {
        auto lock = state.session.lock();
        if (*lock) {
            if (state.schedule != schedule) return Error{std::string(gone)};
            (*lock)->answers.push(std::move(question), std::move(reply));
            ++state.revision;
        }
    }
    return refresh(state, shell);
}

constexpr std::string_view kSettled = "That question was already settled.";
constexpr std::string_view kMatchGone = "That match is gone.";

}  // namespace

Outcome<ui::UiReport> answer(AppState& state, app::Shell& shell, std::string_view subject, const std::string& option) {
    std::optional<model::Question> question;
    uint64_t schedule = 0;
    {
        auto lock = state.report.lock();
        schedule = lock->schedule;
        for (const auto& q : lock->report.questions) {
            if (q.subject() == subject) {
                question = q;
                break;
            }
        }
    }
    if (!question) return Error{std::string(kSettled)};
    model::Answer reply = is_choice(question->kind()) ? model::Answer::pick(option)
                          : option == "Yes"           ? model::Answer::yes()
                                                      : model::Answer::no();
    return record(state, shell, schedule, std::move(*question), std::move(reply), kSettled);
}

Outcome<ui::UiReport> undo_chip(AppState& state, app::Shell& shell, uint64_t index) {
    std::optional<matching::Merge> merge;
    uint64_t schedule = 0;
    {
        auto lock = state.report.lock();
        schedule = lock->schedule;
        const auto& merges = lock->report.merges;
        if (index < merges.size()) merge = merges[static_cast<std::size_t>(index)];
    }
    if (!merge) return Error{std::string(kMatchGone)};
    return record(state, shell, schedule, describe::undo_question(*merge), model::Answer::no(), kMatchGone);
}

}  // namespace crewlark::commands
