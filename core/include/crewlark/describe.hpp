#pragma once
// The words of questions and answers: each question as the sentence, options and choice in force the
// user sees; the words of an answer; the question that undoes a name match; the JSON of a question list.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crewlark/matching_records.hpp"
#include "crewlark/model.hpp"

namespace crewlark::describe {

// A question as the page shows it.
struct QuestionView {
    std::string subject;                 // Question::subject, sent back with the chosen option
    std::string text;                    // the sentence shown
    std::vector<std::string> options;    // empty when the question only informs
    std::optional<std::string> current;  // the choice in force (pick kinds only)
    model::Question question;
    bool operator==(const QuestionView&) const = default;
};

QuestionView question(const model::Question& question);
// "Yes", "No", or the picked text itself.
std::string answer(const model::Answer& answer);
// The question whose answer No keeps a merge's two spellings apart: SameSite for a job merge,
// SamePerson otherwise, with a = written and b = treated.
model::Question undo_question(const matching::Merge& merge);

// The list as the page reads it: [{"subject","text","options","current"?,"question"}, ...].
nlohmann::ordered_json to_json(const std::vector<QuestionView>& views);
// The same, written compactly.
std::string json_text(const std::vector<QuestionView>& views);

}  // namespace crewlark::describe
