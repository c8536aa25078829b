// answer, undo_chip and forget_answer. Each is given the generation of the report the user acted
// on and names its question or match by subject. The question or the match is taken from the last
// report under the report lock, then the pair is recorded under the session lock (never both at
// once), then the check is refreshed. Nothing is recorded once the schedule that report showed has
// been replaced: the question or the match belonged to it, whatever its subject says.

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

Outcome<ui::UiReport> refreshed_unless_stale(AppState& state, app::Shell& shell, Changed changed) {
    if (changed == Changed::Stale) return Error{std::string(kChangedMeanwhile)};
    return refresh(state, shell);
}

Outcome<ui::UiReport> record(AppState& state, app::Shell& shell, uint64_t generation, model::Question question,
                             model::Answer reply) {
    return refreshed_unless_stale(state, shell, change_session(state, generation, [&](session::Session& s) {
                                      s.answers.push(std::move(question), std::move(reply));
                                  }));
}

constexpr std::string_view kSettled = "That question was already settled.";
constexpr std::string_view kMatchGone = "That match is gone.";

// The last report, when the report of `generation` shows the schedule in place: the last report is
// then of that schedule too (it is stored before any newer report is answered). None otherwise.
std::shared_ptr<const model::Report> last_report_of(AppState& state, uint64_t generation) {
    if (!shows_current_schedule(state, generation)) return nullptr;
    return state.report.lock()->report;
}

}  // namespace

Outcome<ui::UiReport> answer(AppState& state, app::Shell& shell, uint64_t generation, std::string_view subject,
                             const std::string& option) {
    const auto report = last_report_of(state, generation);
    if (!report) {
        if (!state.session.lock()->has_value()) return Error{std::string(kSettled)};
        return Error{std::string(kChangedMeanwhile)};
    }
    std::optional<model::Question> question;
    for (const auto& q : report->questions) {
        if (q.subject() == subject) {
            question = q;
            break;
        }
    }
    if (!question) return Error{std::string(kSettled)};
    model::Answer reply = is_choice(question->kind()) ? model::Answer::pick(option)
                          : option == "Yes"           ? model::Answer::yes()
                                                      : model::Answer::no();
    return record(state, shell, generation, std::move(*question), std::move(reply));
}

Outcome<ui::UiReport> undo_chip(AppState& state, app::Shell& shell, uint64_t generation, std::string_view subject) {
    const auto report = last_report_of(state, generation);
    if (!report) {
        if (!state.session.lock()->has_value()) return Error{std::string(kMatchGone)};
        return Error{std::string(kChangedMeanwhile)};
    }
    std::optional<model::Question> undo;
    for (const auto& merge : report->merges) {
        auto question = describe::undo_question(merge);
        if (question.subject() == subject) {
            undo = std::move(question);
            break;
        }
    }
    if (!undo) return Error{std::string(kMatchGone)};
    return record(state, shell, generation, std::move(*undo), model::Answer::no());
}

Outcome<ui::UiReport> forget_answer(AppState& state, app::Shell& shell, uint64_t generation, std::string_view subject) {
    return refreshed_unless_stale(state, shell, change_session(state, generation, [&](session::Session& s) {
                                      const std::size_t before = s.answers.items.size();
                                      s.answers.forget(subject);
                                      return s.answers.items.size() != before;
                                  }));
}

}  // namespace crewlark::commands
