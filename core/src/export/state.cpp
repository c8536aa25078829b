#include "export/state.hpp"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "crewlark/unicode.hpp"
#include "export/text.hpp"

namespace crewlark::export_ {

namespace {

using Row = std::vector<SheetXml::CellXml>;

// Spreadsheet readers may take "_x0041_" in a cell for the escaped character "A", which would change a
// session text holding it. Inside JSON strings (and every underscore of compact JSON is in one) the
// underscore that starts such a sequence can be written as the equal escape \u005F instead.
std::string without_xml_escapes(std::string json) {
    const auto is_hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = json.find("_x"); at != std::string::npos; at = json.find("_x", at + 1)) {
        if (at + 7 > json.size() || json[at + 6] != '_' ||
            !std::all_of(json.begin() + at + 2, json.begin() + at + 6, is_hex))
            continue;
        out.append(json, copied, at - copied);
        out += "\\u005F";
        copied = at + 1;
    }
    if (copied == 0) return json;
    out.append(json, copied);
    return out;
}

// The JSON as the sheet gives it back: the cell writer drops U+FFFE and U+FFFF (XML does not allow
// them; compact JSON escapes every control character), so the check is made over the text without them.
std::string as_read_back(std::string json) {
    if (json.find("\xEF\xBF\xBE") == std::string::npos && json.find("\xEF\xBF\xBF") == std::string::npos) return json;
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size();) {
        const auto d = unicode::decode_at(json, i);
        if (d.cp != 0xFFFE && d.cp != 0xFFFF) out.append(json, i, d.len);
        i += d.len;
    }
    return out;
}

uint32_t crc_of(std::string_view text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!text.empty()) {
        const std::size_t chunk = std::min<std::size_t>(text.size(), std::numeric_limits<uInt>::max());
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(chunk));
        text.remove_prefix(chunk);
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace

SheetXml state_sheet(const session::Session& session) {
    SheetXml sheet{"CrewlarkState", {}, {}, true};
    std::string json = session.to_json();
    if (!unicode::is_valid_utf8(json)) {
        std::string repaired;
        append_valid_utf8(repaired, json);
        json = std::move(repaired);
    }
    json = as_read_back(without_xml_escapes(std::move(json)));
    std::size_t start = 0;
    while (start < json.size()) {
        // UTF-16 units are counted at each character's first byte: four-byte characters take two. A
        // piece never splits a character.
        std::size_t end = start;
        std::size_t units = 0;
        while (end < json.size()) {
            const auto lead = static_cast<unsigned char>(json[end]);
            if ((lead & 0xC0) != 0x80) {
                const std::size_t width = lead >= 0xF0 ? 2 : 1;
                if (units + width > kStatePiece) break;
                units += width;
            }
            ++end;
        }
        sheet.rows.push_back(Row{{json.substr(start, end - start), Style::Normal}});
        start = end;
    }
    if (!sheet.rows.empty()) sheet.rows.front().push_back({state_check(json), Style::Normal});
    return sheet;
}

std::string state_check(std::string_view text) { return fmt::format("length {} crc32 {:08x}", text.size(), crc_of(text)); }

std::optional<StateCheck> read_state_check(std::string_view cell) {
    constexpr std::string_view kLength = "length ", kCrc = " crc32 ";
    if (!cell.starts_with(kLength)) return std::nullopt;
    cell.remove_prefix(kLength.size());
    StateCheck check;
    const auto length = std::from_chars(cell.data(), cell.data() + cell.size(), check.length);
    if (length.ec != std::errc{} || length.ptr == cell.data()) return std::nullopt;
    cell.remove_prefix(static_cast<std::size_t>(length.ptr - cell.data()));
    if (!cell.starts_with(kCrc)) return std::nullopt;
    cell.remove_prefix(kCrc.size());
    if (cell.size() != 8) return std::nullopt;
    const auto crc = std::from_chars(cell.data(), cell.data() + cell.size(), check.crc, 16);
    if (crc.ec != std::errc{} || crc.ptr != cell.data() + cell.size()) return std::nullopt;
    return check;
}

bool state_matches(const StateCheck& check, std::string_view text) {
    return text.size() == check.length && crc_of(text) == check.crc;
}

}  // namespace crewlark::export_
