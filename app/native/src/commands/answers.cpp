// answer and undo_chip: each takes what it needs from the last report under the report lock, then
// records the pair under the session lock (never both at once), then refreshes.

#include "crewlark/app/commands.hpp"
#include "crewlark/describe.hpp"

namespace crewlark::commands {

namespace {

// The kinds answered with a picked text; every other kind is answered Yes or No.
bool is_choice(model::QuestionKind kind) {
    return kind == model::QuestionKind::PickSheet || kind == model::QuestionKind::PickLayout ||
           kind == model::QuestionKind::ColumnRole;
}

ui::UiReport record(AppState& state, app::Shell& shell, model::Question question, model::Answer reply) {
    {
        auto lock = state.session.lock();
        if (*lock) (*lock)->answers.push(std::move(question), std::move(reply));
    }
    return refresh(state, shell);
}

}  // namespace

Outcome<ui::UiReport> answer(AppState& state, app::Shell& shell, std::string_view subject, const std::string& option) {
    std::optional<model::Question> question;
    {
        auto lock = state.report.lock();
        for (const auto& q : lock->questions) {
            if (q.subject() == subject) {
                question = q;
                break;
            }
        }
    }
    if (!question) return Error{"That question was already settled."};
    model::Answer reply = is_choice(question->kind()) ? model::Answer::pick(option)
                          : option == "Yes"           ? model::Answer::yes()
                                                      : model::Answer::no();
    return record(state, shell, std::move(*question), std::move(reply));
}

Outcome<ui::UiReport> undo_chip(AppState& state, app::Shell& shell, uint64_t index) {
    std::optional<matching::Merge> merge;
    {
        auto lock = state.report.lock();
        if (index < lock->merges.size()) merge = lock->merges[static_cast<std::size_t>(index)];
    }
    if (!merge) return Error{"That match is gone."};
    return record(state, shell, describe::undo_question(*merge), model::Answer::no());
}

}  // namespace crewlark::commands
