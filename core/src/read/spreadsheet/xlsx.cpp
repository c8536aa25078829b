// The xlsx and xlsm backend: Office Open XML workbooks read part by part with the shared XML reader;
// the common cell shapes are taken by the scanner in xlsx_scan.cpp.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "read/spreadsheet/cell_path.hpp"
#include "read/spreadsheet/colours.hpp"
#include "read/spreadsheet/xlsx_scan.hpp"

#include "crewlark/flat_index.hpp"
#include "read/spreadsheet/numfmt.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "read/text/text.hpp"
#include "read/container/xml.hpp"
#include "read/container/zip.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::read {

namespace {

using xlsx::CellTag;
using xlsx::kMaxCols;
using xlsx::kMaxRows;
using xlsx::parse_ref;
using xlsx::parse_unsigned;
using xlsx::Position;
using xlsx::scan_cell;
using xlsx::scan_row_change;
using xlsx::ScannedCell;


// Also accepts absolute references ("$A$1") in merge ranges.
std::optional<Position> parse_range_end(std::string_view ref) {
    if (!ref.empty() && ref[0] == '$') ref.remove_prefix(1);
    return parse_ref(ref);
}

std::optional<Merge> parse_merge(std::string_view ref) {
    const auto colon = ref.find(':');
    const auto a = parse_range_end(ref.substr(0, colon));
    const auto b = colon == std::string_view::npos ? a : parse_range_end(ref.substr(colon + 1));
    if (!a || !b) return std::nullopt;
    return Merge{std::min(a->row, b->row), std::min(a->col, b->col), std::max(a->row, b->row), std::max(a->col, b->col)};
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strings escape characters XML cannot carry as "_xHHHH_" (a carriage return is "_x000D_").
void unescape_xstring(std::string& s) {
    if (s.find("_x") == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            uint32_t cp = 0;
            bool ok = true;
            for (std::size_t k = 2; k < 6; ++k) {
                const int d = hex_digit(s[i + k]);
                if (d < 0) ok = false;
                cp = cp * 16 + static_cast<uint32_t>(std::max(d, 0));
            }
            if (ok && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                unicode::append_utf8(out, static_cast<char32_t>(cp));
                i += 7;
                continue;
            }
        }
        out.push_back(s[i]);
        ++i;
    }
    s = std::move(out);
}


bool is_true(std::string_view v) { return v == "1" || v == "true"; }

// Whether an element such as <strike/> or <strike val="0"/> says yes: without a value it does.
bool switched_on(const xml::Reader& reader) {
    const auto v = reader.raw_attribute("val");
    return !v || is_true(*v);
}

// How much of a string is struck through, run by run: none of it, all of its text, or some runs.
enum class Strike : uint8_t { None, All, Some };

// Shared strings kept in one buffer: a table of 100,000 strings costs no allocation per string.
struct SharedStrings {
    struct Slice {
        std::size_t offset = 0;  // in pool
        std::size_t size = 0;
        bool blank = true;  // only white space: the cells that show it are blank, however many there are
        Strike strike = Strike::None;
    };
    std::string pool;
    std::vector<Slice> spans;
    // For a string struck through in some runs, by its index: its text without those runs, which a
    // cell not struck through as a whole shows.
    std::unordered_map<std::size_t, Slice> unstruck;

