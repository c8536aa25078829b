/*
 * Picks the fields of a record out of a parsed tree, whether it is written as an object or as an
 * array. Both forms end as a list of pointers in the order of the wanted names, so callers can
 * convert by position with the small typed functions at the end. The pointers and the tag refer
 * into the record passed in, which must outlive them.
 */
#include "session/records.hpp"

#include <algorithm>
#include <limits>

#include "session/question_json.hpp"

namespace crewlark::session::records {

namespace {

// Fills `out` from an object's members other than `skip_key`: each wanted key once, the rest ignored.
bool object_fields(const Value& record, std::span<const std::string_view> names, std::string_view skip_key,
                   std::vector<const Value*>& out) {
    // A null slot means not seen yet: a slot already filled reveals a repeated key, and one still
    // null at the end a missing key. With the names a, b and the members b, x, a, slot 1 is
    // filled, x is passed over, then slot 0 is filled.
    out.assign(names.size(), nullptr);
    for (std::size_t m = 0; m < record.keys.size(); ++m) {
        if (record.keys[m] == skip_key) continue;
        const auto it = std::find(names.begin(), names.end(), record.keys[m]);
        if (it == names.end()) continue;
        auto& slot = out[static_cast<std::size_t>(it - names.begin())];
        if (slot) return false;
        slot = &record.values[m];
    }
    return std::all_of(out.begin(), out.end(), [](const Value* v) { return v != nullptr; });
}

}  // namespace

std::optional<std::vector<const Value*>> fields(const Value& record, std::span<const std::string_view> names) {
    std::vector<const Value*> out;
    if (record.type == Value::Type::Object) {
        if (!object_fields(record, names, {}, out)) return std::nullopt;
        return out;
    }
    // Positions carry no names, so the element count is the only check on an array here; wrong
    // types surface when the caller converts.
    if (record.type != Value::Type::Array || record.items.size() != names.size()) return std::nullopt;
    for (const auto& item : record.items) out.push_back(&item);
    return out;
}

std::optional<Tagged> tagged(const Value& record, std::string_view tag_key, const NamesOf& names_of) {
    Tagged result;
    if (record.type == Value::Type::Object) {
        // The tag may stand anywhere, so the fields are taken only once the whole object is known.
        const Value* tag = nullptr;
        // The scan goes on after the tag is found, so that a second one is noticed and the record
        // refused.
        for (std::size_t m = 0; m < record.keys.size(); ++m) {
            if (record.keys[m] != tag_key) continue;
            if (tag) return std::nullopt;
            tag = &record.values[m];
        }
        if (!tag || tag->type != Value::Type::String) return std::nullopt;
        const auto names = names_of(tag->string);
        if (!names) return std::nullopt;
        result.tag = tag->string;
        if (!object_fields(record, *names, tag_key, result.fields)) return std::nullopt;
        return result;
    }
    if (record.type != Value::Type::Array || record.items.empty()) return std::nullopt;
    const Value& tag = record.items.front();
    if (tag.type != Value::Type::String) return std::nullopt;
    const auto names = names_of(tag.string);
    // One element more than the names, for the tag in front: a kind with two fields needs three
    // elements, and one without fields is complete as the tag alone.
    if (!names || record.items.size() != names->size() + 1) return std::nullopt;
    result.tag = tag.string;
    for (std::size_t i = 1; i < record.items.size(); ++i) result.fields.push_back(&record.items[i]);
    return result;
}

std::optional<std::string> text(const Value& v) {
    if (v.type != Value::Type::String) return std::nullopt;
    return v.string;
}

// One element that is not a string refuses the whole list; an empty array gives an empty list.
std::optional<std::vector<std::string>> texts(const Value& v) {
    if (v.type != Value::Type::Array) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(v.items.size());
    for (const auto& item : v.items) {
        if (item.type != Value::Type::String) return std::nullopt;
        out.push_back(item.string);
    }
    return out;
}

// The range is checked before the cast, which would otherwise wrap: 4294967296 would become 0.
std::optional<uint32_t> u32(const Value& v) {
    if (v.type != Value::Type::Unsigned || v.number > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(v.number);
}

std::optional<bool> flag(const Value& v) {
    if (v.type != Value::Type::Bool) return std::nullopt;
    return v.boolean;
}

std::optional<Date> date(const Value& v) {
    if (v.type != Value::Type::String) return std::nullopt;
    return parse_date_text(v.string);
}

}  // namespace crewlark::session::records
