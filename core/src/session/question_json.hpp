#pragma once
// What only the session module and its tests use of the JSON forms: the question kinds' tags, the
// answer and pair writers, the written date, the pair reader, and the readers over an already parsed
// strict tree.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "crewlark/calendar.hpp"
#include "crewlark/model.hpp"
#include "crewlark/session_json.hpp"
#include "session/strict_json.hpp"

namespace crewlark::session {

// The value of "type" for each question kind ("same_person", ... "paste_as_table").
std::string_view type_tag(model::QuestionKind kind);

nlohmann::ordered_json answer_json(const model::Answer& answer);
nlohmann::ordered_json pair_json(const model::Question& question, const model::Answer& answer);

// A date as the session writes it: "2026-10-10"; a year outside 0..9999 with its sign and at least four
// digits ("-0001-01-01", "+10000-01-01").
std::string date_text(Date date);
// The written form back, also a signed year of four or more digits; none for a day that does not exist.
std::optional<Date> parse_date_text(std::string_view text);

// The strict reader of one whole JSON text holding one pair (white space around it allowed).
std::optional<std::pair<model::Question, model::Answer>> pair_from_json(std::string_view text);

// The readers over an already parsed strict tree, for the session reader.
std::optional<model::Question> read_question(const strict::Value& value);
std::optional<model::Answer> read_answer(const strict::Value& value);
std::optional<std::pair<model::Question, model::Answer>> read_pair(const strict::Value& value);

}  // namespace crewlark::session
