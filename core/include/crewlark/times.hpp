#pragma once
// Times of day as schedules write them: a span inside a cell («7-3:30», «9am - 5pm», «0700-1530»),
// a cell that is only a span, one time in a start or end column, or a start and an end column.
// Schedules rarely say am or pm, so the half of the day follows day-shift rules.
// Every time is in minutes after midnight, 0 to 1439.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace crewlark::times {

using Minutes = uint16_t;

// A start and an end; an end before the start runs past midnight. Start never equals end.
struct Span {
    Minutes start = 0;
    Minutes end = 0;
    bool operator==(const Span&) const = default;
};

// A span found inside a text, with the byte offsets [from, to) of its text (to excludes trailing spaces).
struct Found {
    Minutes start = 0;
    Minutes end = 0;
    std::size_t from = 0;
    std::size_t to = 0;
    Span span() const { return {start, end}; }
    bool operator==(const Found&) const = default;
};

// The first readable span in `s` that does not sit inside a longer token («#12-3», «2024-01-05» are none).
std::optional<Found> find_range(std::string_view s);
// The span when the whole of `s`, trimmed, is one span and nothing else.
std::optional<Span> parse_range(std::string_view s);
// The minutes when the whole of `s`, trimmed, is one time of day; a bare 1 to 4 is afternoon.
std::optional<Minutes> parse_single(std::string_view s);
// The span of a start column's text and an end column's text.
std::optional<Span> from_pair(std::string_view start, std::string_view end);
// Where the time of day starts in a time stamp: a date followed by a clock time («2025-03-10 06:58»,
// «3/10/2025 3:32 PM»), as a time clock exports them; none for any other text.
std::optional<std::size_t> time_after_date(std::string_view text);

}  // namespace crewlark::times
