#include "read/numbers/cells.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "crewlark/calendar.hpp"
#include "crewlark/unicode.hpp"
#include "read/numbers/wire.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read_numbers {

namespace {

constexpr uint8_t kRecordVersion = 5;
constexpr std::size_t kRecordHeader = 12;

enum : uint32_t { kDecimal = 0x01, kDouble = 0x02, kMoment = 0x04, kStringKey = 0x08, kRichKey = 0x10 };

enum : uint8_t {
    kNumber = 2,
    kString = 3,
    kBlank = 4,
    kDate = 5,
    kBoolean = 6,
    kDuration = 7,
    kError = 8,
    kRichText = 9,
    kNumberToo = 10,
};

uint32_t u32_le(std::string_view b) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[static_cast<std::size_t>(i)]);
    return v;
}

double f64_le(std::string_view b) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<uint8_t>(b[static_cast<std::size_t>(i)]);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Rounds half away from zero into 64 bits, saturating; not-a-number gives 0.
int64_t round_saturated(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (r < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

// The values a record's flags announce, in their fixed order.
struct Values {
    std::optional<double> decimal;
    std::optional<double> number;
    std::optional<int64_t> moment_ms;
    std::optional<uint32_t> string_key;
    std::optional<uint32_t> rich_key;
};

// Reads the announced values; nothing when one does not fit inside the record.
std::optional<Values> read_values(std::string_view record, uint32_t flags) {
    Values out;
    std::size_t pos = kRecordHeader;
    const auto take = [&](std::size_t size) -> std::optional<std::string_view> {
        if (record.size() - pos < size) return std::nullopt;
        const auto bytes = record.substr(pos, size);
        pos += size;
        return bytes;
    };
    if (flags & kDecimal) {
        const auto b = take(16);
        if (!b) return std::nullopt;
        out.decimal = decimal128(*b);
    }
    if (flags & kDouble) {
        const auto b = take(8);
        if (!b) return std::nullopt;
        out.number = f64_le(*b);
    }
    if (flags & kMoment) {
        const auto b = take(8);
        if (!b) return std::nullopt;
        out.moment_ms = round_saturated(f64_le(*b) * 1000);
    }
    if (flags & kStringKey) {
        const auto b = take(4);
        if (!b) return std::nullopt;
        out.string_key = u32_le(*b);
    }
    if (flags & kRichKey) {
        const auto b = take(4);
        if (!b) return std::nullopt;
        out.rich_key = u32_le(*b);
    }
    return out;
}

read::Cell blank() { return read::Cell{"", read::value::Blank{}}; }

read::Cell text_of(const std::string& text) {
    if (unicode::is_blank(text)) return read::Cell{text, read::value::Blank{}};
    return read::Cell{text, read::value::Text{}};
}

// The text a key names in one of the table's texts: a rich text as decoded, a string decoded here.
template <class Text>
read::Cell keyed_text(std::optional<uint32_t> key, const std::unordered_map<uint32_t, Text>& table) {
    if (!key) return blank();
    const auto it = table.find(*key);
    if (it == table.end()) return blank();
    if constexpr (std::is_same_v<Text, std::string>) return text_of(it->second);
    else return text_of(utf8_text(it->second));
}

// Moments further than this from 2001 are beyond what the calendar can hold: about 27,000 years.
constexpr int64_t kMaxMomentDays = 10'000'000;

read::Cell date_cell(int64_t ms) {
    constexpr int64_t kDayMs = 86'400'000;
    int64_t days = ms / kDayMs;
    int64_t in_day = ms % kDayMs;
    if (in_day < 0) {
        in_day += kDayMs;
        --days;
    }
    if (days > kMaxMomentDays || days < -kMaxMomentDays) return blank();
    static const Date kEpoch = *calendar::make(2001, 1, 1);
    const Date date = calendar::add_days(kEpoch, static_cast<long>(days));
    const auto minutes = static_cast<uint16_t>(in_day / 1000 / 60);
    if (minutes == 0) return read::Cell{calendar::iso(date), read::value::Date{date}};
    return read::Cell{fmt::format("{} {:02}:{:02}", calendar::iso(date), minutes / 60, minutes % 60),
                      read::value::DateTime{date, minutes}};
}

read::Cell duration_cell(double seconds) {
    const int64_t m = round_saturated(seconds / 60);
    const int64_t in_day = ((m % 1440) + 1440) % 1440;
    return read::Cell{fmt::format("{:02}:{:02}", m / 60, m % 60), read::value::Time{static_cast<uint16_t>(in_day)}};
}

}  // namespace

double decimal128(std::string_view b) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(b[i]); };
    unsigned __int128 coefficient = 0;
    for (int i = 13; i >= 0; --i) coefficient = coefficient << 8 | byte(static_cast<std::size_t>(i));
    coefficient |= static_cast<unsigned __int128>(byte(14) & 1) << 112;
    const int exponent = ((byte(15) & 0x7F) << 7 | byte(14) >> 1) - 6176;
    const bool negative = (byte(15) & 0x80) != 0;
    // A zero coefficient is zero whatever the exponent.
    if (coefficient == 0) return negative ? -0.0 : 0.0;
    // The decimal is written out as "digits e exponent" and read back, rounded once to the nearest
    // double. Scaling the coefficient by a power of ten made in doubles rounds more than once, so a
    // stored 0.1 could come out as 0.09999999999999999 and show digits the sheet never held.
    char text[64];  // at most 35 digits, "e" and a sign and four exponent digits
    char digits[40];
    char* const digits_end = digits + sizeof digits;
    char* first = digits_end;
    for (; coefficient != 0; coefficient /= 10) *--first = static_cast<char>('0' + static_cast<int>(coefficient % 10));
    const auto count = static_cast<std::size_t>(digits_end - first);
    std::memcpy(text, first, count);
    char* tail = text + count;
    *tail++ = 'e';
    tail = std::to_chars(tail, text + sizeof text, exponent).ptr;
    double value = 0;
    // Past a double's range the reading leaves the value alone: infinity above, zero below.
    if (std::from_chars(text, tail, value).ec == std::errc::result_out_of_range)
        value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

read::Cell decode_cell(std::string_view record, const TextTables& texts) {
    if (record.size() < kRecordHeader || static_cast<uint8_t>(record[0]) != kRecordVersion) return blank();
    const auto type = static_cast<uint8_t>(record[1]);
    const auto values = read_values(record, u32_le(record.substr(8, 4)));
    if (!values) return blank();
    switch (type) {
        case kNumber:
        case kNumberToo: {
            const auto v = values->decimal ? values->decimal : values->number;
            if (!v) return blank();
            return read::Cell{read::number_text(*v), read::value::Number{*v}};
        }
        case kString: return keyed_text(values->string_key, texts.strings);
        case kRichText: return keyed_text(values->rich_key, texts.rich);
        case kDate: return values->moment_ms ? date_cell(*values->moment_ms) : blank();
        case kBoolean:
            if (!values->number) return blank();
            return read::Cell{*values->number > 0 ? "true" : "false", read::value::Bool{}};
        case kDuration: return values->number ? duration_cell(*values->number) : blank();
        case kError: return read::Cell{"#ERROR", read::value::Error{}};
        case kBlank:
        default: return blank();
    }
}

}  // namespace crewlark::read_numbers
