// The xlsb backend: BIFF12 records in the parts of a ZIP package, found through its relationships.

#include <map>
#include <set>

#include "read/spreadsheet/biff.hpp"
#include "read/container/byte_cursor.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/container/xml.hpp"
#include "read/container/zip.hpp"

namespace crewlark::read {

namespace {

namespace rec {
constexpr uint16_t RowHdr = 0;
constexpr uint16_t CellBlank = 1;
constexpr uint16_t CellRk = 2;
constexpr uint16_t CellError = 3;
constexpr uint16_t CellBool = 4;
constexpr uint16_t CellReal = 5;
constexpr uint16_t CellSt = 6;
constexpr uint16_t CellIsst = 7;
constexpr uint16_t FmlaString = 8;
constexpr uint16_t FmlaNum = 9;
constexpr uint16_t FmlaBool = 10;
constexpr uint16_t FmlaError = 11;
constexpr uint16_t ShortBlank = 12;
constexpr uint16_t ShortRk = 13;
constexpr uint16_t ShortError = 14;
constexpr uint16_t ShortBool = 15;
constexpr uint16_t ShortReal = 16;
constexpr uint16_t ShortSt = 17;
constexpr uint16_t ShortIsst = 18;
// A short cell record is its long form without the column: read as the long form at the same offset.
static_assert(ShortRk - ShortBlank == CellRk - CellBlank && ShortError - ShortBlank == CellError - CellBlank &&
              ShortBool - ShortBlank == CellBool - CellBlank && ShortReal - ShortBlank == CellReal - CellBlank &&
              ShortSt - ShortBlank == CellSt - CellBlank && ShortIsst - ShortBlank == CellIsst - CellBlank);
constexpr uint16_t SstItem = 19;
constexpr uint16_t CellRString = 62;  // inline text with formatting runs
constexpr uint16_t Fmt = 44;
constexpr uint16_t Xf = 47;
constexpr uint16_t BeginBook = 131;
constexpr uint16_t BeginSheetData = 145;
constexpr uint16_t EndSheetData = 146;
constexpr uint16_t WbProp = 153;
constexpr uint16_t BundleSh = 156;
constexpr uint16_t BookView = 158;
constexpr uint16_t ColInfo = 60;
constexpr uint16_t BeginCellXfs = 617;
constexpr uint16_t EndCellXfs = 618;
}  // namespace rec

// The largest sheet positions the format allows; anything beyond is damage, not data.
constexpr uint32_t kMaxRow = 1048575;
constexpr uint32_t kMaxCol = 16383;

constexpr std::string_view kWorksheetRel = "/worksheet";
constexpr std::string_view kSharedStringsRel = "/sharedStrings";
constexpr std::string_view kStylesRel = "/styles";
constexpr std::string_view kOfficeDocumentRel = "/officeDocument";

// A string: a 4-byte count of UTF-16 units, then the units; a count of FFFFFFFF means no string.
std::optional<std::string> wide_string(ByteCursor& c) {
    const uint32_t count = c.u32();
    if (!c.ok() || count == 0xFFFFFFFFu) return std::nullopt;
    const std::string_view units = c.take(static_cast<std::size_t>(count) * 2);
    if (!c.ok()) return std::nullopt;
    return biff::utf16le_to_utf8(units);
}

// Part names compare without ASCII case; ZIP lookups are exact, so find the member as stored.
std::optional<std::string> part(const ZipArchive& zip, std::string_view name) {
    const std::string_view stored = zip.name_ignoring_case(name);
    if (stored.empty()) return std::nullopt;
    return zip_entry(zip, stored);
}

struct Relationship {
    std::string type;
    std::string target;  // a part name, resolved against the source part's folder
};

std::string folder_of(std::string_view part_name) {
    const std::size_t slash = part_name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part_name.substr(0, slash + 1));
}

// The relationships of one part, by id; external targets are left out.
std::map<std::string, Relationship> relationships(const ZipArchive& zip, std::string_view part_name) {
    std::map<std::string, Relationship> out;
    const std::string folder = folder_of(part_name);
    const std::string rels_name = folder + "_rels/" + std::string(part_name.substr(folder.size())) + ".rels";
    auto doc = part(zip, rels_name);
    if (!doc) return out;
    xml::Reader reader(*doc);
    for (auto ev = reader.next(); ev != xml::Event::Eof && ev != xml::Event::Error; ev = reader.next()) {
        if ((ev != xml::Event::Start && ev != xml::Event::Empty) || reader.local_name() != "Relationship") continue;
        std::string s1, s2, s3, s4;
        auto id = reader.attribute("Id", s1);
        auto type = reader.attribute("Type", s2);
        auto target = reader.attribute("Target", s3);
        auto mode = reader.attribute("TargetMode", s4);
        if (!id || !type || !target || (mode && *mode == "External")) continue;
        out.emplace(std::string(*id), Relationship{std::string(*type), resolve_part_name(folder, *target)});
    }
    return out;
}

// The first relationship of a type ending with `suffix`.
const Relationship* find_type(const std::map<std::string, Relationship>& rels, std::string_view suffix) {
    for (const auto& [id, r] : rels)
        if (r.type.ends_with(suffix)) return &r;
    return nullptr;
}

class XlsbBackend final : public biff::Backend {
public:
    static std::unique_ptr<XlsbBackend> open(std::string_view bytes);

    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) override;

private:
    void read_strings(std::string_view part_bytes);
    void read_styles(std::string_view part_bytes);

