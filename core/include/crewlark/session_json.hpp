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

#include <nlohmann/json.hpp>

#include "crewlark/model.hpp"

namespace crewlark::session {

// A question as JSON: "type" first, then the kind's fields.
nlohmann::ordered_json question_json(const model::Question& question);

// Compact text with only the escapes JSON requires; text that is not valid UTF-8 is written with
// U+FFFD in its place, so the result is always valid JSON. The one writer of compact JSON, for values
// that keep their keys' order and for those that sort them.
std::string compact(const nlohmann::ordered_json& value);
std::string compact(const nlohmann::json& value);

// Strict readers of one whole JSON text holding one value (white space around it allowed).
std::optional<model::Question> question_from_json(std::string_view text);
std::optional<model::Answer> answer_from_json(std::string_view text);

}  // namespace crewlark::session
