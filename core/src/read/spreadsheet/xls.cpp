// The xls backend: BIFF8 records in the "Workbook" stream of a compound file.

#include <map>
#include <set>

#include "read/spreadsheet/biff.hpp"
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
    std::string chars(std::size_t count, bool wide) {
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
        return biff::utf16_to_utf8(units);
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

struct BoundSheet {
    uint32_t offset = 0;
    uint8_t type = 0;  // 0 worksheet or dialog, 1 macro sheet, 2 chart, 6 VBA module
};

class XlsBackend final : public biff::Backend {
public:
    static std::unique_ptr<XlsBackend> open(std::string stream);

    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) override;

private:
    std::string stream_;
    std::vector<BoundSheet> bound_;
};

// A BOF record of BIFF8 with this substream type.
bool is_biff8_bof(const std::optional<Record>& r, uint16_t substream) {
    if (!r || r->type != rec::Bof || r->body.size() < 4) return false;
    return le16(r->body, 0) == kBiff8 && le16(r->body, 2) == substream;
}

std::vector<std::string> read_sst(std::vector<std::string_view> parts) {
    ContinuedReader r(std::move(parts));
    r.u32();  // total references
    const uint32_t unique = r.u32();
    std::vector<std::string> out;
    // Each string takes at least three bytes, so the loop ends with the data whatever the count says.
    for (uint32_t i = 0; i < unique && r.ok(); ++i) {
        auto s = r.unicode_string();
        if (!s) break;
        out.push_back(std::move(*s));
    }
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
            case rec::Xf:
                c.u16();  // font
                xf_formats.push_back(c.u16());
                break;
            case rec::Sst:
                book->strings_ = read_sst(with_continues(records, r->body));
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
                if (c.ok()) cells.add(row, col, number(x, xf));
                awaiting_string.reset();
                break;
            }
            case rec::Rk: {
                const uint16_t row = c.u16(), col = c.u16(), xf = c.u16();
                const uint32_t rk = c.u32();
                if (c.ok()) cells.add(row, col, number(biff::rk_number(rk), xf));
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
                    cells.add(row, static_cast<uint32_t>(first + i), number(biff::rk_number(rk), xf));
                }
                awaiting_string.reset();
                break;
            }
            case rec::LabelSst: {
                const uint16_t row = c.u16(), col = c.u16();
                c.u16();
                const uint32_t isst = c.u32();
                if (auto text = c.ok() ? shared_string(isst, cells) : std::nullopt) cells.add(row, col, std::move(*text));
                awaiting_string.reset();
                break;
            }
            case rec::Label:
            case rec::RString: {
                const uint16_t row = c.u16(), col = c.u16();
                c.u16();
                if (!c.ok()) break;
                ContinuedReader s({r->body.substr(c.pos())});
                if (auto text = s.unicode_string())
                    cells.add(row, col, biff::text_value(std::move(*text)));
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
                if (tag == 0) awaiting_string.emplace(row, col);
                else if (tag == 1) cells.add(row, col, biff::bool_value(v != 0));
                else if (tag == 2) cells.add(row, col, biff::error_value(v));
                break;  // tag 3: an empty text
            }
            case rec::String: {
                auto parts = with_continues(records, r->body);
                if (!awaiting_string) break;
                ContinuedReader s(std::move(parts));
                if (auto text = s.unicode_string())
                    cells.add(awaiting_string->first, awaiting_string->second,
                              biff::text_value(std::move(*text)));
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
