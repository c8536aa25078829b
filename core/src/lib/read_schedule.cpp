#include "crewlark/freetext.hpp"
#include "crewlark/layout_choice.hpp"
#include "crewlark/lib.hpp"
#include "crewlark/read.hpp"
#include "base/out_of_memory.hpp"
#include "lib/unguarded.hpp"
#include "read/unguarded.hpp"

namespace crewlark {

ReadingResult read_schedule_unguarded(const model::Input& input, const settings::Settings& settings,
                                      const model::Answers& answers, const matching::Tiebreaker& tiebreaker,
                                      std::optional<model::Unread>* unread) {
    model::Reading reading;
    const bool file = std::holds_alternative<model::FileInput>(input);
    {
        auto workbook = read::read_unguarded(input);
        if (const auto* error = std::get_if<model::ReadError>(&workbook)) return *error;
        // The workbook goes out of scope here: a large file's cells need not live through the check.
        const auto& book = std::get<read::Workbook>(workbook);
        reading = layout::read_workbook(book, settings, answers, tiebreaker);
        if (file && unread && reading.assignments.empty() && reading.jobs.empty()) *unread = layout::why_unread(book);
    }
    if (!reading.assignments.empty() || !reading.jobs.empty()) return reading;
    if (file) return model::ReadError::NotASchedule;
    // Pasted lines that are no table: what the table reading found (notes, questions) is dropped.
    return freetext::read(std::get<model::TextInput>(input).text, settings.today, tiebreaker);
}

ReadingResult read_schedule_with(const model::Input& input, const settings::Settings& settings,
                                 const model::Answers& answers, const matching::Tiebreaker& tiebreaker) {
    auto result = unless_out_of_memory([&] { return read_schedule_unguarded(input, settings, answers, tiebreaker); });
    return result ? std::move(*result) : ReadingResult(model::ReadError::Unreadable);
}

}  // namespace crewlark
