#include "args.hpp"

#include <fmt/format.h>

#include "crewlark/session_json.hpp"

namespace crewlark::commands {

namespace {

using json = nlohmann::json;

constexpr std::string_view kString = "a string";
constexpr std::string_view kIndex = "a non-negative integer";
constexpr std::string_view kBoolean = "a boolean";
constexpr std::string_view kDays = "an array of seven booleans";
constexpr std::string_view kRows = "an array of arrays of strings";
constexpr std::string_view kRow = "an array of strings";
constexpr std::string_view kRendered = "struct Rendered";
constexpr std::string_view kRenderedLength = "struct Rendered with 3 elements";

std::string invalid_type(const json& value, std::string_view expected) {
    return fmt::format("invalid type: {}, expected {}", unexpected(value), expected);
}

// A non-negative integer that fits 64 bits, or the reader's message.
std::variant<uint64_t, std::string> count(const json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    if (value.is_number_integer()) return fmt::format("invalid value: {}, expected {}", unexpected(value), kIndex);
    return invalid_type(value, kIndex);
}

}  // namespace

std::string unexpected(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return fmt::format("boolean `{}`", value.get<bool>());
        case json::value_t::number_integer: return fmt::format("integer `{}`", value.get<int64_t>());
        case json::value_t::number_unsigned: return fmt::format("integer `{}`", value.get<uint64_t>());
        case json::value_t::number_float: return fmt::format("floating point `{}`", value.get<double>());
        case json::value_t::string: return fmt::format("string {}", session::compact(value));
        case json::value_t::array: return "sequence";
        default: return "map";
    }
}

Args::Args(std::string_view command, std::string_view args_json) : command_(command) {
    object_ = json::parse(args_json, nullptr, false);
    // Anything but an object carries no keys, so every argument of it is missing.
    if (!object_.is_object()) object_ = json::object();
}

void Args::fail(std::string_view key, std::string_view why) {
    if (error_.empty()) error_ = fmt::format("invalid args `{}` for command `{}`: {}", key, command_, why);
}

const json* Args::find(std::string_view key) {
    if (!error_.empty()) return nullptr;
    const auto it = object_.find(key);
    if (it == object_.end()) {
        fail(key, fmt::format("command {} missing required key {}", command_, key));
        return nullptr;
    }
    return &*it;
}

std::optional<std::string> Args::text(std::string_view key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        fail(key, invalid_type(*v, kString));
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<uint64_t> Args::index(std::string_view key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    auto n = count(*v);
    if (const auto* why = std::get_if<std::string>(&n)) {
        fail(key, *why);
        return std::nullopt;
    }
    return std::get<uint64_t>(n);
}

std::optional<settings::Workdays> Args::days(std::string_view key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        fail(key, invalid_type(*v, kDays));
        return std::nullopt;
    }
    settings::Workdays out{};
    for (std::size_t i = 0; i < v->size(); ++i) {
        const json& day = (*v)[i];
        if (!day.is_boolean()) {
            fail(key, invalid_type(day, kBoolean));
            return std::nullopt;
        }
        if (i < out.size()) out[i] = day.get<bool>();
    }
    if (v->size() != out.size()) {
        fail(key, fmt::format("invalid length {}, expected {}", v->size(), kDays));
        return std::nullopt;
    }
    return out;
}

std::optional<session::Rows> Args::rows(std::string_view key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        fail(key, invalid_type(*v, kRows));
        return std::nullopt;
    }
    session::Rows out;
    out.reserve(v->size());
    for (const json& row : *v) {
        if (!row.is_array()) {
            fail(key, invalid_type(row, kRow));
            return std::nullopt;
        }
        auto& cells = out.emplace_back();
        cells.reserve(row.size());
        for (const json& cell : row) {
            if (!cell.is_string()) {
                fail(key, invalid_type(cell, kString));
                return std::nullopt;
            }
            cells.push_back(cell.get<std::string>());
        }
    }
    return out;
}

std::optional<selftest::Rendered> Args::rendered(std::string_view key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    uint64_t fields[3] = {};
    constexpr std::string_view kFields[3] = {"flags", "questions", "people"};
    if (v->is_object()) {
        for (std::size_t i = 0; i < 3; ++i) {
            const auto it = v->find(kFields[i]);
            if (it == v->end()) {
                fail(key, fmt::format("missing field `{}`", kFields[i]));
                return std::nullopt;
            }
            auto n = count(*it);
            if (const auto* why = std::get_if<std::string>(&n)) {
                fail(key, *why);
                return std::nullopt;
            }
            fields[i] = std::get<uint64_t>(n);
        }
    } else if (v->is_array()) {
        for (std::size_t i = 0; i < v->size() && i < 3; ++i) {
            auto n = count((*v)[i]);
            if (const auto* why = std::get_if<std::string>(&n)) {
                fail(key, *why);
                return std::nullopt;
            }
            fields[i] = std::get<uint64_t>(n);
        }
        if (v->size() != 3) {
            fail(key, fmt::format("invalid length {}, expected {}", v->size(), kRenderedLength));
            return std::nullopt;
        }
    } else {
        fail(key, invalid_type(*v, kRendered));
        return std::nullopt;
    }
    return selftest::Rendered{fields[0], fields[1], fields[2]};
}

}  // namespace crewlark::commands