    void add(std::string_view text, Strike strike = Strike::None, std::string_view rest = {}) {
        if (strike == Strike::Some) {
            unstruck.emplace(spans.size(), Slice{pool.size(), rest.size(), unicode::is_blank(rest), Strike::None});
            pool += rest;
        }
        spans.push_back(Slice{pool.size(), text.size(), unicode::is_blank(text), strike});
        pool += text;
    }
    const Slice* at(std::size_t i) const { return i < spans.size() ? &spans[i] : nullptr; }
    std::string_view text(const Slice& span) const { return std::string_view(pool).substr(span.offset, span.size); }
    // The text a cell not struck through as a whole shows of string `i`.
    const Slice& shown(std::size_t i, const Slice& span) const {
        if (span.strike != Strike::Some) return span;
        const auto found = unstruck.find(i);
        return found != unstruck.end() ? found->second : span;
    }
};

// A string item's text and which of its runs are struck through.
struct StringItem {
    Strike strike = Strike::None;
    std::string rest;  // for Strike::Some: the text without the struck runs
};

// Gathers the text of a string item (<si>, <is>): its <t> elements, phonetic runs (<rPh>) left out,
// noting the runs whose properties strike them through. The reader is just past the item's start; it
// is left just past the item's end.
bool read_string_item(xml::Reader& reader, std::string& out, StringItem* item = nullptr) {
    bool in_t = false;
    std::size_t skip_depth = 0;  // inside <rPh> when non-zero
    const std::size_t run_depth = reader.depth() + 1;
    std::size_t run_start = 0;
    bool run_struck = false;
    std::vector<std::pair<std::size_t, std::size_t>> struck;  // [from, to) of `out`
    const bool whole = xml::read_element_text(reader, out, false, [&](xml::Event event) {
        const auto name = reader.local_name();
        if (event == xml::Event::Start || event == xml::Event::Empty) {
            if (skip_depth == 0 && name == "rPh" && event == xml::Event::Start) skip_depth = reader.depth();
            else if (skip_depth == 0 && name == "t" && event == xml::Event::Start) in_t = true;
            else if (name == "r" && reader.depth() == run_depth) {
                run_start = out.size();
                run_struck = false;
            } else if (name == "strike" && reader.depth() > run_depth) {
                run_struck = switched_on(reader);
            }
        } else if (event == xml::Event::End) {
            if (skip_depth != 0 && reader.depth() < skip_depth) skip_depth = 0;
            else if (name == "t") in_t = false;
            else if (name == "r" && reader.depth() + 1 == run_depth && run_struck && out.size() > run_start)
                struck.emplace_back(run_start, out.size());
        }
        return in_t && skip_depth == 0;
    });
    if (item && !struck.empty()) {
        std::string rest;
        std::size_t from = 0;
        for (const auto& [a, b] : struck) {
            rest.append(out, from, a - from);
            from = b;
        }
        rest.append(out, from, std::string::npos);
        unescape_xstring(rest);
        if (unicode::is_blank(rest)) {
            item->strike = Strike::All;
        } else {
            item->strike = Strike::Some;
            item->rest = std::move(rest);
        }
    }
    unescape_xstring(out);
    return whole;
}

// The string table; a damaged or cut table keeps the strings read before the damage. No workbook
// shows more distinct strings than it keeps cells, and an empty one takes a few bytes of the part,
// so the table stops there.
SharedStrings read_shared_strings(xml::Reader& reader) {
    SharedStrings strings;
    std::string text;
    while (strings.spans.size() < kWorkbookCellLimit) {
        const auto event = reader.next();
        if (event == xml::Event::Eof || event == xml::Event::Error) break;
        if (event == xml::Event::Empty && reader.local_name() == "si") {
            strings.add({});
        } else if (event == xml::Event::Start && reader.local_name() == "si") {
            text.clear();
            StringItem item;
            const bool whole = read_string_item(reader, text, &item);
            strings.add(text, item.strike, item.rest);
            if (!whole) break;
        }
    }
    return strings;
}

// How the cells of one cell format (index into cellXfs) are drawn: the font struck through, a solid fill.
struct Look {
    std::optional<uint32_t> fill;
    bool struck = false;
    bool draws() const { return fill || struck; }
};

// What the style part says of each cell format: the kind of number it shows and how it is drawn.
struct Styles {
    std::vector<numfmt::Kind> kinds;
    std::vector<Look> looks;  // empty when no format draws anything
};

// The colour of a <fgColor>, <color> or <rgbColor>: written out, a theme colour with its tint, or a
// palette index. An automatic colour (the window's) draws nothing of its own.
std::optional<uint32_t> element_colour(const xml::Reader& reader, const colours::Palette& palette,
                                       const colours::Theme& theme) {
    if (const auto rgb = reader.raw_attribute("rgb")) return colours::parse_hex(*rgb);
    std::optional<uint32_t> colour;
    if (const auto t = reader.raw_attribute("theme")) {
        if (const auto i = parse_unsigned<uint32_t>(*t); i && *i < theme.size()) colour = theme[*i];
    } else if (const auto ix = reader.raw_attribute("indexed")) {
        if (const auto i = parse_unsigned<uint32_t>(*ix)) colour = colours::indexed(palette, *i);
    }
    if (!colour) return std::nullopt;
    if (const auto tint = reader.raw_attribute("tint")) {
        double x = 0;
        const auto [end, ec] = std::from_chars(tint->data(), tint->data() + tint->size(), x);
        if (ec == std::errc() && end == tint->data() + tint->size()) return colours::tinted(*colour, x);
    }
    return colour;
}

// The style part: the number kind of each cell format, and the font and fill it draws with. Lists
// longer than a workbook has cells are damage: they are read no further.
Styles read_styles(std::string_view part, const colours::Theme& theme) {
    std::unordered_map<uint32_t, numfmt::Kind> custom;  // by id; the first of two with one id counts
    xml::Reader reader(part);
    std::string scratch;
    std::string_view parent;     // the list being read: numFmts, cellXfs, fonts, fills, ...
    std::size_t parent_level = 0;  // how many elements enclose that list
    struct Xf {
        uint32_t format = 0, font = 0, fill = 0;
    };
    std::vector<Xf> xfs;
    std::vector<char> struck_fonts;
    std::vector<std::optional<uint32_t>> fills;
    bool solid = false;  // the fill being read is a solid one
    colours::Palette palette = colours::default_palette();
    std::size_t palette_at = 0;
    for (;;) {
        const auto event = reader.next();
        if (event == xml::Event::Eof || event == xml::Event::Error) break;
        if (event == xml::Event::End) {
            if (!parent.empty() && reader.depth() <= parent_level) parent = {};
            continue;
        }
        if (event != xml::Event::Start && event != xml::Event::Empty) continue;
        const std::size_t level = reader.depth() - (event == xml::Event::Start ? 1 : 0);
        const auto name = reader.local_name();
        const bool in_list = !parent.empty() && level == parent_level + 1;
        const bool in_item = !parent.empty() && level > parent_level + 1;
        if (name == "numFmts" || name == "cellXfs" || name == "cellStyleXfs" || name == "dxfs" || name == "fonts" ||
            name == "fills" || name == "indexedColors") {
            if (event == xml::Event::Start) {
                parent = name;
                parent_level = level;
            }
        } else if (name == "numFmt" && in_list && parent == "numFmts") {
            const auto id = reader.raw_attribute("numFmtId");
            const auto code = reader.attribute("formatCode", scratch);
            if (id && code)
                if (const auto n = parse_unsigned<uint32_t>(*id); n && !custom.contains(*n))
                    custom.emplace(*n, numfmt::format_kind(*n, *code));
        } else if (name == "xf" && in_list && parent == "cellXfs" && xfs.size() < kWorkbookCellLimit) {
            const auto number = [&](std::string_view attribute) {
                const auto v = reader.raw_attribute(attribute);
                return v ? parse_unsigned<uint32_t>(*v).value_or(0) : 0;
            };
            xfs.push_back(Xf{number("numFmtId"), number("fontId"), number("fillId")});
        } else if (name == "font" && in_list && parent == "fonts" && struck_fonts.size() < kWorkbookCellLimit) {
            struck_fonts.push_back(0);
        } else if (name == "strike" && in_item && parent == "fonts" && !struck_fonts.empty()) {
            struck_fonts.back() = switched_on(reader) ? 1 : 0;
        } else if (name == "fill" && in_list && parent == "fills" && fills.size() < kWorkbookCellLimit) {
            fills.emplace_back();
            solid = false;
        } else if (name == "patternFill" && in_item && parent == "fills" && !fills.empty()) {
            const auto type = reader.raw_attribute("patternType");
            solid = type && *type == "solid";
        } else if (name == "fgColor" && in_item && parent == "fills" && solid && !fills.empty()) {
            fills.back() = element_colour(reader, palette, theme);
        } else if (name == "rgbColor" && in_list && parent == "indexedColors") {
            // A workbook's own palette replaces the default one, colour by colour.
            if (const auto rgb = reader.raw_attribute("rgb"); rgb && palette_at < palette.size())
                if (const auto colour = colours::parse_hex(*rgb)) palette[palette_at] = *colour;
            ++palette_at;
        }
    }
    Styles styles;
    styles.kinds.reserve(xfs.size());
    bool any_look = false;
    std::vector<Look> looks(xfs.size());
    for (std::size_t i = 0; i < xfs.size(); ++i) {
        const auto found = custom.find(xfs[i].format);
        styles.kinds.push_back(found != custom.end() ? found->second : numfmt::builtin_kind(xfs[i].format));
        if (xfs[i].font < struck_fonts.size()) looks[i].struck = struck_fonts[xfs[i].font] != 0;
        if (xfs[i].fill < fills.size()) looks[i].fill = fills[xfs[i].fill];
        any_look = any_look || looks[i].draws();
    }
    if (any_look) styles.looks = std::move(looks);
    return styles;
}

struct SheetCells;

// A cell's value ready for the workbook; not `present` when the cell holds none and is not kept.
struct CellContent {
    bool present = false;
    std::size_t stored_text = 0;  // bytes of stored text the cell keeps, counted against the text budget
    Cell cell;
};

// The number cells of one sheet, converted once for each stored text and number kind: a long list
// repeats a few hundred dates and times in many thousands of cells. Keys are copied, since the
// worksheet part passes through a window; past a bound further numbers are converted without being
// kept here. Every scanned
// number cell asks, so the cells are found through a flat index with a hash worked out in line.
class NumberMemo {
public:
    const Cell* find(numfmt::Kind kind, std::string_view text) const {
        const uint32_t id = index_.id_at(slot_of(kind, text, hash(kind, text)));
        return id == FlatIndex::kAbsent ? nullptr : &cells_[id];
    }
    void add(numfmt::Kind kind, std::string_view text, const Cell& cell) {
        if (cells_.size() >= kLimit) return;
        const std::size_t h = hash(kind, text);
        const std::size_t slot = slot_of(kind, text, h);
        if (index_.id_at(slot) != FlatIndex::kAbsent) return;
        keys_.push_back(Key{texts_.size(), text.size(), kind});
        texts_ += text;
        cells_.push_back(cell);
        index_.insert(slot, h, static_cast<uint32_t>(cells_.size() - 1));
    }

private:
    static constexpr std::size_t kLimit = 4096;
    struct Key {
        std::size_t offset = 0;  // in texts_
        std::size_t size = 0;
        numfmt::Kind kind;
    };

