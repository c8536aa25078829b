/*
 * Decodes one command's JSON arguments a key at a time and keeps the text of the first failure.
 * The constructor streams the text once to measure its nesting. Most getters go through find,
 * which parses the text into a tree when first needed, while rows streams the text again and
 * leaves the other keys behind for later getters, so it has to be called before them to avoid that
 * tree. Once an error is set the getters return nothing, so a caller may decode several keys and
 * check afterwards. Only a view of the text is stored, so the caller must keep it alive.
 */
#include "args.hpp"

#include <fmt/format.h>

#include "crewlark/app/commands.hpp"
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

// An array where a text belongs gives "invalid type: sequence, expected a string".
std::string invalid_type(const json& value, std::string_view expected) {
    return fmt::format("invalid type: {}, expected {}", unexpected(value), expected);
}

// A non-negative integer that fits 64 bits, or the reader's message.
std::variant<uint64_t, std::string> count(const json& value) {
    // Unsigned has to be tested first, because is_number_integer is true for unsigned numbers as
    // well. The parser stores plain non-negative integers as unsigned, so the second test is left
    // with those written with a minus sign, such as -1.
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    if (value.is_number_integer()) return fmt::format("invalid value: {}, expected {}", unexpected(value), kIndex);
    // Floating point numbers end here, and so do 1.0 and integers past 64 bits: the parser stores
    // 18446744073709551616 as floating point, so it is refused for its type, not its value.
    return invalid_type(value, kIndex);
}

// Walks the text without keeping anything and tells whether it nests deeper than the limit; a text
// that is no JSON counts as flat here (it is refused, as no object, where it is decoded).
class DepthProbe : public nlohmann::json_sax<json> {
public:
    bool too_deep() const { return too_deep_; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool open() {
        // With a limit of 32, the 32nd container open at once still passes and the 33rd sets the
        // flag. Returning false from a handler ends the parse.
        if (++depth_ <= kMaxArgsDepth) return true;
        too_deep_ = true;
        return false;  // nothing after this needs reading
    }
    bool close() {
        --depth_;
        return true;
    }
    std::size_t depth_ = 0;
    bool too_deep_ = false;
};

// Decodes the value of one key of the top-level object as rows of cell texts while the text is
// read, keeping only the cells; stops keeping at the first value of a wrong type or past a limit,
// and reads on only to learn whether the whole text is JSON (a text that is not is no object, so
// its key is missing).
class RowsReader : public nlohmann::json_sax<json> {
public:
    explicit RowsReader(std::string_view key) : key_(key) {}

    enum class Outcome { Missing, Rows, WrongType, TooMany, TooLarge };
    // Stays Missing until the key is met in the top-level object.
    Outcome outcome = Outcome::Missing;
    std::string why;  // for WrongType: "invalid type: …, expected …"
    session::Rows rows;

