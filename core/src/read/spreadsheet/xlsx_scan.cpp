#include "read/spreadsheet/xlsx_scan.hpp"

#include <cstring>

#include "read/container/xml.hpp"
#include "read/spreadsheet/scan_bytes.hpp"

namespace crewlark::read::xlsx {

namespace {

// The bytes of a scanned attribute name. A cell's attributes (r, s, t, cm, vm, ph) are lowercase words;
// any other name is left to the general reader.
bool is_name_byte(char c) { return c >= 'a' && c <= 'z'; }

using scan::starts_with;

// What the scanner makes of a byte inside a quoted attribute value or a value's text: most bytes are
// plain and need no further look. One table lookup per byte keeps the scan of a worksheet cheap.
enum class ByteClass : uint8_t { Plain, Quote, Markup, CarriageReturn };

struct ByteClasses {
    ByteClass of[256]{};
    constexpr ByteClasses() {
        of[static_cast<unsigned char>('"')] = ByteClass::Quote;
        of[static_cast<unsigned char>('<')] = ByteClass::Markup;
        of[static_cast<unsigned char>('&')] = ByteClass::Markup;
        of[static_cast<unsigned char>('\r')] = ByteClass::CarriageReturn;
    }
};
constexpr ByteClasses kByteClasses;

ByteClass byte_class(char c) { return kByteClasses.of[static_cast<unsigned char>(c)]; }

// Moves p to the closing quote of an attribute value; false when the value holds markup or a reference,
// or the bytes end first.
bool skip_attribute_value(const char*& p, const char* end) {
    for (; p < end; ++p) {
        const ByteClass c = byte_class(*p);
        if (c == ByteClass::Quote) return true;
        if (c == ByteClass::Markup) return false;
    }
    return false;
}

// Reads the value of a cell's r attribute (p just past its opening quote) when it is written as nearly
// every writer writes it, column letters then row digits ("B12"), moving p to its closing quote and
// placing the tag exactly as CellTag::take would. False, with p where it was, for any other spelling.
bool take_plain_reference(const char*& p, const char* end, CellTag& tag) {
    const char* q = p;
    uint32_t col = 0;
    std::size_t letters = 0;
    while (q < end && letters < 3 && *q >= 'A' && *q <= 'Z') {
        col = col * 26 + static_cast<uint32_t>(*q - 'A' + 1);
        ++q;
        ++letters;
    }
    uint32_t row = 0;
    std::size_t digits = 0;
    while (q < end && digits < 7 && *q >= '0' && *q <= '9') {
        row = row * 10 + static_cast<uint32_t>(*q - '0');
        ++q;
        ++digits;
    }
    if (letters == 0 || digits == 0 || q >= end || *q != '"') return false;
    tag.placed = col <= kMaxCols && row >= 1 && row <= kMaxRows;
    if (tag.placed) tag.at = Position{row - 1, col - 1};
    p = q;
    return true;
}

// Reads the value of a cell's s attribute when it is plain digits, as CellTag::take would.
bool take_plain_style(const char*& p, const char* end, CellTag& tag) {
    const char* q = p;
    std::size_t xf = 0;
    while (q < end && q - p < 18 && *q >= '0' && *q <= '9') xf = xf * 10 + static_cast<std::size_t>(*q++ - '0');
    if (q == p || q >= end || *q != '"') return false;
    tag.xf = xf;
    p = q;
    return true;
}

// The bytes of a scanned row attribute's name: rows also carry mixed-case and prefixed names.
bool is_row_name_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '_' ||
           c == '-' || c == '.';
}

}  // namespace

// "B3" as (2, 1); none for anything that is not a reference inside the sheet's bounds. Every cell of a
// sheet may carry one, so the digits are read by hand.
std::optional<Position> parse_ref(std::string_view ref) {
    std::size_t i = 0;
    uint32_t col = 0;
    while (i < ref.size() && i < 3) {
        char c = ref[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') break;
        col = col * 26 + static_cast<uint32_t>(c - 'A' + 1);
        ++i;
    }
    if (i == 0 || col > kMaxCols) return std::nullopt;
    if (i < ref.size() && ref[i] == '$') ++i;
    const std::size_t digits = ref.size() - i;
    if (digits == 0 || digits > 7) return std::nullopt;
    uint32_t row = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return std::nullopt;
        row = row * 10 + static_cast<uint32_t>(ref[i] - '0');
    }
    if (row == 0 || row > kMaxRows) return std::nullopt;
    return Position{row - 1, col - 1};
}