    std::unique_ptr<ZipArchive> zip_;
    std::vector<std::optional<Relationship>> sheet_parts_;  // per sheet; none when its id names no part
};

std::unique_ptr<XlsbBackend> XlsbBackend::open(std::string_view bytes) {
    std::unique_ptr<XlsbBackend> book(new XlsbBackend());
    book->zip_ = ZipArchive::open(bytes);
    if (!book->zip_) return nullptr;
    const ZipArchive& zip = *book->zip_;

    std::string workbook_name = "xl/workbook.bin";
    const auto root_rels = relationships(zip, "");
    if (const Relationship* main = find_type(root_rels, kOfficeDocumentRel)) workbook_name = main->target;
    auto workbook = part(zip, workbook_name);
    if (!workbook) return nullptr;
    biff::Biff12Records records(*workbook);
    auto first = records.next();
    if (!first || first->type != rec::BeginBook) return nullptr;

    const auto rels = relationships(zip, workbook_name);
    std::set<std::string, std::less<>> parts_taken;
    while (auto r = records.next()) {
        ByteCursor c(r->body);
        if (r->type == rec::WbProp) {
            book->date1904_ = c.u32() & 1;
        } else if (r->type == rec::BookView) {
            // Position and size, tab ratio and first tab (six words), then the tab the window shows.
            c.skip(24);
            const uint32_t tab = c.u32();
            if (c.ok() && !book->active_) book->active_ = tab;
        } else if (r->type == rec::BundleSh) {
            const uint32_t state = c.u32();
            c.u32();  // tab id
            auto rel_id = wide_string(c);
            auto name = wide_string(c);
            if (!name) continue;
            std::optional<Relationship> target;
            if (rel_id) {
                auto it = rels.find(*rel_id);
                if (it != rels.end()) target = it->second;
            }
            // A part belongs to one sheet: a few bytes per sheet record could otherwise make thousands
            // of sheets read the same large part again.
            if (target && !parts_taken.insert(target->target).second) target.reset();
            book->add_sheet(std::move(*name), state);
            book->sheet_parts_.push_back(std::move(target));
        }
    }
    if (records.damaged()) return nullptr;

    if (const Relationship* sst = find_type(rels, kSharedStringsRel))
        if (auto bytes_of = part(zip, sst->target)) book->read_strings(*bytes_of);
    if (const Relationship* styles = find_type(rels, kStylesRel))
        if (auto bytes_of = part(zip, styles->target)) book->read_styles(*bytes_of);
    return book;
}

void XlsbBackend::read_strings(std::string_view part_bytes) {
    // Strings read before any damage stay; a cell naming a later one is left empty and counted. No
    // workbook shows more distinct strings than it keeps cells, and a string record takes as little
    // as two bytes of the part, so the table stops there.
    biff::Biff12Records records(part_bytes);
    while (auto r = records.next()) {
        if (r->type != rec::SstItem) continue;
        if (strings_.size() >= kWorkbookCellLimit) break;
        ByteCursor c(r->body);
        c.u8();  // rich-text and phonetic flags
        auto s = wide_string(c);
        strings_.push_back(s ? std::move(*s) : std::string());
    }
}

