#pragma once
// The very hidden state sheet of a saved check: the session's JSON in pieces down column A, and beside
// the first piece the length and checksum of the whole, so that a state a spreadsheet program cut or
// changed is refused rather than restored changed.

#include <optional>
#include <string>
#include <string_view>

#include "crewlark/session.hpp"
#include "export/package.hpp"

namespace crewlark::export_ {

// The most UTF-16 units of the JSON one cell holds. Spreadsheet programs count a cell's text in UTF-16
// units and keep at most 32,767 of them, so a piece stays below that however many characters outside
// the Basic Multilingual Plane (two units each) it holds.
inline constexpr std::size_t kStatePiece = 30000;

// The sheet "CrewlarkState": one piece per row in column A; cell B1 holds state_check of the pieces'
// joined text.
SheetXml state_sheet(const session::Session& session);

// "length {bytes} crc32 {8 hex digits}" of the text: its length in bytes and its CRC-32.
std::string state_check(std::string_view text);
// Whether a check cell's text is well formed; none when it is not.
struct StateCheck {
    std::size_t length = 0;
    uint32_t crc = 0;
    bool operator==(const StateCheck&) const = default;
};
std::optional<StateCheck> read_state_check(std::string_view cell);
// Whether `text` is the text the check was written for.
bool state_matches(const StateCheck& check, std::string_view text);

}  // namespace crewlark::export_
