#pragma once
// The question, answer and pair readers over an already parsed strict tree, for the session reader.

#include <optional>
#include <utility>

#include "crewlark/model.hpp"
#include "session/strict_json.hpp"

namespace crewlark::session {

std::optional<model::Question> read_question(const strict::Value& value);
std::optional<model::Answer> read_answer(const strict::Value& value);
std::optional<std::pair<model::Question, model::Answer>> read_pair(const strict::Value& value);

}  // namespace crewlark::session
