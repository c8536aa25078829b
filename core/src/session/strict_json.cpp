/*
 * Turns a JSON text into a tree of Value nodes, or reports whether it failed as malformed or for
 * holding too many values. parse sizes a budget from the text's length and gives it to a Reader,
 * whose document method descends recursively through value, object, array and the scalar readers.
 * These share one cursor, at_, and one remaining budget, left_; a false result stops the whole
 * descent, so a half-filled tree is dropped rather than returned. The finished tree owns its
 * strings, so the caller may free the text afterwards.
 */
#include "session/strict_json.hpp"

#include <algorithm>
#include <charconv>

#include "crewlark/unicode.hpp"

namespace crewlark::session::strict {

namespace {

// A reader of RFC 8259 text, one value deep at a time. A string's runs of plain characters are
// checked and copied whole, so that a saved check's long texts (the schedule's copy is hundreds of
// megabytes of one string) cost little more than a copy.
class Reader {
public:
    // The text is only borrowed, so it must outlive the reader.
    Reader(std::string_view text, std::size_t budget) : text_(text), left_(budget) {}

    bool over_budget() const { return over_; }

    // White space may surround the value, but anything else after it fails the read: "1 2" stops
    // at the 2.
    std::optional<Value> document() {
        skip_space();
        Value root;
        if (!value(root, 0)) return std::nullopt;
        skip_space();
        if (at_ != text_.size()) return std::nullopt;
        return root;
    }

private:
    // Running out fails the read at once and sets over_, which is how parse tells this refusal
    // from a syntax error.
    bool take_one() {
        if (left_ == 0) {
            over_ = true;
            return false;
        }
        --left_;
        return true;
    }

    void skip_space() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++at_;
        }
    }

    // Moves the cursor only on a full match; near the end substr comes back shorter and so
    // compares unequal.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // Expects the cursor on the value's first byte, with white space already skipped. For the
    // budget, [1,2] counts three values: the array and its two numbers. Object keys are not
    // counted.
    bool value(Value& out, std::size_t depth) {
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{': return object(out, depth);
            case '[': return array(out, depth);
            default: break;
        }
        // A container is counted when it opens, any other value once it is read.
        return scalar(out) && take_one();
    }

    bool scalar(Value& out) {
        switch (text_[at_]) {
            case '"': out.type = Value::Type::String; return string(out.string);
            case 't':
            case 'f':
                out.type = Value::Type::Bool;
                out.boolean = text_[at_] == 't';
                return literal(out.boolean ? "true" : "false");
            case 'n': out.type = Value::Type::Null; return literal("null");
            default: return number(out);
        }
    }

    bool object(Value& out, std::size_t depth) {
        // The root is at depth 0, so kMaxDepth containers may nest and one more is refused, which
        // bounds the recursion. Depth is tested before the budget, so too deep a text is reported
        // as NotJson.
        if (depth >= kMaxDepth || !take_one()) return false;
        out.type = Value::Type::Object;
        ++at_;
        skip_space();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        while (true) {
            skip_space();
            // A key is required here even after a comma, so a trailing comma as in {"a":1,} is
            // refused.
            if (at_ >= text_.size() || text_[at_] != '"') return false;
            std::string key;
            if (!string(key)) return false;
            out.keys.push_back(std::move(key));
            skip_space();
            if (at_ >= text_.size() || text_[at_] != ':') return false;
            ++at_;
            skip_space();
            Value member;
            if (!value(member, depth + 1)) return false;
            out.values.push_back(std::move(member));
            skip_space();
            if (at_ >= text_.size()) return false;
            if (text_[at_] == '}') {
                ++at_;
                return true;
            }
            if (text_[at_] != ',') return false;
            ++at_;
        }
    }

    bool array(Value& out, std::size_t depth) {
        if (depth >= kMaxDepth || !take_one()) return false;
        out.type = Value::Type::Array;
        ++at_;
        skip_space();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        while (true) {
            skip_space();
            Value item;
            // After a comma a closing bracket is no value: it falls through to number, which
            // refuses it, so [1,] fails.
            if (!value(item, depth + 1)) return false;
            out.items.push_back(std::move(item));
            skip_space();
            if (at_ >= text_.size()) return false;
            if (text_[at_] == ']') {
                ++at_;
                return true;
            }
            if (text_[at_] != ',') return false;
            ++at_;
        }
    }