    bool null() override { return scalar(json(nullptr)); }
    bool boolean(bool v) override { return scalar(json(v)); }
    bool number_integer(number_integer_t v) override { return scalar(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(json(v)); }
    bool binary(binary_t&) override { return scalar(json(nullptr)); }
    bool string(string_t& v) override {
        if (keeping_ && depth_ == 3) {
            if (rows.back().size() == session::kMaxTableColumns) return stop(Outcome::TooMany);
            // Each cell counts one more than its bytes, so empty cells add up too: "Mon" adds 4
            // and "" adds 1.
            text_size_ += v.size() + 1;
            if (text_size_ > kTextLimit) return stop(Outcome::TooLarge);
            rows.back().push_back(std::move(v));
            return true;
        }
        return scalar(json(std::move(v)));
    }
    bool start_object(std::size_t) override {
        if (depth_ == 0) top_object_ = true;
        const bool ok = container(json::object());
        ++depth_;
        return ok;
    }
    bool key(string_t& k) override {
        // Keys of nested objects sit deeper than 1 and are passed over, so the same name further
        // down is not taken for the argument.
        if (depth_ == 1) {
            at_key_ = k == key_;
            other_key_ = k;
        }
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        bool ok = true;
        // Depth here is that of the containers already open: the key's value starts at 1, a row at
        // 2, a cell at 3.
        if (value_here() && top_object_) {
            // The key's value, once more if the key comes again: the last one counts, as in an object.
            outcome = Outcome::Rows;
            why.clear();
            rows.clear();
            text_size_ = 0;
            keeping_ = true;
        } else if (keeping_ && depth_ == 2) {
            // Tested before the row is added, so exactly kMaxTableRows rows pass and the next one
            // is refused.
            if (rows.size() == session::kMaxTableRows) {
                ok = stop(Outcome::TooMany);
            } else {
                rows.emplace_back();
            }
        } else {
            ok = container(json::array());
        }
        // Raised even when nothing is kept, because the matching end_array is still read and
        // lowers it again.
        ++depth_;
        return ok;
    }
    bool end_array() override {
        --depth_;
        // Back at depth 1 the key's own array has closed. If keeping went on, the inner arrays of
        // a later key, as in "x": [["a"]], would be added as rows.
        if (depth_ == 1) keeping_ = false;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        invalid_ = true;
        return false;
    }

    // Whether the text was a JSON object at all.
    bool object() const { return top_object_ && !invalid_; }
    // The other keys of the object with their values, a container as an empty one of its kind: the
    // arguments beside the rows are decoded from these, never from a tree of the whole text.
    json others = json::object();

private:
    // Tells whether the value now starting belongs to the wanted key, and clears the mark, so a
    // second call for the same value answers false.
    bool value_here() {
        const bool here = depth_ == 1 && at_key_;
        if (depth_ == 1) at_key_ = false;
        return here;
    }
    // Has to run before value_here, which clears at_key_; in the other order the wanted key's own
    // value would be stored among the others under its name.
    void keep_other(const json& value) {
        if (depth_ == 1 && top_object_ && !at_key_) others[other_key_] = value;
    }
    // A scalar where a row or a cell belongs (or as the key's value) is a wrong type.
    bool scalar(const json& value) {
        keep_other(value);
        if (value_here()) return wrong(value, kRows);
        if (keeping_ && depth_ == 2) return wrong(value, kRow);
        if (keeping_ && depth_ == 3) return wrong(value, kString);
        return true;
    }
    bool container(const json& kind) {
        keep_other(kind);
        if (value_here()) return wrong(kind, kRows);
        if (keeping_ && depth_ == 2) return wrong(kind, kRow);
        if (keeping_ && depth_ == 3) return wrong(kind, kString);
        return true;
    }
    bool wrong(const json& value, std::string_view expected) {
        why = invalid_type(value, expected);
        return stop(Outcome::WrongType);
    }
    // Keeps nothing more of this value; the rest of the text is still read.
    bool stop(Outcome why_stopped) {
        // Returning true keeps the parser going to the end, since a broken tail must still turn
        // the outcome into a missing key. A later duplicate of the key can also replace this
        // outcome and start keeping again.
        outcome = why_stopped;
        keeping_ = false;
        rows.clear();
        rows.shrink_to_fit();
        return true;
    }

    std::string_view key_;
    std::string other_key_;
    // Containers open around the next event; for {"rows": [["a"]]} it is 3 when "a" arrives.
    std::size_t depth_ = 0;
    std::size_t text_size_ = 0;
    bool at_key_ = false;
    bool keeping_ = false;
    bool top_object_ = false;
    bool invalid_ = false;
};

}  // namespace

std::string unexpected(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return fmt::format("boolean `{}`", value.get<bool>());
        case json::value_t::number_integer: return fmt::format("integer `{}`", value.get<int64_t>());
        case json::value_t::number_unsigned: return fmt::format("integer `{}`", value.get<uint64_t>());
        case json::value_t::number_float: return fmt::format("floating point `{}`", value.get<double>());
        case json::value_t::string: return fmt::format("string {}", session::compact(value));
        // Containers are named by kind only, so a large value never ends up in an error text.
        // Parsed JSON text holds no binary values, which leaves objects for the default.
        case json::value_t::array: return "sequence";
        default: return "map";
    }
}