void XlsbBackend::read_styles(std::string_view part_bytes) {
    std::map<uint16_t, std::string> formats;
    std::vector<uint16_t> xf_formats;
    bool in_cell_xfs = false;
    biff::Biff12Records records(part_bytes);
    while (auto r = records.next()) {
        ByteCursor c(r->body);
        if (r->type == rec::Fmt) {
            const uint16_t id = c.u16();
            if (auto code = wide_string(c)) formats[id] = std::move(*code);
        } else if (r->type == rec::BeginCellXfs) {
            in_cell_xfs = true;
        } else if (r->type == rec::EndCellXfs) {
            in_cell_xfs = false;
        } else if (r->type == rec::Xf && in_cell_xfs) {
            c.u16();  // parent style
            xf_formats.push_back(c.u16());
        }
    }
    set_styles(xf_formats, formats);
}

std::optional<RawSheet> XlsbBackend::read_sheet(std::size_t index, std::size_t cell_budget) {
    if (index >= sheet_parts_.size() || !sheet_parts_[index]) return std::nullopt;
    const Relationship& target = *sheet_parts_[index];
    // Chart, macro and dialog sheets hold no cells this reader can give.
    if (!target.type.ends_with(kWorksheetRel)) return std::nullopt;
    auto bytes = part(*zip_, target.target);
    if (!bytes) return std::nullopt;

    biff::SheetCells cells = sheet_cells(cell_budget);
    biff::Biff12Records records(*bytes);
    bool in_data = false, data_ended = false;
    uint32_t row = 0;
    int64_t last_col = -1;
    while (auto r = records.next()) {
        if (r->type == rec::BeginSheetData) {
            in_data = true;
            continue;
        }
        if (r->type == rec::EndSheetData) {
            data_ended = in_data;
            break;
        }
        if (r->type == rec::ColInfo && !in_data) {
            // First and last column, width and style, then the options: bit 0 marks them hidden.
            ByteCursor c(r->body);
            const uint32_t first = c.u32(), last = c.u32();
            c.skip(8);
            const uint8_t options = c.u8();
            if (c.ok() && (options & 1) && first <= last) cells.hide_cols(first, last);
            continue;
        }
        if (!in_data || (r->type > rec::ShortIsst && r->type != rec::CellRString)) continue;
        ByteCursor c(r->body);
        if (r->type == rec::RowHdr) {
            row = c.u32();
            last_col = -1;
            // Style and height, one byte of flags, then the byte whose 0x10 marks a hidden row.
            c.skip(7);
            const uint8_t flags = c.u8();
            if (c.ok() && (flags & 0x10)) cells.hide_rows(row, row);
            continue;
        }
        // Every cell opens with its column (the short forms take the next column) and its style.
        const bool short_form = r->type >= rec::ShortBlank && r->type <= rec::ShortIsst;
        const int64_t col = short_form ? last_col + 1 : static_cast<int64_t>(c.u32());
        const uint32_t style = c.u24();
        c.u8();  // phonetic flag
        if (!c.ok()) continue;
        last_col = col;
        if (row > kMaxRow || col > kMaxCol) continue;
        const auto at = static_cast<uint32_t>(col);

        const uint16_t kind = short_form ? static_cast<uint16_t>(r->type - rec::ShortBlank + rec::CellBlank) : r->type;
        RawValue v;
        switch (kind) {
            case rec::CellRk: v = number(biff::rk_number(c.u32()), style); break;
            case rec::CellReal:
            case rec::FmlaNum: v = number(c.f64(), style); break;
            case rec::CellError:
            case rec::FmlaError: v = biff::error_value(c.u8()); break;
            case rec::CellBool:
            case rec::FmlaBool: v = biff::bool_value(c.u8() != 0); break;
            case rec::CellSt:
            case rec::FmlaString:
                if (auto s = wide_string(c)) v = biff::text_value(std::move(*s));
                break;
            case rec::CellRString:
                c.u8();  // run and phonetic flags; the runs follow the text
                if (auto s = wide_string(c)) v = biff::text_value(std::move(*s));
                break;
            case rec::CellIsst:
                if (auto s = shared_string(c.u32(), cells)) v = std::move(*s);
                break;
            default: break;  // blank
        }
        if (c.ok()) cells.add(row, at, std::move(v));
    }
    // Damaged records, or sheet data that never ends, leave the sheet unread.
    if (records.damaged() || (in_data && !data_ended)) return std::nullopt;
    return std::move(cells).finish();
}

}  // namespace

std::unique_ptr<SpreadsheetBackend> open_xlsb(std::string_view bytes) { return XlsbBackend::open(bytes); }

}  // namespace crewlark::read