    // Needs exactly four hex digits: from_chars stops early at any other character, and the end
    // check catches that. It takes no sign for an unsigned type.
    std::optional<uint32_t> hex4() {
        if (at_ + 4 > text_.size()) return std::nullopt;
        uint32_t v = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, v, 16);
        if (error != std::errc{} || end != text_.data() + at_ + 4) return std::nullopt;
        at_ += 4;
        return v;
    }

    // At the opening quote; appends the string's characters to `out`.
    bool string(std::string& out) {
        ++at_;
        while (true) {
            const std::size_t run = at_;
            while (at_ < text_.size()) {
                const auto c = static_cast<unsigned char>(text_[at_]);
                if (c < 0x20 || c == '"' || c == '\\') break;
                ++at_;
            }
            const std::string_view plain = text_.substr(run, at_ - run);
            // A run never ends inside a character: every byte it stops at is ASCII.
            if (!unicode::is_valid_utf8(plain)) return false;
            out.append(plain);
            if (at_ >= text_.size()) return false;
            // Steps past the byte that ended the run, so the next run starts after the quote or
            // escape.
            const char c = text_[at_++];
            if (c == '"') return true;
            if (c != '\\') return false;  // a control character
            if (at_ >= text_.size()) return false;
            switch (text_[at_++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    auto unit = hex4();
                    // A low surrogate with no high one before it is refused, since it has no UTF-8
                    // form.
                    if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return false;
                    char32_t cp = *unit;
                    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
                        if (!literal("\\u")) return false;
                        const auto low = hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
                        cp = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
                    }
                    unicode::append_utf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // Scans the grammar by hand, then converts only whole numbers. Just an Unsigned result stores
    // its value; Negative and Float record the kind alone.
    bool number(Value& out) {
        const std::size_t start = at_;
        const bool negative = text_[at_] == '-';
        if (negative) ++at_;
        if (at_ >= text_.size() || !digit(text_[at_])) return false;
        // A leading zero stands alone: in 01 the number ends after the 0, and the caller then
        // refuses the 1.
        if (text_[at_] == '0') {
            ++at_;
        } else {
            while (at_ < text_.size() && digit(text_[at_])) ++at_;
        }
        // Judged by spelling, not by value, so 1.0 and 1e2 are Float.
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            whole = false;
            ++at_;
            if (at_ >= text_.size() || !digit(text_[at_])) return false;
            while (at_ < text_.size() && digit(text_[at_])) ++at_;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            whole = false;
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (at_ >= text_.size() || !digit(text_[at_])) return false;
            while (at_ < text_.size() && digit(text_[at_])) ++at_;
        }
        out.type = Value::Type::Float;
        if (!whole) return true;
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        // An integer too large for 64 bits is a float, as the reader of a double would take it.
        if (negative) {
            int64_t n = 0;
            const auto [end, error] = std::from_chars(first, last, n);
            if (error == std::errc{} && end == last) out.type = Value::Type::Negative;
        } else {
            uint64_t n = 0;
            // 18446744073709551615 still fits; one more overflows and leaves the type as Float.
            const auto [end, error] = std::from_chars(first, last, n);
            if (error == std::errc{} && end == last) {
                out.type = Value::Type::Unsigned;
                out.number = n;
            }
        }
        return true;
    }

    std::string_view text_;
    // Stays at or below text_.size(); reads of text_[at_] rely on a bounds check made first.
    std::size_t at_ = 0;
    std::size_t left_;
    bool over_ = false;
};

}  // namespace

// A 400-byte text may hold 400 / 4 + 1024 = 1124 values; the free share keeps short texts from
// being refused for density. The cap takes over from 16773120 bytes.
std::size_t value_budget(std::size_t text_size) {
    return std::min(kMaxValues, text_size / kMinBytesPerValue + kFreeValues);
}

std::optional<Value> parse(std::string_view text, Refusal* why) {
    // Set before reading, even when the read succeeds, so it means something only when no value is
    // returned.
    if (why) *why = Refusal::NotJson;
    Reader reader(text, value_budget(text.size()));
    auto root = reader.document();
    if (!root && why && reader.over_budget()) *why = Refusal::TooManyValues;
    return root;
}

}  // namespace crewlark::session::strict