    // Number texts are short: their first, middle and last eight bytes, length and kind are mixed a
    // word at a time (texts that agree there and differ elsewhere only share a probe sequence).
    static std::size_t hash(numfmt::Kind kind, std::string_view text) {
        const auto word_at = [&](std::size_t at) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
            return word;
        };
        uint64_t h = (text.size() << 8 | static_cast<uint64_t>(kind)) * 0x9E3779B97F4A7C15ull;
        if (!text.empty()) {
            h = (h ^ word_at(0)) * 0xFF51AFD7ED558CCDull;
            if (text.size() > 8) h = (h ^ word_at(text.size() - 8)) * 0xC4CEB9FE1A85EC53ull;
            if (text.size() > 16) h = (h ^ word_at(text.size() / 2 - 4)) * 0xFF51AFD7ED558CCDull;
        }
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    std::size_t slot_of(numfmt::Kind kind, std::string_view text, std::size_t h) const {
        return index_.find(h, [&](uint32_t id) {
            const Key& key = keys_[id];
            return key.kind == kind && key.size == text.size() && texts_.compare(key.offset, key.size, text) == 0;
        });
    }

    FlatIndex index_;
    std::vector<Key> keys_;  // per cell, the text and kind it was converted from
    std::string texts_;      // the keys' texts, one after another
    std::vector<Cell> cells_;
};

class XlsxBackend final : public SpreadsheetBackend {
public:
    static std::unique_ptr<XlsxBackend> open(std::string_view bytes, CellPath path, const ReadBounds& bounds = {});

