#pragma once
// Decoding a command's arguments from its JSON object, one key at a time in the command table's
// order; the first that fails decides the error text and the rest are not looked at. Arguments
// nested deeper than any command's are refused before anything is decoded, and the rows of an
// edited table are decoded straight from the text, counted against the table limits as they come,
// so neither ever becomes a tree of JSON values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "crewlark/app/selftest.hpp"
#include "crewlark/session.hpp"
#include "crewlark/settings.hpp"

namespace crewlark::commands {

class Args {
public:
    Args(std::string_view command, std::string_view args_json);

    std::optional<std::string> text(std::string_view key);
    std::optional<uint64_t> index(std::string_view key);
    std::optional<settings::Workdays> days(std::string_view key);
    std::optional<session::Rows> rows(std::string_view key);
    std::optional<selftest::Rendered> rendered(std::string_view key);

    // "invalid args `{key}` for command `{command}`: {why}" for the first failure, or the sentence
    // that refused the arguments whole; empty while none.
    const std::string& error() const { return error_; }

private:
    const nlohmann::json& object();
    const nlohmann::json* find(std::string_view key);
    void fail(std::string_view key, std::string_view why);

    std::string command_;
    std::string_view text_;
    std::optional<nlohmann::json> object_;
    std::string error_;
};

// The deepest nesting of arrays and objects any command's arguments need, with room to spare.
inline constexpr std::size_t kMaxArgsDepth = 32;

// How a JSON value is named in a type error: "null", "boolean `true`", "integer `-1`",
// "floating point `1.5`", "string \"x\"", "sequence", "map".
std::string unexpected(const nlohmann::json& value);

}  // namespace crewlark::commands
