#pragma once
// Reading the session's records from the strict tree: each record is an object (members by key, in any
// order, each once, unknown keys skipped) or an array of its fields by position; tagged records name
// their kind under a tag key that may stand anywhere among the members.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "session/strict_json.hpp"

namespace crewlark::session::records {

using strict::Value;

// The fields named `names`, in that order, or none when one is missing, given twice, or the array form
// has another number of elements.
std::optional<std::vector<const Value*>> fields(const Value& record, std::span<const std::string_view> names);

// A tagged record: its tag, and its fields in the order `names_of(tag)` gives. `names_of` answers none
// for a tag that names no kind.
struct Tagged {
    std::string_view tag;
    std::vector<const Value*> fields;
};
using NamesOf = std::function<std::optional<std::span<const std::string_view>>(std::string_view tag)>;
std::optional<Tagged> tagged(const Value& record, std::string_view tag_key, const NamesOf& names_of);

// Field conversions; null and every other type are refused.
std::optional<std::string> text(const Value& v);
std::optional<std::vector<std::string>> texts(const Value& v);
std::optional<uint32_t> u32(const Value& v);
std::optional<bool> flag(const Value& v);
std::optional<Date> date(const Value& v);

}  // namespace crewlark::session::records