    const std::vector<SheetEntry>& sheets() const override { return sheets_; }
    bool date1904() const override { return date1904_; }
    bool characters_replaced() const override { return characters_replaced_; }
    std::optional<std::size_t> active_sheet() const override { return active_; }
    bool reads_formats() const override { return true; }
    std::optional<RawSheet> read_sheet(std::size_t index, std::size_t cell_budget) override;

private:
    // How cells of the tag's format are drawn.
    Look look_of(const CellTag& tag) const { return tag.xf < styles_.looks.size() ? styles_.looks[tag.xf] : Look{}; }
    // Whether a cell of the tag's format that shows `span` (string `index`) is struck through as a whole.
    bool struck_text(const CellTag& tag, const SharedStrings::Slice& span) const {
        return span.strike == Strike::All || look_of(tag).struck;
    }
    // The number kind of the tag's format.
    numfmt::Kind kind_of(const CellTag& tag) const {
        return tag.xf < styles_.kinds.size() ? styles_.kinds[tag.xf] : numfmt::Kind::Plain;
    }
    // Keeps how the cell at the tag is drawn: its fill, and whether its text (`kept`) is struck through
    // as a whole, by its format or by every run of its string (`runs_struck`).
    void draw(const CellTag& tag, SheetCells& cells, bool kept, bool runs_struck) const;
    // The value of a cell with this tag, from the text of its <v> (`v`, when `has_v`) and its inline
    // string (when not null); numbers are converted through `memo` when given one.
    CellContent cell_value(const CellTag& tag, std::string_view v, bool has_v, std::string* inline_text,
                           NumberMemo* memo) const;
    // The stored value of a cell of the other types: inline and formula strings, booleans, errors and
    // ISO dates.
    RawValue stored_value(const CellTag& tag, std::string_view v, std::string* inline_text) const;
    // Takes the cells in the common shapes that follow the reader's position, and the changes from one
    // row to the next between them, moving the reader past them.
    void scan_cells(xml::Reader& reader, SheetCells& cells, NumberMemo& memo) const;
    // Keeps one scanned cell. Shared strings and numbers met before go straight into their rows;
    // everything else through cell_value.
    void keep_scanned(const ScannedCell& cell, SheetCells& cells, NumberMemo& memo) const;
    // The shared string a cell of type "s" shows, from the text of its <v>; none when the index is not
    // a number, lies past the table, or names an empty string (the cell is then not kept).
    const SharedStrings::Slice* shared_string(std::string_view v) const;
    // Whether the cell names a shared string past the end of the table: one lost to damage.
    bool lost_string(std::string_view v) const;
    // A part as XML text, any bytes that are not UTF-8 read as U+FFFD.
    std::optional<std::string> xml_part(const ZipArchive& zip, const std::string& name);

