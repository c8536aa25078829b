#pragma once
// The very hidden state sheet of a saved check: the session's JSON in pieces down column A, and beside
// the first piece the length and checksum of the whole, so that a state a spreadsheet program cut or
// changed is refused rather than restored changed. The JSON is made a slice at a time and written as
// it comes, twice: once to learn its length and checksum, once into the sheet.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "crewlark/session.hpp"

namespace crewlark::export_ {

class ZipWriter;

// The most UTF-16 units of the JSON one cell holds. Spreadsheet programs count a cell's text in UTF-16
// units and keep at most 32,767 of them, so a piece stays below that however many characters outside
// the Basic Multilingual Plane (two units each) it holds.
inline constexpr std::size_t kStatePiece = 30000;

// UTF-16 units a UTF-8 byte starts: two for the first byte of a four-byte character, one for the first
// byte of any other, none for a byte inside a character. The one count of a cell's length, by which
// the writer cuts the state into pieces and the restore sees a piece a spreadsheet program cut.
inline std::size_t utf16_width(unsigned char byte) { return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1; }
// UTF-16 units of a UTF-8 text (a text cut inside a character counts what it holds).
std::size_t utf16_units(std::string_view text);

// The state text's pieces, in order, as the sheet holds them: the session's JSON, every U+FFFE and
// U+FFFF and every underscore that starts "_xHHHH_" written as an equal JSON escape (see state.cpp),
// cut into pieces of at most kStatePiece UTF-16 units of whole characters.
void state_pieces(const session::Session& session, const std::function<void(std::string_view)>& piece);

// The whole state text, learnt by making it once without keeping it.
struct StateSummary {
    std::size_t bytes = 0;    // its length in bytes
    uint32_t crc = 0;         // its CRC-32
    std::size_t pieces = 0;
    std::size_t escapes = 0;  // bytes the XML escaping of its pieces adds
    std::size_t values = 0;   // JSON values, as the session reader counts them
};
StateSummary summarize_state(const session::Session& session);
// Why a check with this state could not be opened again once saved (its text, its sheet's part or its
// values beyond what the restore reads), as the sentence that refuses the save; none when it can.
std::optional<std::string> reopen_refusal(const StateSummary& state);

// The worksheet of the sheet "CrewlarkState", written into the part begun for it: one piece per row
// in column A, and in cell B1 state_check of the whole text.
void write_state_sheet(ZipWriter& zip, const session::Session& session, const StateSummary& summary);

// "length {bytes} crc32 {8 hex digits}" of the text: its length in bytes and its CRC-32.
std::string state_check(std::string_view text);
std::string state_check(std::size_t bytes, uint32_t crc);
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
