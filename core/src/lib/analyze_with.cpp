#include "crewlark/analyze.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/matching.hpp"
#include "crewlark/view.hpp"
#include "base/out_of_memory.hpp"
#include "lib/unguarded.hpp"

namespace crewlark {

namespace {

constexpr std::string_view kTooLargeNote = "The file is too large to read on this computer.";

model::Report check(const model::Input& input, const settings::Settings& settings, const model::Answers& answers,
                    const matching::Tiebreaker& tiebreaker) {
    model::Report report;
    auto read = read_schedule_unguarded(input, settings, answers, tiebreaker, &report.unread);
    if (auto* error = std::get_if<model::ReadError>(&read)) {
        // Nothing was read, so nothing is matched or checked: the report carries the error alone.
        report.error = *error;
        return report;
    }
    report.reading = std::move(std::get<model::Reading>(read));
    auto matching = matching::match_entities(report.reading, answers, tiebreaker);
    // The check and the grid both go through every entry's names: they are numbered once for both.
    auto numbering = matching::number_names(report.reading, matching);
    auto checked = analyze::analyze(report.reading, settings, numbering);
    for (auto& note : matching.notes) report.reading.notes.push_back(std::move(note));
    // A weekday question stays raised in the reading whatever the answer, so that the answer keeps
    // applying when the file is read again; once answered it is no longer open, and the report's
    // questions are the ones still open.
    for (const auto& q : report.reading.questions)
        if (q.kind() != model::QuestionKind::WeekdayMismatch || !answers.get(q)) report.questions.push_back(q);
    report.questions.insert(report.questions.end(), matching.questions.begin(), matching.questions.end());
    // The grid marks exactly the findings the report lists.
    report.week_view = view::build(report.reading, settings, numbering, checked.flags);
    report.flags = std::move(checked.flags);
    report.infos = std::move(checked.infos);
    report.merges = std::move(matching.merges);
    return report;
}

}  // namespace

model::Report analyze_with(const model::Input& input, const settings::Settings& settings,
                           const model::Answers& answers, const matching::Tiebreaker& tiebreaker) {
    if (auto report = unless_out_of_memory([&] { return check(input, settings, answers, tiebreaker); }))
        return std::move(*report);
    // What was read or checked before memory ran out is dropped with the rest: a part of a reading
    // would look like the whole.
    model::Report report;
    report.error = model::ReadError::Unreadable;
    report.reading.notes.emplace_back(kTooLargeNote);
    return report;
}

}  // namespace crewlark