    CellPath cell_path_ = CellPath::Scanner;
    std::unique_ptr<ZipArchive> zip_;
    std::vector<SheetEntry> sheets_;
    std::vector<std::string> parts_;  // the worksheet part of each sheet; empty for other sheet kinds
    bool date1904_ = false;
    std::optional<std::size_t> active_;
    SharedStrings strings_;
    std::size_t text_left_ = kWorkbookTextLimit;
    bool characters_replaced_ = false;
    Styles styles_;
};

std::unique_ptr<XlsxBackend> XlsxBackend::open(std::string_view bytes, CellPath path, const ReadBounds& bounds) {
    auto zip = ZipArchive::open(bytes, bounds.package);
    if (!zip) return nullptr;
    std::unique_ptr<XlsxBackend> backend(new XlsxBackend());
    backend->text_left_ = bounds.text;
    const auto workbook = backend->xml_part(*zip, "xl/workbook.xml");
    if (!workbook) return nullptr;

    // Relationship id -> worksheet part ("" for chart, dialog and macro sheets); the first of an id counts.
    std::unordered_map<std::string, std::string> targets;
    std::string shared_strings_part = "xl/sharedStrings.xml";
    std::string styles_part = "xl/styles.xml";
    std::string theme_part = "xl/theme/theme1.xml";
    if (const auto rels = zip_entry(*zip, "xl/_rels/workbook.xml.rels")) {
        xml::Reader reader(*rels);
        std::string id_scratch, target_scratch, type_scratch;
        for (auto event = reader.next(); event != xml::Event::Eof && event != xml::Event::Error; event = reader.next()) {
            if ((event != xml::Event::Start && event != xml::Event::Empty) || reader.local_name() != "Relationship")
                continue;
            const auto id = reader.attribute("Id", id_scratch);
            const auto target = reader.attribute("Target", target_scratch);
            const auto type = reader.attribute("Type", type_scratch);
            const auto mode = reader.raw_attribute("TargetMode");
            if (!id || !target || !type || (mode && *mode == "External")) continue;
            const std::string part = resolve_part_name("xl/", *target);
            const std::string_view kind = type->substr(std::min(type->size(), type->rfind('/') + 1));
            if (kind == "worksheet") targets.try_emplace(std::string(*id), part);
            else if (kind == "sharedStrings") shared_strings_part = part;
            else if (kind == "styles") styles_part = part;
            else if (kind == "theme") theme_part = part;
            else targets.try_emplace(std::string(*id), std::string());
        }
    }

    backend->cell_path_ = path;
    std::unordered_set<std::string> parts_taken;
    xml::Reader reader(*workbook);
    std::string name_scratch, id_scratch;
    bool any_root = false;
    for (;;) {
        const auto event = reader.next();
        if (event == xml::Event::Error) return nullptr;
        if (event == xml::Event::Eof) break;
        if (event != xml::Event::Start && event != xml::Event::Empty) continue;
        const auto name = reader.local_name();
        if (name == "workbook") any_root = true;
        if (name == "workbookPr") {
            if (const auto v = reader.raw_attribute("date1904")) backend->date1904_ = is_true(*v);
        } else if (name == "workbookView") {
            // The first window's tab; without the attribute it is the first sheet.
            if (!backend->active_) {
                backend->active_ = 0;
                if (const auto v = reader.raw_attribute("activeTab")) {
                    std::size_t tab = 0;
                    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), tab);
                    backend->active_ = ec == std::errc() && end == v->data() + v->size() ? std::optional(tab) : std::nullopt;
                }
            }
        } else if (name == "sheet") {
            // A name whose references cannot be decoded is still a sheet: it keeps the name as written.
            const auto raw_name = reader.raw_attribute("name");
            if (!raw_name) continue;
            const auto sheet_name = reader.attribute("name", name_scratch);
            SheetEntry entry{std::string(sheet_name.value_or(*raw_name)), SheetState::Visible};
            if (const auto state = reader.raw_attribute("state")) {
                if (*state == "hidden") entry.state = SheetState::Hidden;
                else if (*state == "veryHidden") entry.state = SheetState::VeryHidden;
            }
            std::string part;
            if (const auto id = reader.attribute("id", id_scratch)) {
                const auto found = targets.find(std::string(*id));
                if (found != targets.end()) part = found->second;
            }
            // A part belongs to one sheet: a few bytes per sheet entry could otherwise make thousands
            // of sheets read the same large part again.
            if (!part.empty() && !parts_taken.insert(part).second) part.clear();
            backend->sheets_.push_back(std::move(entry));
            backend->parts_.push_back(std::move(part));
        }
    }
    if (!any_root) return nullptr;
    if (const auto part = open_member(*zip, shared_strings_part)) {
        xml::Reader reader(*part, xml::BadBytes::Replace);
        backend->strings_ = read_shared_strings(reader);
        if (reader.replaced()) backend->characters_replaced_ = true;
    }
    if (const auto part = zip_entry(*zip, styles_part)) {
        colours::Theme theme = colours::default_theme();
        if (const auto theme_xml = zip_entry(*zip, theme_part)) theme = colours::read_theme(*theme_xml, theme);
        backend->styles_ = read_styles(*part, theme);
    }
    backend->zip_ = std::move(zip);
    return backend;
}

// Reads the text inside the current element (the reader just past its start) up to its end.
bool element_text(xml::Reader& reader, std::string& out) {
    return xml::read_element_text(reader, out, true, [](xml::Event) { return true; });
}

inline std::string_view trim_ascii(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}


// The cells of one worksheet as they are read, whichever reader met them: the running position that
// cells without a reference follow on from, and the budgets that cut the sheet.
struct SheetCells {
    RawSheet sheet;
    int64_t row = -1;  // current row, 0-based
    int64_t col = -1;  // last cell's column in the current row
    std::size_t cell_budget = 0;
    std::size_t& text_left;

