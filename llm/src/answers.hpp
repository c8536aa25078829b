#pragma once
// The question object each tiebreaker operation sends, and how each answer object is read.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "crewlark/llm/prompts.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::llm::answers {

// {"a","b", and "others_on_roster" (people) or "other_sites"}: the others less a and b, at most ten.
nlohmann::json name_question(prompts::Task task, std::string_view a, std::string_view b,
                             const std::vector<std::string>& others);
// {"cell","column","neighbors"}: the first three neighbours.
nlohmann::json cell_question(std::string_view text, std::string_view column_word,
                             const std::vector<std::string>& neighbours);
// {"header","samples"}: the first eight samples.
nlohmann::json column_question(std::string_view title, const std::vector<std::string>& samples);
// {"known_people","known_sites","line"}: all of them.
nlohmann::json text_question(std::string_view line, const std::vector<std::string>& known_people,
                             const std::vector<std::string>& known_sites);

// The answer object's "answer" when it is a JSON string.
std::optional<std::string> answer_text(const std::optional<nlohmann::json>& answer);
// The "answer" text and the "confidence" (0 when missing or not a number); none without the text.
std::optional<std::pair<std::string, float>> name_answer(const std::optional<nlohmann::json>& answer);
// Same for exactly "same" at or above the threshold, Different for exactly "different", else NoOpinion.
matching::Verdict verdict_of(const std::optional<std::pair<std::string, float>>& answer, float threshold);
// The entries of a free-text answer, day by day and person by person within each well-formed group;
// none when there are none or any person or site is not found in the line.
std::optional<std::vector<matching::TextEntry>> text_entries(const std::optional<nlohmann::json>& answer,
                                                             std::string_view line);

}  // namespace crewlark::llm::answers
