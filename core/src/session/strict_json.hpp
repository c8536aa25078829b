#pragma once
// A strict JSON reader for the session: RFC 8259 only (no byte-order mark, no comments, nothing after
// the value but white space), objects kept with every member in its order (repeated keys included, so
// the session reader can refuse them), numbers kept by sign and kind, and nesting limited.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crewlark::session::strict {

// Deeper objects and arrays are refused.
inline constexpr std::size_t kMaxDepth = 128;

struct Value {
    // Unsigned: an integer without sign, fraction or exponent that fits 64 bits. Negative: any integer
    // with a minus sign. Float: a fraction or an exponent, or an integer too large for 64 bits.
    enum class Type : uint8_t { Null, Bool, Unsigned, Negative, Float, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    uint64_t number = 0;
    std::string string;
    std::vector<Value> items;        // an array's elements
    std::vector<std::string> keys;   // an object's keys, in order, repeats kept
    std::vector<Value> values;       // the value of each key
};

// Values a text may hold: one per kMinBytesPerValue bytes of it (the densest record, an answer with
// one-letter names written as an array, takes five) and never more than kMaxValues, so the tree costs
// a small multiple of the text (a value costs about thirty times its four bytes) and at most about
// half a gigabyte, however the text is made up.
inline constexpr std::size_t kMinBytesPerValue = 4;
inline constexpr std::size_t kMaxValues = std::size_t{4} << 20;
inline constexpr std::size_t kFreeValues = 1024;
std::size_t value_budget(std::size_t text_size);

// Why a text was not read.
enum class Refusal : uint8_t { NotJson, TooManyValues };

// The one value of `text`, or none when the text is not exactly one strict JSON value or holds more
// values than value_budget allows; `why` (when given) then tells which.
std::optional<Value> parse(std::string_view text, Refusal* why = nullptr);

}  // namespace crewlark::session::strict