    CellTag next_tag() const {
        return CellTag{Position{static_cast<uint32_t>(std::max<int64_t>(row, 0)), static_cast<uint32_t>(col + 1)}};
    }
    void start_row(std::optional<std::string_view> r) {
        const auto n = r ? parse_unsigned<uint32_t>(*r) : std::nullopt;
        row = (n && *n >= 1 && *n <= kMaxRows) ? static_cast<int64_t>(*n) - 1 : row + 1;
        col = -1;
    }
    // The current row is hidden.
    void hide_row() {
        if (row >= 0) sheet.hidden_rows.emplace_back(static_cast<uint32_t>(row), static_cast<uint32_t>(row));
    }
    // Moves the running position to the cell, kept or not.
    void place(const CellTag& tag) {
        if (!tag.placed) return;
        row = tag.at.row;
        col = tag.at.col;
    }
    bool keeps(const CellTag& tag) const {
        return tag.placed && tag.at.row < kMaxRows && tag.at.col < kMaxCols && !sheet.cut;
    }
    bool keep(const CellTag& tag, CellContent&& content) {
        if (!content.present || !admit(content.stored_text)) return false;
        note(slot(tag) = std::move(content.cell));
        return true;
    }
    bool keep(const CellTag& tag, const Cell& cell, std::size_t stored_text) {
        if (!admit(stored_text)) return false;
        note(slot(tag) = cell);
        return true;
    }
    // Looks at a kept cell while it is at hand, so that the driver need not look again for error and
    // formula texts in a sheet that has none.
    void note(const Cell& cell) {
        if (sheet.no_error_or_formula_text && !plainly_no_error_or_formula(cell))
            sheet.no_error_or_formula_text = false;
    }
    // The kept cell at the tag's position, to fill in at once.
    Cell& slot(const CellTag& tag) { return keep_cell(sheet, tag.at.row, tag.at.col, cell_budget * kLayoutPerCell); }
    // Whether one more cell with this much stored text fits the budgets, counting its text when it
    // does; the sheet is cut at the first that does not.
    bool admit(std::size_t stored_text) {
        if (sheet.cut) return false;
        if (kept_cells(sheet) >= cell_budget || stored_text > text_left) {
            // Read on without keeping cells: the merged ranges come after the cells.
            sheet.cut = true;
            return false;
        }
        text_left -= stored_text;
        return true;
    }
};

// A number as a cell stores it. Whole numbers of up to 15 digits, most of a sheet's numbers, are exact
// in a double and taken digit by digit; the rest go through the full decimal conversion.
bool parse_number(std::string_view t, double& x) {
    if (!t.empty() && t.size() <= 15) {
        uint64_t n = 0;
        std::size_t i = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') n = n * 10 + static_cast<uint64_t>(t[i++] - '0');
        if (i == t.size()) {
            x = static_cast<double>(n);
            return true;
        }
    }
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size() && std::isfinite(x);
}


CellContent XlsxBackend::cell_value(const CellTag& tag, std::string_view v, bool has_v, std::string* inline_text,
                                    NumberMemo* memo) const {
    const std::string_view type = tag.type;
    if (type == "s") {
        const auto* span = shared_string(v);
        if (!span) return {};
        const auto& shown = struck_text(tag, *span) ? *span : strings_.shown(static_cast<std::size_t>(span - strings_.spans.data()), *span);
        return CellContent{true, shown.size,
                           Cell{std::string(strings_.text(shown)),
                                shown.blank ? CellValue{value::Blank{}} : CellValue{value::Text{}}}};
    }
    CellContent content;
    const bool number_type = type != "inlineStr" && type != "str" && type != "b" && type != "e" && type != "d";
    if (number_type) {
        if (!has_v) return content;
        const auto t = trim_ascii(v);
        const numfmt::Kind kind = kind_of(tag);
        if (const Cell* known = memo ? memo->find(kind, t) : nullptr) return CellContent{true, 0, *known};
        double x = 0;
        if (parse_number(t, x)) {
            RawValue number;
            number.kind = kind == numfmt::Kind::Plain ? RawValue::Kind::Float : RawValue::Kind::Serial;
            number.duration = kind == numfmt::Kind::Duration;
            number.number = x;
            content.present = true;
            content.cell = convert_value(std::move(number), date1904_);
            if (memo) memo->add(kind, t, content.cell);
            return content;
        }
        // Not a number: the cell shows its text as written.
        if (t.empty()) return content;
        RawValue text;
        text.kind = RawValue::Kind::Text;
        text.text = std::string(v);
        content.present = true;
        content.stored_text = text.text.size();
        content.cell = convert_value(std::move(text), date1904_);
        return content;
    }
    RawValue value = stored_value(tag, v, inline_text);
    content.present = value.kind != RawValue::Kind::Empty;
    content.stored_text = value.text.size();
    content.cell = convert_value(std::move(value), date1904_);
    return content;
}