std::string_view known_type(std::string_view raw) {
    static constexpr std::string_view kTypes[] = {"s", "n", "str", "inlineStr", "b", "e", "d"};
    for (const std::string_view type : kTypes)
        if (raw == type) return type;
    return "?";
}


bool scan_cell(std::string_view doc, std::size_t pos, bool may_open, ScannedCell& cell) {
    const char* const begin = doc.data();
    const char* const end = begin + doc.size();
    const char* p = begin + pos;
    if (end - p < 4 || p[0] != '<' || p[1] != 'c') return false;
    p += 2;
    bool empty = false;
    for (;;) {
        if (p >= end) return false;
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 >= end || p[1] != '>') return false;
            p += 2;
            empty = true;
            break;
        }
        if (*p != ' ') return false;
        ++p;
        const char* const name = p;
        while (p < end && is_name_byte(*p)) ++p;
        if (p == name) {
            // A space before the tag's end is fine; anything else is not a simple attribute.
            if (p < end && (*p == '>' || *p == '/')) continue;
            return false;
        }
        if (end - p < 2 || p[0] != '=' || p[1] != '"') return false;
        const std::string_view attribute_name(name, static_cast<std::size_t>(p - name));
        p += 2;
        const char* const value = p;
        // The reference and style of nearly every cell are read as their bytes are passed.
        if (attribute_name == "r" && take_plain_reference(p, end, cell.tag)) {
            ++p;
            continue;
        }
        if (attribute_name == "s" && take_plain_style(p, end, cell.tag)) {
            ++p;
            continue;
        }
        if (!skip_attribute_value(p, end)) return false;
        cell.tag.take(attribute_name, std::string_view(value, static_cast<std::size_t>(p - value)));
        ++p;
    }
    if (!empty) {
        if (!may_open) return false;
        if (starts_with(p, end, "</c>")) {
            p += 4;
        } else {
            if (!starts_with(p, end, "<v>")) return false;
            p += 3;
            const char* const text = p;
            // The text ends at the first markup byte, which must start its end tag; a reference or a
            // carriage return (which the general reader turns into a line feed) needs that reader.
            while (p < end && byte_class(*p) <= ByteClass::Quote) ++p;
            if (!starts_with(p, end, "</v></c>")) return false;
            cell.v = std::string_view(text, static_cast<std::size_t>(p - text));
            cell.has_v = true;
            p += 8;
        }
    }
    cell.end = static_cast<std::size_t>(p - begin);
    return true;
}

std::optional<ScannedRowChange> scan_row_change(std::string_view doc, std::size_t pos) {
    const char* const begin = doc.data();
    const char* const end = begin + doc.size();
    const char* p = begin + pos;
    if (!starts_with(p, end, "</row><row")) return std::nullopt;
    p += 10;
    ScannedRowChange change;
    bool seen_hidden = false;
    for (;;) {
        if (p >= end) return std::nullopt;
        if (*p == '>') break;
        if (*p != ' ') return std::nullopt;
        ++p;
        const char* const name = p;
        while (p < end && is_row_name_byte(*p)) ++p;
        if (p == name) {
            if (p < end && *p == '>') continue;
            return std::nullopt;
        }
        if (end - p < 2 || p[0] != '=' || p[1] != '"') return std::nullopt;
        const std::string_view attribute_name(name, static_cast<std::size_t>(p - name));
        p += 2;
        const char* const value = p;
        if (!skip_attribute_value(p, end)) return std::nullopt;
        const std::string_view local = xml::local_name(attribute_name);
        if (!change.r && local == "r") change.r = std::string_view(value, static_cast<std::size_t>(p - value));
        else if (!seen_hidden && local == "hidden") {
            seen_hidden = true;
            const std::string_view v(value, static_cast<std::size_t>(p - value));
            change.hidden = v == "1" || v == "true";
        }
        ++p;
    }
    change.end = static_cast<std::size_t>(p + 1 - begin);
    return change;
}

}  // namespace crewlark::read::xlsx