Args::Args(std::string_view command, std::string_view args_json) : command_(command), text_(args_json) {
    DepthProbe probe;
    // The result is ignored on purpose: broken JSON is no error at this point and shows up as
    // missing keys later.
    json::sax_parse(text_, &probe, json::input_format_t::json, true);
    if (probe.too_deep())
        error_ = fmt::format("invalid args for command `{}`: nested deeper than {} levels", command_, kMaxArgsDepth);
}

const json& Args::object() {
    if (!object_) {
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object
        // either and so becomes an empty one.
        object_ = json::parse(text_, nullptr, false);
        // Anything but an object carries no keys, so every argument of it is missing.
        if (!object_->is_object()) object_ = json::object();
    }
    return *object_;
}

void Args::fail(std::string_view key, std::string_view why) {
    // Later failures leave the text alone, so the order of the getter calls decides which problem
    // is reported.
    if (error_.empty()) error_ = fmt::format("invalid args `{}` for command `{}`: {}", key, command_, why);
}

const json* Args::find(std::string_view key) {
    // Also stops arguments that were refused for their depth from being parsed into a tree.
    if (!error_.empty()) return nullptr;
    const json& all = object();
    const auto it = all.find(key);
    if (it == all.end()) {
        fail(key, fmt::format("command {} missing required key {}", command_, key));
        return nullptr;
    }
    // Points into object_, so it holds only while that tree stays in place.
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
        // Elements past the end are still checked for their type but not stored, so a wrong
        // element is reported ahead of a wrong length.
        if (i < out.size()) out[i] = day.get<bool>();
    }
    if (v->size() != out.size()) {
        fail(key, fmt::format("invalid length {}, expected {}", v->size(), kDays));
        return std::nullopt;
    }
    return out;
}

std::optional<session::Rows> Args::rows(std::string_view key) {
    if (!error_.empty()) return std::nullopt;
    RowsReader reader(key);
    json::sax_parse(text_, &reader, json::input_format_t::json, true);
    using Outcome = RowsReader::Outcome;
    // A text that is no object is tested first: broken JSON counts as a missing key even when the
    // reader had already found a wrong type or passed a limit.
    if (!reader.object() || reader.outcome == Outcome::Missing) {
        fail(key, fmt::format("command {} missing required key {}", command_, key));
        return std::nullopt;
    }
    switch (reader.outcome) {
        case Outcome::WrongType: fail(key, reader.why); return std::nullopt;
        case Outcome::TooMany:
            // The limits set error_ directly, leaving out the prefix that fail adds, because these
            // are whole sentences. Nothing is overwritten, as error_ was empty on entry.
            error_ = fmt::format(
                "That table is too big to edit here (over {} rows or {} columns). Edit it in your spreadsheet and "
                "open it again.",
                session::kMaxTableRows, session::kMaxTableColumns);
            return std::nullopt;
        case Outcome::TooLarge: error_ = std::string(kTableTooLarge); return std::nullopt;
        default: break;
    }
    // Later getters read from these keys instead of parsing the whole text. A tree that was
    // already parsed is kept, since it holds everything.
    if (!object_) object_ = std::move(reader.others);
    return std::move(reader.rows);
}

std::optional<selftest::Rendered> Args::rendered(std::string_view key) {
    const json* v = find(key);
    if (!v) return std::nullopt;
    uint64_t fields[3] = {};
    constexpr std::string_view kFields[3] = {"flags", "questions", "people"};
    // Takes either an object with the three named fields, where extra keys are ignored, or an
    // array of three numbers in the order of kFields.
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
        // Numbers are checked before the length: [1, -2] is refused for the -2, while [1, 2] gives
        // "invalid length 2".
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
