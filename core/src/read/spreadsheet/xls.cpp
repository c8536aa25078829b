// The xls backend: BIFF8 records in the "Workbook" stream of a compound file.

#include <map>
#include <set>
#include <unordered_map>

#include "read/spreadsheet/biff.hpp"
#include "read/spreadsheet/colours.hpp"
#include "crewlark/unicode.hpp"
#include "read/container/byte_cursor.hpp"
#include "read/container/cfb.hpp"
#include "read/spreadsheet/spreadsheet.hpp"

namespace crewlark::read {

namespace {

using biff::Record;

namespace rec {
constexpr uint16_t Bof = 0x0809;
constexpr uint16_t Eof = 0x000A;
constexpr uint16_t FilePass = 0x002F;
constexpr uint16_t DateMode = 0x0022;
constexpr uint16_t BoundSheet = 0x0085;
constexpr uint16_t Format = 0x041E;
constexpr uint16_t Xf = 0x00E0;
constexpr uint16_t Sst = 0x00FC;
constexpr uint16_t Continue = 0x003C;
constexpr uint16_t LabelSst = 0x00FD;
constexpr uint16_t Label = 0x0204;
constexpr uint16_t RString = 0x00D6;
constexpr uint16_t Number = 0x0203;
constexpr uint16_t Rk = 0x027E;
constexpr uint16_t MulRk = 0x00BD;
constexpr uint16_t BoolErr = 0x0205;
constexpr uint16_t Formula = 0x0006;
constexpr uint16_t String = 0x0207;
constexpr uint16_t MergeCells = 0x00E5;
constexpr uint16_t Window1 = 0x003D;
constexpr uint16_t Row = 0x0208;
constexpr uint16_t ColInfo = 0x007D;
constexpr uint16_t Font = 0x0031;
constexpr uint16_t Palette = 0x0092;
constexpr uint16_t Blank = 0x0201;
constexpr uint16_t MulBlank = 0x00BE;
}  // namespace rec

constexpr uint16_t kBiff8 = 0x0600;
constexpr uint16_t kGlobalsType = 0x0005;
constexpr uint16_t kWorksheetType = 0x0010;

// A record body followed by its CONTINUE records, read as one run of bytes. Only the characters of
// a string behave differently at a split: the next part opens with a fresh flag byte that says
// whether the rest of the characters take one byte or two.
class ContinuedReader {
public:
    explicit ContinuedReader(std::vector<std::string_view> parts) : parts_(std::move(parts)) {}

    uint8_t u8() {
        if (!ok_) return 0;
        while (part_ < parts_.size() && pos_ == parts_[part_].size()) {
            ++part_;
            pos_ = 0;
        }
        if (part_ >= parts_.size()) {
            ok_ = false;
            return 0;
        }
        return static_cast<uint8_t>(parts_[part_][pos_++]);
    }
    uint16_t u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
    uint32_t u32() { return static_cast<uint32_t>(u16()) | static_cast<uint32_t>(u16()) << 16; }

    void skip(uint64_t n) {
        while (ok_ && n > 0) {
            if (part_ >= parts_.size()) {
                ok_ = false;
                return;
            }
            const std::size_t step = static_cast<std::size_t>(std::min<uint64_t>(n, parts_[part_].size() - pos_));
            pos_ += step;
            n -= step;
            if (n > 0) {
                ++part_;
                pos_ = 0;
            }
        }
    }

    // `count` characters, one byte each (the low half of UTF-16) or two.
    std::string chars(std::size_t count, bool wide) { return biff::utf16_to_utf8(units(count, wide)); }

    // The same characters as UTF-16 code units.
    std::u16string units(std::size_t count, bool wide) {
        std::u16string units;
        while (ok_ && units.size() < count) {
            if (part_ >= parts_.size()) {
                ok_ = false;
                break;
            }
            if (pos_ == parts_[part_].size()) {
                if (++part_ >= parts_.size() || parts_[part_].empty()) {
                    ok_ = false;
                    break;
                }
                wide = parts_[part_][0] & 1;
                pos_ = 1;
                continue;
            }
            const std::string_view part = parts_[part_];
            const std::size_t width = wide ? 2 : 1;
            const std::size_t n = std::min(count - units.size(), (part.size() - pos_) / width);
            if (n == 0) {
                ok_ = false;
                break;
            }
            for (std::size_t i = 0; i < n; ++i, pos_ += width)
                units.push_back(wide ? static_cast<char16_t>(le16(part, pos_)) : static_cast<unsigned char>(part[pos_]));
        }
        return units;
    }

