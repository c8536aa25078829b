#include "export/state_scan.hpp"

#include <algorithm>
#include <memory>

#include "crewlark/export.hpp"
#include "export/package.hpp"
#include "export/state.hpp"
#include "read/container/zip.hpp"

namespace crewlark::export_ {

namespace {

// The most UTF-16 units a spreadsheet program keeps in one cell: a longer text is cut to it.
constexpr std::size_t kCellUnits = 32767;
constexpr std::size_t kChunk = std::size_t{1} << 18;
// The state sheet's entries in the workbook part and its relationships, exactly as written.
constexpr std::string_view kStateEntry = R"(<sheet name="CrewlarkState" sheetId="5" state="veryHidden" r:id="rId5"/>)";
constexpr std::string_view kStateRelationship =
    R"(<Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
    R"(Target="worksheets/sheet5.xml"/>)";
constexpr std::string_view kStatePart = "xl/worksheets/sheet5.xml";

// Reads the part's bytes in order and matches them against the form written, a piece at a time.
class Scanner {
public:
    explicit Scanner(read::ByteSource& source) : source_(source) {}

    // The literal text next, or false.
    bool expect(std::string_view literal) {
        if (!have(literal.size()) || std::string_view(buffer_).substr(at_, literal.size()) != literal) return false;
        at_ += literal.size();
        return true;
    }
    // The cell text up to the next "<", with the four escapes the writer makes undone; false for any
    // other entity.
    bool text(std::string& out) {
        for (;;) {
            const auto lt = buffer_.find('<', at_);
            const std::size_t end = lt == std::string::npos ? buffer_.size() : lt;
            // An entity is never cut: without the "<" in sight, its last few bytes wait for more.
            std::size_t upto = end;
            if (lt == std::string::npos) {
                const auto amp = buffer_.rfind('&');
                if (amp != std::string::npos && amp >= at_ && buffer_.size() - amp < 6) upto = amp;
            }
            if (!unescape(std::string_view(buffer_).substr(at_, upto - at_), out)) return false;
            at_ = upto;
            if (lt != std::string::npos) return true;
            if (!more()) return false;
        }
    }
    // Whether the part ended here, whole.
    bool at_end() { return !have(1) && source_.end() == read::ByteSource::End::Complete; }

private:
    static bool unescape(std::string_view text, std::string& out) {
        std::size_t run = 0;
        for (std::size_t i = text.find('&'); i != std::string_view::npos; i = text.find('&', run)) {
            out.append(text.substr(run, i - run));
            const std::string_view rest = text.substr(i);
            if (rest.starts_with("&amp;")) out += '&', run = i + 5;
            else if (rest.starts_with("&lt;")) out += '<', run = i + 4;
            else if (rest.starts_with("&gt;")) out += '>', run = i + 4;
            else if (rest.starts_with("&quot;")) out += '"', run = i + 6;
            else return false;
        }
        out.append(text.substr(run));
        return true;
    }
    bool have(std::size_t n) {
        while (buffer_.size() - at_ < n)
            if (!more()) return false;
        return true;
    }
    bool more() {
        if (at_ > 0) {
            buffer_.erase(0, at_);
            at_ = 0;
        }
        // Read into a buffer of its own rather than into room made in the text, which would be
        // filled with zeros first at every step.
        const std::size_t got = source_.read(chunk_.get(), kChunk);
        buffer_.append(chunk_.get(), got);
        return got > 0;
    }

    read::ByteSource& source_;
    std::unique_ptr<char[]> chunk_ = std::make_unique_for_overwrite<char[]>(kChunk);
    std::string buffer_;
    std::size_t at_ = 0;
};

std::string cell_start(char column, std::size_t row) {
    std::string out;
    append_text_cell(out, static_cast<std::size_t>(column - 'A'), row, "");
    // "<c r=.. s="0" t="inlineStr"><is><t xml:space="preserve">" without the text and its ends.
    return out.substr(0, out.find("</t>"));
}

}  // namespace

void add_piece(StateText& out, std::string_view piece) {
    const std::size_t units = utf16_units(piece);
    if (units == kCellUnits || units == kCellUnits - 1) out.cut_piece = true;
    out.joined += piece;
}

void take_piece(StateText& out, std::string& piece) {
    add_piece(out, piece);
    std::string().swap(piece);
}

void found_check(StateText& out, std::string check) {
    if (const auto read = read_state_check(check)) out.joined.reserve(std::min(read->length, kStateTextLimit));
    out.check = std::move(check);
}

std::optional<StateText> scan_written_state(std::string_view bytes) {
    const auto archive = read::ZipArchive::open(bytes, 2 * kStateTextLimit);
    if (!archive || !archive->contains(kStatePart)) return std::nullopt;
    const auto workbook = read::zip_entry(*archive, "xl/workbook.xml", std::size_t{1} << 20);
    const auto relationships = read::zip_entry(*archive, "xl/_rels/workbook.xml.rels", std::size_t{1} << 20);
    if (!workbook || workbook->find(kStateEntry) == std::string::npos || !relationships ||
        relationships->find(kStateRelationship) == std::string::npos)
        return std::nullopt;
    const auto source = read::open_member(*archive, kStatePart);
    if (!source) return std::nullopt;

    Scanner scan(*source);
    if (!scan.expect(bare_worksheet_start()) || !scan.expect("<sheetData>")) return std::nullopt;
    StateText out;
    std::string piece;
    for (std::size_t row = 1;; ++row) {
        if (scan.expect(worksheet_end())) break;
        const std::string number = std::to_string(row);
        if (!scan.expect("<row r=\"" + number + "\">") || !scan.expect(cell_start('A', row)) || !scan.text(piece) ||
            !scan.expect("</t></is></c>"))
            return std::nullopt;
        if (row == 1) {
            std::string check;
            if (!scan.expect(cell_start('B', 1)) || !scan.text(check) || !scan.expect("</t></is></c>")) return std::nullopt;
            // Known before the first piece is kept, so the whole text is made its size at once.
            found_check(out, std::move(check));
        }
        if (!scan.expect("</row>")) return std::nullopt;
        add_piece(out, piece);
        piece.clear();
        if (out.joined.size() > kStateTextLimit) return std::nullopt;
    }
    if (!scan.at_end()) return std::nullopt;
    return out;
}

}  // namespace crewlark::export_