RawValue XlsxBackend::stored_value(const CellTag& tag, std::string_view v, std::string* inline_text) const {
    RawValue value;
    const std::string_view type = tag.type;
    if (type == "inlineStr" || type == "str") {
        std::string text = inline_text ? std::move(*inline_text) : std::string(v);
        if (type == "str" || !inline_text) unescape_xstring(text);
        if (!text.empty()) {
            value.kind = RawValue::Kind::Text;
            value.text = std::move(text);
        }
    } else if (type == "b") {
        const auto t = trim_ascii(v);
        if (!t.empty()) {
            value.kind = RawValue::Kind::Bool;
            value.boolean = is_true(t);
        }
    } else if (type == "e") {
        if (!trim_ascii(v).empty()) {
            value.kind = RawValue::Kind::Error;
            value.text = std::string(trim_ascii(v));
        }
    } else if (type == "d") {
        if (!trim_ascii(v).empty()) {
            value.kind = RawValue::Kind::IsoDateTime;
            value.text = std::string(trim_ascii(v));
        }
    }
    return value;
}

bool XlsxBackend::lost_string(std::string_view v) const {
    const auto i = parse_unsigned<std::size_t>(trim_ascii(v));
    return i && *i >= strings_.spans.size();
}

std::optional<std::string> XlsxBackend::xml_part(const ZipArchive& zip, const std::string& name) {
    auto part = zip_entry(zip, name);
    if (part && xml::repair_utf8(*part)) characters_replaced_ = true;
    return part;
}

const SharedStrings::Slice* XlsxBackend::shared_string(std::string_view v) const {
    const auto i = parse_unsigned<std::size_t>(trim_ascii(v));
    const auto* span = i ? strings_.at(*i) : nullptr;
    return span && span->size > 0 ? span : nullptr;
}

void XlsxBackend::draw(const CellTag& tag, SheetCells& cells, bool kept, bool runs_struck) const {
    if (styles_.looks.empty() && !runs_struck) return;
    const Look look = look_of(tag);
    keep_format(cells.sheet, tag.at.row, tag.at.col, look.fill, kept && (look.struck || runs_struck), cells.cell_budget);
}

void XlsxBackend::keep_scanned(const ScannedCell& cell, SheetCells& cells, NumberMemo& memo) const {
    const CellTag& tag = cell.tag;
    if (tag.type == "s") {
        // Written straight into its cell: no cell is built and then moved there.
        const auto* span = shared_string(cell.v);
        bool kept = false;
        if (span) {
            const bool struck = struck_text(tag, *span);
            const auto& shown = struck ? *span : strings_.shown(static_cast<std::size_t>(span - strings_.spans.data()), *span);
            if (cells.admit(shown.size)) {
                Cell& slot = cells.slot(tag);
                slot.text = strings_.text(shown);
                if (!shown.blank) slot.value = value::Text{};
                cells.note(slot);
                kept = true;
            }
        } else if (!cells.sheet.cut && lost_string(cell.v)) {
            ++cells.sheet.lost_texts;
        }
        draw(tag, cells, kept, span && span->strike == Strike::All);
        return;
    }
    if (cell.has_v && tag.type == "n") {
        if (const Cell* known = memo.find(kind_of(tag), trim_ascii(cell.v))) {
            draw(tag, cells, cells.keep(tag, *known, 0), false);
            return;
        }
    }
    draw(tag, cells, cells.keep(tag, cell_value(tag, cell.v, cell.has_v, nullptr, &memo)), false);
}

void XlsxBackend::scan_cells(xml::Reader& reader, SheetCells& cells, NumberMemo& memo) const {
    if (cell_path_ != CellPath::Scanner) return;
    // The cells held in the reader's window; the general reader takes the one the window cuts.
    const std::string_view doc = reader.window();
    const bool may_open = reader.depth() + 2 <= reader.max_depth();
    std::size_t pos = reader.end_offset();
    for (;;) {
        for (;;) {
            ScannedCell cell{cells.next_tag(), {}, false, 0};
            if (!scan_cell(doc, pos, may_open, cell)) break;
            cells.place(cell.tag);
            if (cells.keeps(cell.tag)) keep_scanned(cell, cells, memo);
            pos = cell.end;
        }
        // The end tag must close the innermost open element, written exactly so.
        if (reader.innermost() != "row") break;
        const auto change = scan_row_change(doc, pos);
        if (!change) break;
        cells.start_row(change->r);
        if (change->hidden) cells.hide_row();
        pos = change->end;
    }
    reader.skip_to(pos);
}

