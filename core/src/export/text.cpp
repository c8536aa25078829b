#include "export/text.hpp"

#include "crewlark/export.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::export_ {

namespace {

// Goes through `text` a run of plain bytes at a time; `special` tells the ASCII bytes that need a
// look of their own, and `put` writes one such byte or one decoded character at or above U+0080.
template <typename Special, typename Put>
void walk(std::string& out, std::string_view text, Special special, Put put) {
    out.reserve(out.size() + text.size());
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 && !special(byte)) {
            ++i;
            continue;
        }
        out.append(text, run, i - run);
        if (byte < 0x80) {
            put(out, char32_t{byte});
            ++i;
        } else {
            const auto decoded = unicode::decode_at(text, i);
            // A well-formed U+FFFD is copied like any character; an ill-formed sequence decodes to it too.
            put(out, decoded.cp);
            i += decoded.len;
        }
        run = i;
    }
    out.append(text, run, i - run);
}

}  // namespace

void append_valid_utf8(std::string& out, std::string_view text) { out += unicode::to_valid_utf8(text); }

void append_xml_escaped(std::string& out, std::string_view text) {
    const auto special = [](unsigned char b) {
        return b == '&' || b == '<' || b == '>' || b == '"' || (b < 0x20 && b != '\t' && b != '\n' && b != '\r');
    };
    const auto put = [](std::string& o, char32_t cp) {
        switch (cp) {
            case '&': o += "&amp;"; return;
            case '<': o += "&lt;"; return;
            case '>': o += "&gt;"; return;
            case '"': o += "&quot;"; return;
            default: break;
        }
        // What XML 1.0 does not allow as a character is left out.
        if (cp < 0x20 || cp == 0xFFFE || cp == 0xFFFF) return;
        unicode::append_utf8(o, cp);
    };
    walk(out, text, special, put);
}

std::string xml_escape(std::string_view text) {
    std::string out;
    append_xml_escaped(out, text);
    return out;
}

}  // namespace crewlark::export_
