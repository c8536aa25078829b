#pragma once
// The JSON forms of a question, an answer and a (question, answer) pair, shared by the session JSON
// and the question views, with their strict readers.
//
// Writing: a question is an object with "type" first and the kind's fields in declaration order; an
// answer is "yes", "no" or {"pick": text}; a pair is [question, answer]. Reading accepts the tag
// anywhere in the object, each record also as an array of its fields, skips unknown keys and refuses
// repeated or missing ones, nulls and anything of a wrong type.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "crewlark/calendar.hpp"
#include "crewlark/model.hpp"

namespace crewlark::session {

// The value of "type" for each question kind ("same_person", ... "paste_as_table").
std::string_view type_tag(model::QuestionKind kind);

nlohmann::ordered_json question_json(const model::Question& question);
nlohmann::ordered_json answer_json(const model::Answer& answer);
nlohmann::ordered_json pair_json(const model::Question& question, const model::Answer& answer);

// Compact text with only the escapes JSON requires; text that is not valid UTF-8 is written with
// U+FFFD in its place, so the result is always valid JSON. The one writer of compact JSON, for values
// that keep their keys' order and for those that sort them.
std::string compact(const nlohmann::ordered_json& value);
std::string compact(const nlohmann::json& value);

// A date as the session writes it: "2026-10-10"; a year outside 0..9999 with its sign and at least four
// digits ("-0001-01-01", "+10000-01-01").
std::string date_text(Date date);
// The written form back, also a signed year of four or more digits; none for a day that does not exist.
std::optional<Date> parse_date_text(std::string_view text);

// Strict readers of one whole JSON text holding one value (white space around it allowed).
std::optional<model::Question> question_from_json(std::string_view text);
std::optional<model::Answer> answer_from_json(std::string_view text);
std::optional<std::pair<model::Question, model::Answer>> pair_from_json(std::string_view text);

}  // namespace crewlark::session