    // A string with a 2-byte count and a flag byte; rich-text runs and phonetic data are skipped.
    std::optional<std::string> unicode_string() { return string_after_count(u16()); }

    std::optional<std::string> string_after_count(std::size_t count) {
        const uint8_t flags = u8();
        const uint16_t runs = (flags & 0x08) ? u16() : 0;
        const uint32_t extra = (flags & 0x04) ? u32() : 0;
        std::string s = chars(count, flags & 0x01);
        if (!ok_) return std::nullopt;
        skip(4ull * runs);
        skip(extra);
        return s;
    }

    // A string with a 2-byte count and a flag byte, as UTF-16 units with its rich-text runs: each the
    // unit it starts at and the font it is drawn in. Phonetic data is skipped.
    std::optional<std::pair<std::u16string, std::vector<std::pair<uint16_t, uint16_t>>>> rich_string() {
        const std::size_t count = u16();
        const uint8_t flags = u8();
        const uint16_t runs = (flags & 0x08) ? u16() : 0;
        const uint32_t extra = (flags & 0x04) ? u32() : 0;
        std::u16string text = units(count, flags & 0x01);
        if (!ok_) return std::nullopt;
        std::vector<std::pair<uint16_t, uint16_t>> formats;
        formats.reserve(runs);
        for (uint16_t i = 0; i < runs && ok_; ++i) {
            const uint16_t at = u16(), font = u16();
            formats.emplace_back(at, font);
        }
        skip(extra);
        if (!ok_) return std::nullopt;
        return std::pair{std::move(text), std::move(formats)};
    }

    bool ok() const { return ok_; }

private:
    std::vector<std::string_view> parts_;
    std::size_t part_ = 0;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// The body of the current record and of the CONTINUE records right after it.
std::vector<std::string_view> with_continues(biff::Biff8Records& records, std::string_view body) {
    std::vector<std::string_view> parts{body};
    while (records.peek_type() == rec::Continue) {
        auto next = records.next();
        if (!next) break;
        parts.push_back(next->body);
    }
    return parts;
}

// How much of a shared string its runs strike through, and for some of it, the text of the rest.
struct StringStrike {
    bool all = false;
    std::string rest;
};

// How the cells of one cell style (XF) are drawn.
struct Look {
    std::optional<uint32_t> fill;
    bool struck = false;
};

struct BoundSheet {
    uint32_t offset = 0;
    uint8_t type = 0;  // 0 worksheet or dialog, 1 macro sheet, 2 chart, 6 VBA module
};

class XlsBackend final : public biff::Backend {
public:
    static std::unique_ptr<XlsBackend> open(std::string stream);

    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) override;
    bool reads_formats() const override { return true; }

private:
    const Look& look_of(uint16_t xf) const {
        static const Look kNone;
        return xf < looks_.size() ? looks_[xf] : kNone;
    }
    // Keeps how the cell is drawn, its text (when it has one) struck through by its style or `runs_struck`.
    void draw(biff::SheetCells& cells, uint16_t row, uint16_t col, uint16_t xf, bool text, bool runs_struck) const {
        const Look& look = look_of(xf);
        cells.draw(row, col, look.fill, text && (look.struck || runs_struck));
    }

