#pragma once
// The lines of a chat exported or copied as text: the stamp and sender that open each message, as
// the phone apps write them, and whether a text is such a log at all.
//
//   «12/03/2025, 07:14 - Name: text»         an Android export
//   «[12/03/2025, 07:14:02] Name: text»      an iPhone export
//   «Name (3/12/2025 7:14 AM): text»         a copied group text
//   «Sun, Apr 11  7:42 PM» then «Name: text» a thread copied with its stamps on lines of their own
//
// A numeric stamp does not say whether its day or its month comes first; the log as a whole does
// (stamps_day_first).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/calendar.hpp"
#include "crewlark/dates.hpp"

namespace crewlark::chat {

// The date of a stamp as written: two numbers whose order the log settles and a year, or a month
// named in words with its day.
struct StampDate {
    uint32_t first = 0;   // the first number («12» of «12/03/2025»); the month when `month_first`
    uint32_t second = 0;  // the second number; the day when `month_first`
    std::optional<int32_t> year;
    bool month_first = false;  // the order is known: a month in words, or the year written first
    std::optional<dates::Day> weekday;  // «Sun, Apr 11»
    bool operator==(const StampDate&) const = default;
};

// What opens a line of the log.
struct Header {
    StampDate date;
    uint16_t minutes = 0;  // the time of day, 0 to 1439
    std::string sender;    // empty: a line of the app itself («Messages and calls are end-to-end encrypted»)
    std::string text;      // what the sender wrote on this line
    bool stamp_only = false;  // a stamp on a line of its own: the messages under it name their senders
    bool twelve_hour = false; // the time is written with AM or PM
    bool operator==(const Header&) const = default;
};

// The header of a line that opens a message or stands as a stamp of its own; none for any other line.
std::optional<Header> header(std::string_view line);
// «Name: text» under a stamp line: the sender and the text, when the part before the colon can be a
// sender's name (one to four words of letters, no list of names, no day or number).
std::optional<std::pair<std::string, std::string>> sender_line(std::string_view line);

// Whether the numeric stamps of a log write the day first: a number over 12 decides; else the order
// that keeps the messages in time order; else a 12-hour clock says month first, a 24-hour one day first.
bool stamps_day_first(std::span<const Header> headers);
// The date of a stamp, its numbers read in the given order. A stamp without its year takes the year
// nearest `today` in which its weekday, when written, falls on it.
std::optional<Date> stamp_date(const StampDate& date, bool day_first, Date today);

// Whether a text is a chat log: among its first lines, at least three open messages and they are at
// least a quarter of the lines that are not blank. Looks at a bounded number of lines.
bool is_log(std::string_view text);
// The same test over lines already split.
bool is_log(std::span<const std::string_view> lines);

}  // namespace crewlark::chat
