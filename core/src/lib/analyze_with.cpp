#include "crewlark/analyze.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/matching.hpp"
#include "crewlark/view.hpp"

namespace crewlark {

model::Report analyze_with(const model::Input& input, const settings::Settings& settings,
                           const model::Answers& answers, const matching::Tiebreaker& tiebreaker) {
    model::Report report;
    auto read = read_schedule_with(input, settings, answers, tiebreaker);
    if (auto* error = std::get_if<model::ReadError>(&read)) {
        // Nothing was read, so nothing is matched or checked: the report carries the error alone.
        report.error = *error;
        return report;
    }
    report.reading = std::move(std::get<model::Reading>(read));
    auto matching = matching::match_entities(report.reading, answers, tiebreaker);
    auto checked = analyze::analyze(report.reading, settings, matching);
    report.questions = report.reading.questions;
    report.questions.insert(report.questions.end(), matching.questions.begin(), matching.questions.end());
    // The grid marks exactly the findings the report lists.
    report.week_view = view::build(report.reading, settings, matching, checked.flags);
    report.flags = std::move(checked.flags);
    report.infos = std::move(checked.infos);
    report.merges = std::move(matching.merges);
    return report;
}

}  // namespace crewlark
