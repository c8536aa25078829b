#include "read/spreadsheet/ods_scan.hpp"

#include <charconv>
#include <cstring>

#include "read/container/xml.hpp"
#include "read/spreadsheet/scan_bytes.hpp"

namespace crewlark::read::ods {

namespace {

using scan::starts_with;

// The bytes of a scanned attribute name: prefixed names in the letters, digits and marks office
// programs use. Any other name is left to the general reader.
struct NameBytes {
    bool of[256]{};
    constexpr NameBytes() {
        for (int c = 'a'; c <= 'z'; ++c) of[c] = true;
        for (int c = 'A'; c <= 'Z'; ++c) of[c] = true;
        for (int c = '0'; c <= '9'; ++c) of[c] = true;
        for (const char c : {':', '_', '-', '.'}) of[static_cast<unsigned char>(c)] = true;
    }
};
constexpr NameBytes kNameBytes;

bool is_name_byte(char c) { return kNameBytes.of[static_cast<unsigned char>(c)]; }

// The length of the attribute name at p when it is one of those office programs write on nearly
// every cell, followed by its '=': such a name is compared a word at a time rather than looked at
// byte by byte. 0 for any other, which the byte loop then reads.
std::size_t common_name_length(const char* p, const char* end) {
    if (end - p < 20) return 0;
    const auto word = [](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    const auto is = [&](const char (&text)[9]) {
        uint64_t w;
        std::memcpy(&w, text, sizeof w);
        return word(p) == w;
    };
    if (is("office:v")) {
        if (std::memcmp(p + 8, "alue-type=", 10) == 0) return 17;
        if (std::memcmp(p + 8, "alue=", 5) == 0) return 12;
    } else if (is("office:d")) {
        if (std::memcmp(p + 8, "ate-value=", 10) == 0) return 17;
    } else if (is("office:t")) {
        if (std::memcmp(p + 8, "ime-value=", 10) == 0) return 17;
    } else if (is("calcext:")) {
        if (std::memcmp(p + 8, "value-type=", 11) == 0) return 18;
    } else if (is("table:st")) {
        if (std::memcmp(p + 8, "yle-name=", 9) == 0) return 16;
    }
    return 0;
}

// Reads the attributes of a start tag whose name ends at p, handing each to `take(name, raw_value)`,
// up to the tag's end: p is left just past it, and `empty` tells "/>" from ">". False for anything
// but ` name="value"` pairs, or when the bytes end first.
template <typename Take>
bool scan_attributes(const char*& p, const char* end, bool& empty, Take&& take) {
    for (;;) {
        if (p >= end) return false;
        if (*p == '>') {
            ++p;
            empty = false;
            return true;
        }
        if (*p == '/') {
            if (p + 1 >= end || p[1] != '>') return false;
            p += 2;
            empty = true;
            return true;
        }
        if (*p != ' ') return false;
        ++p;
        // A space before the tag's end is fine.
        if (p < end && (*p == '>' || *p == '/')) continue;
        const char* const name = p;
        p += common_name_length(p, end);
        while (p < end && is_name_byte(*p)) ++p;
        if (p == name || end - p < 2 || p[0] != '=' || p[1] != '"') return false;
        const std::string_view attribute_name(name, static_cast<std::size_t>(p - name));
        p += 2;
        const auto* close = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
        if (!close) return false;
        take(attribute_name, std::string_view(p, static_cast<std::size_t>(close - p)));
        p = close + 1;
    }
}

}  // namespace

uint64_t repeat_count(std::optional<std::string_view> raw) {
    if (!raw) return 1;
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(raw->data(), raw->data() + raw->size(), n);
    if (ec == std::errc::result_out_of_range) return UINT64_MAX;
    if (ec != std::errc() || end != raw->data() + raw->size() || n == 0) return 1;
    return n;
}

void CellAttributes::clear() {
    for (std::string* text : {&office_type, &calc_type, &value, &date_value, &time_value, &boolean_value, &style_name})
        text->clear();
    string_value.reset();
    columns_repeated = 1;
    columns_spanned = 1;
    rows_spanned = 1;
}

void CellAttributes::take(std::string_view name, std::string_view raw_value) {
    // The names nearly every cell carries, as office programs write them, go straight to what the
    // general rule below does with them.
    if (name == "office:value-type") {
        if (office_type.empty()) office_type = raw_value;
        return;
    }
    if (name == "calcext:value-type") {
        calc_type = raw_value;
        return;
    }
    if (name == "table:style-name") {
        style_name = raw_value;
        return;
    }
    const auto local = xml::local_name(name);
    if (local == "value-type") {
        // LibreOffice marks error results as calcext:value-type="error" beside office:value-type.
        if (name.starts_with("calcext:")) calc_type = raw_value;
        else if (office_type.empty()) office_type = raw_value;
    } else if (local == "value") {
        value = raw_value;
    } else if (local == "date-value") {
        date_value = raw_value;
    } else if (local == "time-value") {
        time_value = raw_value;
    } else if (local == "boolean-value") {
        boolean_value = raw_value;
    } else if (local == "string-value") {
        string_value = std::string(raw_value);
    } else if (local == "style-name") {
        style_name = raw_value;
    } else if (local == "number-columns-repeated") {
        columns_repeated = repeat_count(raw_value);
    } else if (local == "number-columns-spanned") {
        columns_spanned = repeat_count(raw_value);
    } else if (local == "number-rows-spanned") {
        rows_spanned = repeat_count(raw_value);
    }
}

bool value_in_attributes(const CellAttributes& a) {
    if (a.calc_type == "error") return false;
    const std::string_view type = a.office_type;
    if (type == "date") return !a.date_value.empty();
    if (type == "time") return !a.time_value.empty();
    return type == "boolean" || (type == "string" && a.string_value);
}

std::optional<std::size_t> scan_cell(std::string_view doc, std::size_t pos, bool may_open, CellAttributes& attributes,
                                     std::string& shown) {
    const char* const begin = doc.data();
    const char* const end = begin + doc.size();
    const char* p = begin + pos;
    bool covered = false;
    if (starts_with(p, end, "<table:table-cell")) {
        p += 17;
    } else if (starts_with(p, end, "<table:covered-table-cell")) {
        p += 25;
        covered = true;
    } else {
        return std::nullopt;
    }
    attributes.clear();
    bool empty = false;
    if (!scan_attributes(p, end, empty, [&](std::string_view name, std::string_view value) { attributes.take(name, value); }))
        return std::nullopt;
    if (empty) return static_cast<std::size_t>(p - begin);
    if (!may_open) return std::nullopt;
    // A date or a number shows its value again as text, which nothing reads.
    const bool decode = !value_in_attributes(attributes);
    // The cell's paragraphs, joined by line feeds as the general reader joins them.
    for (std::size_t paragraphs = 0;; ++paragraphs) {
        if (starts_with(p, end, "<text:p/>")) {
            if (paragraphs > 0 && decode) shown.push_back('\n');
            p += 9;
            continue;
        }
        if (!starts_with(p, end, "<text:p>")) break;
        p += 8;
        const auto* lt = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        if (!lt || !starts_with(lt, end, "</text:p>")) return std::nullopt;
        const std::string_view text(p, static_cast<std::size_t>(lt - p));
        // A bare ampersand fails the general reader, and the cell with it.
        if (!xml::references_closed(text)) return std::nullopt;
        if (decode) {
            if (paragraphs > 0) shown.push_back('\n');
            xml::append_text(shown, text);
        }
        p = lt + 9;
    }
    if (covered ? !starts_with(p, end, "</table:covered-table-cell>") : !starts_with(p, end, "</table:table-cell>"))
        return std::nullopt;
    p += covered ? 27 : 19;
    return static_cast<std::size_t>(p - begin);
}

std::optional<ScannedRowChange> scan_row_change(std::string_view doc, std::size_t pos) {
    const char* const begin = doc.data();
    const char* const end = begin + doc.size();
    const char* p = begin + pos;
    if (!starts_with(p, end, "</table:table-row>")) return std::nullopt;
    p = begin + after_white_space(doc, pos + 18);
    if (!starts_with(p, end, "<table:table-row")) return std::nullopt;
    p += 16;
    ScannedRowChange change;
    bool empty = false;
    const bool whole = scan_attributes(p, end, empty, [&](std::string_view name, std::string_view value) {
        const std::string_view local = xml::local_name(name);
        if (!change.rows_repeated && local == "number-rows-repeated") change.rows_repeated = value;
        else if (!change.visibility && local == "visibility") change.visibility = value;
    });
    // An empty row closes as it opens: the open elements would not be left as they were.
    if (!whole || empty) return std::nullopt;
    change.end = static_cast<std::size_t>(p - begin);
    return change;
}

}  // namespace crewlark::read::ods
