#include "crewlark/freetext.hpp"
#include "crewlark/layout_choice.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/read.hpp"

namespace crewlark {

ReadingResult read_schedule_with(const model::Input& input, const settings::Settings& settings,
                                 const model::Answers& answers, const matching::Tiebreaker& tiebreaker) {
    model::Reading reading;
    {
        auto workbook = read::read(input);
        if (const auto* error = std::get_if<model::ReadError>(&workbook)) return *error;
        // The workbook goes out of scope here: a large file's cells need not live through the check.
        reading = layout::read_workbook(std::get<read::Workbook>(workbook), settings, answers, tiebreaker);
    }
    if (!reading.assignments.empty() || !reading.jobs.empty()) return reading;
    if (std::holds_alternative<model::FileInput>(input)) return model::ReadError::NotASchedule;
    // Pasted lines that are no table: what the table reading found (notes, questions) is dropped.
    return freetext::read(std::get<model::TextInput>(input).text, settings.today, tiebreaker);
}

}  // namespace crewlark
