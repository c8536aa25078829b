#include "session/strict_json.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace crewlark::session::strict {

namespace {

// Builds the tree from the parser's events. Containers under construction wait on a stack and are
// moved into their parent when they close, so no pointer into a growing vector is kept.
class TreeBuilder {
public:
    using json = nlohmann::json;

    explicit TreeBuilder(std::size_t budget) : left_(budget) {}
    bool over_budget() const { return over_; }

    bool null() { return add(Value{}); }
    bool boolean(bool b) {
        Value v;
        v.type = Value::Type::Bool;
        v.boolean = b;
        return add(std::move(v));
    }
    bool number_integer(json::number_integer_t) {
        // The parser reports only integers with a minus sign here; their value is never needed.
        Value v;
        v.type = Value::Type::Negative;
        return add(std::move(v));
    }
    bool number_unsigned(json::number_unsigned_t n) {
        Value v;
        v.type = Value::Type::Unsigned;
        v.number = n;
        return add(std::move(v));
    }
    bool number_float(json::number_float_t, const std::string&) {
        Value v;
        v.type = Value::Type::Float;
        return add(std::move(v));
    }
    bool string(std::string& s) {
        Value v;
        v.type = Value::Type::String;
        v.string = std::move(s);
        return add(std::move(v));
    }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Value::Type::Object); }
    bool key(std::string& k) {
        stack_.back().keys.push_back(std::move(k));
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::Type::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    std::optional<Value> take() { return std::move(root_); }

private:
    // Counts one more value; false once the budget is spent, which stops the parse.
    bool take_one() {
        if (left_ == 0) {
            over_ = true;
            return false;
        }
        --left_;
        return true;
    }
    bool open(Value::Type type) {
        if (stack_.size() >= kMaxDepth || !take_one()) return false;
        Value v;
        v.type = type;
        stack_.push_back(std::move(v));
        return true;
    }
    bool close() {
        Value v = std::move(stack_.back());
        stack_.pop_back();
        return add(std::move(v));
    }
    bool add(Value v) {
        // A container was counted when it opened.
        if (v.type != Value::Type::Array && v.type != Value::Type::Object && !take_one()) return false;
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Value& parent = stack_.back();
        if (parent.type == Value::Type::Array) parent.items.push_back(std::move(v));
        else parent.values.push_back(std::move(v));
        return true;
    }

    std::vector<Value> stack_;
    std::optional<Value> root_;
    std::size_t left_;
    bool over_ = false;
};

}  // namespace

std::size_t value_budget(std::size_t text_size) {
    return std::min(kMaxValues, text_size / kMinBytesPerValue + kFreeValues);
}

std::optional<Value> parse(std::string_view text, Refusal* why) {
    if (why) *why = Refusal::NotJson;
    // The library's parser skips a leading byte-order mark; the session text never has one.
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    TreeBuilder builder(value_budget(text.size()));
    try {
        const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                                  nlohmann::json::input_format_t::json,
                                                  /*strict=*/true, /*ignore_comments=*/false);
        if (!ok) {
            if (why && builder.over_budget()) *why = Refusal::TooManyValues;
            return std::nullopt;
        }
    } catch (const nlohmann::json::exception&) {
        // The event interface reports errors through parse_error; this only guards the library's edges.
        return std::nullopt;
    }
    return builder.take();
}

}  // namespace crewlark::session::strict
