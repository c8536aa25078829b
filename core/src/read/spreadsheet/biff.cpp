/*
 * Decodes what binary workbooks store: the two record readers split a stream into typed bodies,
 * the free functions turn stored numbers, codes and strings into RawValues, and SheetCells
 * converts and keeps these under its budgets. Backend ties them together, looking up styles and
 * shared strings by index. Record bodies are views into the stream, so its bytes must outlive
 * them. Damage to a stream is sticky: once a reader meets it, next gives no more records.
 */
#include "read/spreadsheet/biff.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "read/container/byte_cursor.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read::biff {

std::optional<Record> Biff8Records::next() {
    if (damaged_ || pos_ >= stream_.size()) return std::nullopt;
    if (stream_.size() - pos_ < 4) {
        // One to three bytes left over cannot hold a header, so this is damage and not a normal
        // end.
        damaged_ = true;
        return std::nullopt;
    }
    const uint16_t type = le16(stream_, pos_);
    const uint16_t length = le16(stream_, pos_ + 2);
    // The header check above keeps this subtraction from wrapping; comparing what is left also
    // avoids adding a length from the file to the position.
    if (stream_.size() - pos_ - 4 < length) {
        damaged_ = true;
        return std::nullopt;
    }
    Record r{type, stream_.substr(pos_ + 4, length)};
    pos_ += 4 + length;
    return r;
}

std::optional<uint16_t> Biff8Records::peek_type() const {
    // A header cut short gives none here without marking damage; the following next() call does
    // that.
    if (damaged_ || pos_ >= stream_.size() || stream_.size() - pos_ < 4) return std::nullopt;
    return le16(stream_, pos_);
}

std::optional<Record> Biff12Records::next() {
    if (damaged_ || pos_ >= stream_.size()) return std::nullopt;
    // Each byte gives 7 bits, low bits first; a set top bit says another byte follows.
    auto varint = [&](int max_bytes, uint32_t& out) {
        out = 0;
        for (int i = 0; i < max_bytes; ++i) {
            if (pos_ >= stream_.size()) return false;
            const auto b = static_cast<unsigned char>(stream_[pos_++]);
            out |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) return true;
        }
        return false;
    };
    uint32_t type = 0, length = 0;
    // The order matters, as each varint call moves pos_ past what it reads. Type bytes 0x81 0x01
    // give 1 + (1 << 7) = 129. A length has at most 28 bits, and pos_ never passes the stream's
    // end, so the subtraction cannot wrap.
    if (!varint(2, type) || !varint(4, length) || stream_.size() - pos_ < length) {
        damaged_ = true;
        return std::nullopt;
    }
    Record r{static_cast<uint16_t>(type), stream_.substr(pos_, length)};
    pos_ += length;
    return r;
}

double rk_number(uint32_t rk) {
    double v;
    if (rk & 2) {
        // The shift is done on a signed value so that negative integers keep their sign. For
        // 49383, which is 12345 * 4 + 3, both flags are set: the shift gives 12345 and the
        // division below 123.45.
        v = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        // The two flag bits are cleared and the rest becomes the top of the double, whose low 34
        // bits are zero: 0x3FF00000 gives 1.0.
        v = std::bit_cast<double>(static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32);
    }
    return (rk & 1) ? v / 100 : v;
}

std::string_view error_text(uint8_t code) {
    switch (code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        case 0x2A: return "#N/A";
        case 0x2B: return "#DATA!";
        default: return "#N/A";
    }
}

std::string utf16_to_utf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        // A high surrogate is joined only with a low one right after it: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. The extra step over the second unit keeps it from being read
        // again as unpaired.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        unicode::append_utf8(out, u);
    }
    return out;
}

std::string utf16le_to_utf8(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(le16(bytes, i)));
    return utf16_to_utf8(units);
}

RawValue number_value(double number, numfmt::Kind kind) {
    RawValue v;
    v.number = number;
    // Dates and durations are both serials; the duration flag below is what tells them apart.
    v.kind = kind == numfmt::Kind::Plain ? RawValue::Kind::Float : RawValue::Kind::Serial;
    v.duration = kind == numfmt::Kind::Duration;
    return v;
}

RawValue text_value(std::string text) {
    RawValue v;
    v.kind = RawValue::Kind::Text;
    v.text = std::move(text);
    return v;
}

RawValue bool_value(bool b) {
    RawValue v;
    v.kind = RawValue::Kind::Bool;
    v.boolean = b;
    return v;
}

RawValue error_value(uint8_t code) {
    RawValue v;
    v.kind = RawValue::Kind::Error;
    v.text = std::string(error_text(code));
    return v;
}

bool SheetCells::add(uint32_t row, uint32_t col, RawValue value) {
    // An empty value costs no budget and never cuts the sheet; the answer only tells whether the
    // sheet still takes cells.
    if (value.kind == RawValue::Kind::Empty) return !sheet_.cut;
    if (sheet_.cut) return false;
    if (kept_cells(sheet_) >= budget_ || value.text.size() > text_left_) {
        sheet_.cut = true;
        return false;
    }
    // Charged before the value is moved from below. text_left_ is a reference, so what one sheet
    // uses is gone for the others sharing it.
    text_left_ -= value.text.size();
    keep_cell(sheet_, row, col, budget_ * kLayoutPerCell) = convert_value(std::move(value), date1904_);
    return true;
}

void Backend::add_sheet(std::string name, uint32_t state) {
    SheetState visibility = SheetState::Visible;
    if (state == 2) visibility = SheetState::VeryHidden;
    else if (state != 0) visibility = SheetState::Hidden;
    entries_.push_back(SheetEntry{std::move(name), visibility});
}

RawValue Backend::number(double x, uint32_t style) const {
    // A style index past the table is read as a plain number, so the cell keeps its value.
    return number_value(x, style < style_kinds_.size() ? style_kinds_[style] : numfmt::Kind::Plain);
}

std::optional<RawValue> Backend::shared_string(uint32_t index, SheetCells& cells) const {
    if (index < strings_.size()) return text_value(strings_[index]);
    cells.lose_text();
    return std::nullopt;
}

}  // namespace crewlark::read::biff