std::optional<RawSheet> XlsxBackend::read_sheet(std::size_t index, std::size_t cell_budget) {
    if (index >= parts_.size() || parts_[index].empty()) return std::nullopt;
    const auto part = open_member(*zip_, parts_[index]);
    if (!part) return std::nullopt;

    SheetCells cells{RawSheet{}, -1, -1, cell_budget, text_left_};
    cells.sheet.no_error_or_formula_text = true;  // until a kept cell says otherwise
    std::vector<Merge> merges;
    bool any_root = false;
    // The part is read as it inflates and never held whole.
    xml::Reader reader(*part, xml::BadBytes::Replace);
    std::string v_text, inline_text;
    NumberMemo memo;  // for scanned cells only: the general reader's <v> texts are not kept

    // A budget that cuts the part inside a cell (its value, a reference in its text) ends the sheet
    // there, like one that cuts it between tags: the cell it cut is not kept. Only damage fails it.
    bool cut_inside = false;
    while (!cut_inside) {
        const auto event = reader.next();
        if (event == xml::Event::Error && !reader.cut()) return std::nullopt;
        if (event == xml::Event::Eof || event == xml::Event::Error) break;
        if (event != xml::Event::Start && event != xml::Event::Empty) continue;
        const auto name = reader.local_name();
        if (name == "worksheet") {
            any_root = true;
        } else if (name == "row") {
            cells.start_row(reader.raw_attribute("r"));
            if (const auto hidden = reader.raw_attribute("hidden"); hidden && is_true(*hidden)) cells.hide_row();
            scan_cells(reader, cells, memo);
        } else if (name == "col") {
            // <col min="2" max="3" hidden="1"/>: 1-based columns.
            const auto hidden = reader.raw_attribute("hidden");
            const auto min = reader.raw_attribute("min"), max = reader.raw_attribute("max");
            if (hidden && is_true(*hidden) && min && max) {
                const uint32_t first = parse_unsigned<uint32_t>(*min).value_or(0);
                const uint32_t last = parse_unsigned<uint32_t>(*max).value_or(0);
                if (first >= 1 && first <= last) cells.sheet.hidden_cols.emplace_back(first - 1, last - 1);
            }
        } else if (name == "c") {
            CellTag tag = cells.next_tag();
            std::size_t cursor = 0;
            xml::Attribute attribute;
            while (reader.next_attribute(cursor, attribute)) tag.take(xml::local_name(attribute.name), attribute.raw_value);
            cells.place(tag);

            v_text.clear();
            inline_text.clear();
            StringItem inline_item;
            bool has_v = false, has_inline = false;
            if (event == xml::Event::Start) {
                const std::size_t cell_depth = reader.depth();
                for (;;) {
                    const auto inner = reader.next();
                    if (inner == xml::Event::Error && !reader.cut()) return std::nullopt;
                    if (inner == xml::Event::Eof || inner == xml::Event::Error) {
                        cut_inside = reader.cut();
                        break;
                    }
                    if (inner == xml::Event::End) {
                        if (reader.depth() < cell_depth) break;
                        continue;
                    }
                    if (inner != xml::Event::Start) continue;
                    const auto inner_name = reader.local_name();
                    if (inner_name == "v" && reader.depth() == cell_depth + 1) {
                        has_v = true;
                        if (!element_text(reader, v_text)) {
                            if (!reader.cut()) return std::nullopt;
                            cut_inside = true;
                            break;
                        }
                    } else if (inner_name == "is" && reader.depth() == cell_depth + 1) {
                        has_inline = true;
                        if (!read_string_item(reader, inline_text, &inline_item)) {
                            if (!reader.cut()) return std::nullopt;
                            cut_inside = true;
                            break;
                        }
                    }
                }
            }
            if (cut_inside) break;
            if (cells.keeps(tag)) {
                // An inline string struck through in some runs shows the rest, unless its cell is struck
                // through as a whole.
                const bool runs_struck = has_inline && tag.type == "inlineStr" && inline_item.strike == Strike::All;
                if (has_inline && inline_item.strike == Strike::Some && !look_of(tag).struck)
                    inline_text = std::move(inline_item.rest);
                bool runs_all_struck = runs_struck;
                if (tag.type == "s")
                    if (const auto* span = shared_string(v_text)) runs_all_struck = span->strike == Strike::All;
                const bool kept = cells.keep(tag, cell_value(tag, v_text, has_v, has_inline ? &inline_text : nullptr, nullptr));
                draw(tag, cells, kept, runs_all_struck);
                if (tag.type == "s" && lost_string(v_text)) ++cells.sheet.lost_texts;
            }
            scan_cells(reader, cells, memo);
        } else if (name == "mergeCell") {
            if (const auto ref = reader.raw_attribute("ref"))
                if (const auto merge = parse_merge(*ref)) merges.push_back(*merge);
        }
    }
    if (reader.replaced()) characters_replaced_ = true;
    // A package that ran out of bytes to read cuts the sheet, like one that reaches the cell budget.
    if (reader.cut()) cells.sheet.cut = true;
    if (!any_root && !reader.cut()) return std::nullopt;
    cells.sheet.merges = std::move(merges);
    return std::move(cells.sheet);
}

}  // namespace

std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes) {
    return XlsxBackend::open(bytes, CellPath::Scanner);
}

std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes, const ReadBounds& bounds) {
    return XlsxBackend::open(bytes, CellPath::Scanner, bounds);
}

std::unique_ptr<SpreadsheetBackend> open_xlsx(std::string_view bytes, CellPath path) {
    return XlsxBackend::open(bytes, path);
}

}  // namespace crewlark::read