    std::string stream_;
    std::vector<BoundSheet> bound_;
    std::vector<Look> looks_;  // by XF; empty when none draws anything
    std::unordered_map<uint32_t, StringStrike> strikes_;  // by shared string, for those with struck runs
};

// A BOF record of BIFF8 with this substream type.
bool is_biff8_bof(const std::optional<Record>& r, uint16_t substream) {
    if (!r || r->type != rec::Bof || r->body.size() < 4) return false;
    return le16(r->body, 0) == kBiff8 && le16(r->body, 2) == substream;
}

// A shared string with rich-text runs, kept until the fonts are all known.
struct RichString {
    uint32_t index = 0;
    std::u16string units;
    std::vector<std::pair<uint16_t, uint16_t>> runs;  // (first unit, font)
};

std::vector<std::string> read_sst(std::vector<std::string_view> parts, std::vector<RichString>& rich) {
    ContinuedReader r(std::move(parts));
    r.u32();  // total references
    const uint32_t unique = r.u32();
    std::vector<std::string> out;
    // Each string takes at least three bytes, so the loop ends with the data whatever the count says.
    for (uint32_t i = 0; i < unique && r.ok(); ++i) {
        auto s = r.rich_string();
        if (!s) break;
        out.push_back(biff::utf16_to_utf8(s->first));
        if (!s->second.empty()) rich.push_back(RichString{i, std::move(s->first), std::move(s->second)});
    }
    return out;
}

// How much of a rich string its runs strike through; none when nothing is. The units before the
// first run are drawn in the cell's own font, which is not known here: they count as not struck.
std::optional<StringStrike> string_strike(const RichString& s, const std::vector<char>& struck_fonts) {
    // Font 4 is never written: font indexes from 5 on name the records one earlier.
    const auto struck = [&](uint16_t font) {
        const std::size_t i = font < 4 ? font : font - std::size_t{1};
        return i < struck_fonts.size() && struck_fonts[i] != 0;
    };
    std::u16string rest;
    bool any = false;
    std::size_t from = 0;
    bool drawing_struck = false;
    const auto take = [&](std::size_t to) {
        to = std::min(to, s.units.size());
        if (to <= from) return;
        if (drawing_struck) any = true;
        else rest.append(s.units, from, to - from);
        from = to;
    };
    for (const auto& [at, font] : s.runs) {
        take(at);
        drawing_struck = struck(font);
    }
    take(s.units.size());
    if (!any) return std::nullopt;
    StringStrike out;
    out.rest = biff::utf16_to_utf8(rest);
    out.all = unicode::is_blank(out.rest);
    if (out.all) out.rest.clear();
    return out;
}

std::unique_ptr<XlsBackend> XlsBackend::open(std::string stream) {
    std::unique_ptr<XlsBackend> book(new XlsBackend());
    book->stream_ = std::move(stream);
    biff::Biff8Records records(book->stream_, 0);
    // Older BIFF versions (their own BOF record types or a version below 0x0600) are not read.
    if (!is_biff8_bof(records.next(), kGlobalsType)) return nullptr;

    std::map<uint16_t, std::string> formats;
    std::vector<uint16_t> xf_formats;
    std::vector<char> struck_fonts;  // by FONT record
    struct XfDrawing {
        uint16_t font = 0;
        uint8_t pattern = 0;     // 1: solid
        uint8_t foreground = 0;  // the pattern's colour, a palette index
    };
    std::vector<XfDrawing> xf_drawings;
    colours::Palette palette = colours::default_palette();
    std::vector<RichString> rich;
    std::set<uint32_t> offsets_taken;
    bool ended = false;
    while (auto r = records.next()) {
        ByteCursor c(r->body);
        switch (r->type) {
            case rec::FilePass:
                return nullptr;  // encrypted: the records after this are ciphertext
            case rec::DateMode:
                book->date1904_ = c.u16() == 1;
                break;
            case rec::Window1: {
                // Position and size (four words) and options, then the tab the window shows.
                c.skip(10);
                const uint16_t tab = c.u16();
                if (c.ok() && !book->active_) book->active_ = tab;
                break;
            }
            case rec::BoundSheet: {
                BoundSheet b;
                b.offset = c.u32();
                const uint8_t state = c.u8();
                b.type = c.u8();
                const uint8_t count = c.u8();
                if (!c.ok()) break;
                ContinuedReader name({r->body.substr(c.pos())});
                auto text = name.string_after_count(count);
                if (!text) break;
                // A substream belongs to one sheet: a few bytes per BOUNDSHEET could otherwise make
                // thousands of sheets read the same large substream again.
                if (!offsets_taken.insert(b.offset).second) b.offset = UINT32_MAX;
                book->add_sheet(std::move(*text), state & 3);
                book->bound_.push_back(b);
                break;
            }
            case rec::Format: {
                const uint16_t id = c.u16();
                if (!c.ok()) break;
                ContinuedReader code({r->body.substr(c.pos())});
                if (auto text = code.unicode_string()) formats[id] = std::move(*text);
                break;
            }
            case rec::Font: {
                // Height, then the options: 0x08 strikes the font through.
                c.u16();
                const uint16_t options = c.u16();
                struck_fonts.push_back(c.ok() && (options & 0x08) ? 1 : 0);
                break;
            }
            case rec::Palette: {
                // The colours from index 8 on, each red, green, blue and a spare byte.
                const uint16_t count = c.u16();
                for (uint16_t i = 0; i < count && 8u + i < palette.size(); ++i) {
                    const uint32_t rgb = c.u32();
                    if (!c.ok()) break;
                    palette[8 + i] = (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
                }
                break;
            }
            case rec::Xf: {
                XfDrawing drawing;
                drawing.font = c.u16();
                xf_formats.push_back(c.u16());
                // Protection, alignment and borders, then the fill pattern in the top six bits of the
                // second border word and its colour in the low seven bits of the word after.
                c.skip(10);
                const uint32_t borders = c.u32();
                const uint16_t fill_colours = c.u16();
                if (c.ok()) {
                    drawing.pattern = static_cast<uint8_t>(borders >> 26);
                    drawing.foreground = static_cast<uint8_t>(fill_colours & 0x7F);
                }
                xf_drawings.push_back(drawing);
                break;
            }
            case rec::Sst:
                book->strings_ = read_sst(with_continues(records, r->body), rich);
                break;
            case rec::Eof:
                ended = true;
                break;
            default:
                break;
        }
        if (ended) break;
    }
    if (!ended) return nullptr;

    book->set_styles(xf_formats, formats);
    // A solid pattern in the window's own colours (64 and 65) draws nothing of its own.
    bool any_look = false;
    std::vector<Look> looks(xf_drawings.size());
    for (std::size_t i = 0; i < xf_drawings.size(); ++i) {
        const XfDrawing& d = xf_drawings[i];
        const std::size_t font = d.font < 4 ? d.font : d.font - std::size_t{1};
        looks[i].struck = font < struck_fonts.size() && struck_fonts[font] != 0;
        if (d.pattern == 1 && d.foreground < colours::kPaletteSize) looks[i].fill = palette[d.foreground];
        any_look = any_look || looks[i].struck || looks[i].fill;
    }
    if (any_look) book->looks_ = std::move(looks);
    for (const RichString& s : rich)
        if (auto strike = string_strike(s, struck_fonts)) book->strikes_.emplace(s.index, std::move(*strike));
    return book;
}

std::optional<RawSheet> XlsBackend::read_sheet(std::size_t index, std::size_t cell_budget) {
    if (index >= bound_.size() || bound_[index].type != 0) return std::nullopt;
    if (bound_[index].offset >= stream_.size()) return std::nullopt;
    biff::Biff8Records records(stream_, bound_[index].offset);
    if (!is_biff8_bof(records.next(), kWorksheetType)) return std::nullopt;

    biff::SheetCells cells = sheet_cells(cell_budget);
    std::vector<Merge> merges;
    // A formula whose result is text leaves its cell waiting for the STRING record that follows.
    std::optional<std::pair<uint16_t, uint16_t>> awaiting_string;
    uint16_t awaiting_style = 0;
    // Embedded charts sit inside the sheet's records as substreams of their own, BOF to EOF.
    int depth = 1;
    while (auto r = records.next()) {
        if (r->type == rec::Bof) {
            ++depth;
            continue;
        }
        if (r->type == rec::Eof) {
            if (--depth == 0) break;
            continue;
        }
        if (depth != 1) continue;

        ByteCursor c(r->body);
        switch (r->type) {
            case rec::Row: {
                // Row, its first and last column, height and two reserved words, then the options:
                // 0x20 marks a hidden row.
                const uint16_t row = c.u16();
                c.skip(10);
                const uint16_t options = c.u16();
                if (c.ok() && (options & 0x20)) cells.hide_rows(row, row);
                break;
            }
            case rec::ColInfo: {
                // First and last column, width, style, then the options: bit 0 marks them hidden.
                const uint16_t first = c.u16(), last = c.u16();
                c.skip(4);
                const uint16_t options = c.u16();
                if (c.ok() && (options & 1) && first <= last) cells.hide_cols(first, last);
                break;
            }
            case rec::Number: {
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                const double x = c.f64();
                if (c.ok()) draw(cells, row, col, xf, cells.add(row, col, number(x, xf)), false);
                awaiting_string.reset();
                break;
            }
            case rec::Rk: {
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                const uint32_t rk = c.u32();
                if (c.ok()) draw(cells, row, col, xf, cells.add(row, col, number(biff::rk_number(rk), xf)), false);
                awaiting_string.reset();
                break;
            }
            case rec::Blank: {
                // A cell with no value, kept only for how it is drawn.
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                if (c.ok() && !looks_.empty()) draw(cells, row, col, xf, false, false);
                awaiting_string.reset();
                break;
            }
            case rec::MulBlank: {
                // Row, first column, a style per cell, last column.
                const uint16_t row = c.u16(), first = c.u16();
                if (!c.ok() || r->body.size() < 6 || looks_.empty()) break;
                const std::size_t styles = (r->body.size() - 6) / 2;
                for (std::size_t i = 0; i < styles; ++i) {
                    const uint16_t xf = c.u16();
                    if (!c.ok()) break;
                    draw(cells, row, static_cast<uint16_t>(first + i), xf, false, false);
                }
                awaiting_string.reset();
                break;
            }
            case rec::MulRk: {
                // Row, first column, (format, RK) pairs, last column.
                const uint16_t row = c.u16(), first = c.u16();
                if (!c.ok() || r->body.size() < 6) break;
                const std::size_t pairs = (r->body.size() - 6) / 6;
                for (std::size_t i = 0; i < pairs; ++i) {
                    const uint16_t xf = c.u16();
                    const uint32_t rk = c.u32();
                    const auto col = static_cast<uint16_t>(first + i);
                    draw(cells, row, col, xf, cells.add(row, col, number(biff::rk_number(rk), xf)), false);
                }
                awaiting_string.reset();
                break;
            }
            case rec::LabelSst: {
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                const uint32_t isst = c.u32();
                awaiting_string.reset();
                if (!c.ok()) break;
                auto text = shared_string(isst, cells);
                // A string struck through in some runs shows the rest, unless its cell is struck through.
                const auto strike = strikes_.empty() ? strikes_.end() : strikes_.find(isst);
                const bool runs_struck = strike != strikes_.end() && strike->second.all;
                if (text && strike != strikes_.end() && !strike->second.all && !look_of(xf).struck)
                    text = biff::text_value(strike->second.rest);
                const bool kept = text && cells.add(row, col, std::move(*text));
                draw(cells, row, col, xf, kept, runs_struck);
                break;
            }
            case rec::Label:
            case rec::RString: {
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                if (!c.ok()) break;
                ContinuedReader s({r->body.substr(c.pos())});
                if (auto text = s.unicode_string())
                    draw(cells, row, col, xf, cells.add(row, col, biff::text_value(std::move(*text))), false);
                awaiting_string.reset();
                break;
            }
            case rec::BoolErr: {
                const uint16_t row = c.u16(), col = c.u16();
                c.u16();
                const uint8_t v = c.u8(), is_error = c.u8();
                if (!c.ok()) break;
                if (is_error) cells.add(row, col, biff::error_value(v));
                else cells.add(row, col, biff::bool_value(v != 0));
                awaiting_string.reset();
                break;
            }
            case rec::Formula: {
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                const std::string_view result = c.take(8);
                awaiting_string.reset();
                if (!c.ok()) break;
                // The cached result: a double, or (top two bytes FFFF) a tagged string, boolean or error.
                if (le16(result, 6) != 0xFFFF) {
                    ByteCursor d(result);
                    cells.add(row, col, number(d.f64(), xf));
                    break;
                }
                const auto tag = static_cast<uint8_t>(result[0]);
                const auto v = static_cast<uint8_t>(result[2]);
                if (tag == 0) {
                    awaiting_string.emplace(row, col);
                    awaiting_style = xf;
                }
                else if (tag == 1) cells.add(row, col, biff::bool_value(v != 0));
                else if (tag == 2) cells.add(row, col, biff::error_value(v));
                break;  // tag 3: an empty text
            }
            case rec::String: {
                auto parts = with_continues(records, r->body);
                if (!awaiting_string) break;
                ContinuedReader s(std::move(parts));
                if (auto text = s.unicode_string()) {
                    const auto [row, col] = *awaiting_string;
                    draw(cells, row, col, awaiting_style, cells.add(row, col, biff::text_value(std::move(*text))), false);
                }
                awaiting_string.reset();
                break;
            }
            case rec::MergeCells: {
                const uint16_t count = c.u16();
                for (uint16_t i = 0; i < count; ++i) {
                    const uint16_t r0 = c.u16(), r1 = c.u16(), c0 = c.u16(), c1 = c.u16();
                    if (!c.ok()) break;
                    if (r0 <= r1 && c0 <= c1) merges.push_back(Merge{r0, c0, r1, c1});
                }
                break;
            }
            default:
                break;
        }
    }
    // A sheet that stops before its own EOF (a cut or damaged stream) is not read at all.
    if (depth != 0) return std::nullopt;
    RawSheet sheet = std::move(cells).finish();
    sheet.merges = std::move(merges);
    return sheet;
}

}  // namespace

std::unique_ptr<SpreadsheetBackend> open_xls(std::string_view bytes) {
    auto container = CompoundFile::open(bytes);
    if (!container) return nullptr;
    auto stream = container->stream("Workbook");
    if (!stream) return nullptr;  // older versions keep a "Book" stream instead
    return XlsBackend::open(std::move(*stream));
}

}  // namespace crewlark::read
