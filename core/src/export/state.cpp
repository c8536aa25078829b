#include "export/state.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "export/package.hpp"
#include "session/strict_json.hpp"
#include "export/zip_writer.hpp"

namespace crewlark::export_ {

namespace {

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Turns the session's JSON into the state text, as the sheet's cells hold it:
// - Spreadsheet readers take "_x0041_" in a cell for the escaped character "A", which would change a
//   session text holding it. Inside JSON strings (and every underscore of compact JSON is in one) the
//   underscore that starts such a sequence is written as the equal escape \u005F instead.
// - XML has no way to write U+FFFE and U+FFFF, so a cell cannot hold them; inside JSON strings (where
//   every character beyond ASCII stands) they are written as \ufffe and \uffff, and come back.
// A slice's last bytes may begin such a sequence, so they wait for the next slice.
class StateText {
public:
    explicit StateText(const std::function<void(std::string_view)>& out) : out_(out) {}

    void put(std::string_view json) {
        if (carry_.empty()) {
            scan(json, false);
            return;
        }
        carry_.append(json);
        std::string data = std::move(carry_);
        carry_.clear();
        scan(data, false);
    }
    void finish() {
        std::string data = std::move(carry_);
        carry_.clear();
        scan(data, true);
    }

private:
    static constexpr std::size_t kLongest = 7;  // "_xHHHH_"

    void scan(std::string_view data, bool last) {
        const std::size_t limit = last ? data.size() : (data.size() > kLongest ? data.size() - kLongest + 1 : 0);
        std::string out;
        std::size_t run = 0;
        std::size_t i = 0;
        while (i < limit) {
            const char c = data[i];
            if (c != '_' && c != '\xEF') {
                ++i;
                continue;
            }
            if (c == '_' && i + kLongest <= data.size() && data[i + 1] == 'x' && is_hex(data[i + 2]) &&
                is_hex(data[i + 3]) && is_hex(data[i + 4]) && is_hex(data[i + 5]) && data[i + 6] == '_') {
                out.append(data, run, i - run);
                out += "\\u005F";
                run = ++i;
            } else if (c == '\xEF' && i + 3 <= data.size() && data[i + 1] == '\xBF' &&
                       (data[i + 2] == '\xBE' || data[i + 2] == '\xBF')) {
                out.append(data, run, i - run);
                out += data[i + 2] == '\xBE' ? "\\ufffe" : "\\uffff";
                run = i += 3;
            } else {
                ++i;
            }
        }
        if (out.empty()) {
            out_(data.substr(0, i));
        } else {
            out.append(data, run, i - run);
            out_(out);
        }
        carry_.assign(data.substr(i));
    }

    const std::function<void(std::string_view)>& out_;
    std::string carry_;
};

// Cuts the state text into pieces of at most kStatePiece UTF-16 units, never inside a character.
class Pieces {
public:
    explicit Pieces(const std::function<void(std::string_view)>& out) : out_(out) {}

    void put(std::string_view text) {
        while (!text.empty()) {
            // The bytes of whole characters that still fit, counted at each character's first byte.
            std::size_t take = 0;
            for (; take < text.size(); ++take) {
                const std::size_t width = utf16_width(static_cast<unsigned char>(text[take]));
                if (units_ + width > kStatePiece) break;
                units_ += width;
            }
            piece_.append(text.substr(0, take));
            text.remove_prefix(take);
            if (!text.empty()) flush();
        }
    }
    void finish() {
        if (!piece_.empty()) flush();
    }

private:
    void flush() {
        out_(piece_);
        piece_.clear();
        units_ = 0;
    }

    const std::function<void(std::string_view)>& out_;
    std::string piece_;
    std::size_t units_ = 0;
};

std::size_t make_pieces(const session::Session& session, const std::function<void(std::string_view)>& piece) {
    Pieces pieces(piece);
    const std::function<void(std::string_view)> cut = [&pieces](std::string_view text) { pieces.put(text); };
    StateText state(cut);
    const std::size_t values = session::write_json(session, [&state](std::string_view json) { state.put(json); });
    state.finish();
    pieces.finish();
    return values;
}

// Bytes that escaping adds to a text: & < > " become entities of five, four, four and six bytes.
std::size_t escaping_adds(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) {
        switch (c) {
            case '&': n += 4; break;
            case '<':
            case '>': n += 3; break;
            case '"': n += 5; break;
            default: break;
        }
    }
    return n;
}

}  // namespace

std::size_t utf16_units(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) units += utf16_width(static_cast<unsigned char>(c));
    return units;
}

void state_pieces(const session::Session& session, const std::function<void(std::string_view)>& piece) {
    make_pieces(session, piece);
}

StateSummary summarize_state(const session::Session& session) {
    StateSummary summary;
    summary.values = make_pieces(session, [&summary](std::string_view piece) {
        summary.bytes += piece.size();
        summary.crc = static_cast<uint32_t>(libdeflate_crc32(summary.crc, piece.data(), piece.size()));
        summary.escapes += escaping_adds(piece);
        ++summary.pieces;
    });
    return summary;
}

std::optional<std::string> reopen_refusal(const StateSummary& state) {
    // The restore reads the state sheet's part and a few small ones under twice the text's bound.
    constexpr std::size_t kPartLimit = 2 * kStateTextLimit;
    // Bytes a state row's markup may take beside its piece, and the small parts read with it.
    constexpr std::size_t kRowMarkup = 160;
    constexpr std::size_t kSmallParts = std::size_t{1} << 20;
    const std::size_t part = state.bytes + state.escapes + state.pieces * kRowMarkup + kSmallParts;
    const auto megabytes = [](std::size_t bytes) { return (bytes + (std::size_t{1} << 20) - 1) >> 20; };
    constexpr std::string_view kCsv = " The findings alone can still be saved as CSV.";
    if (state.bytes > kStateTextLimit || part > kPartLimit)
        return fmt::format("I didn't save this check as a workbook: its schedule and answers come to {} MB, more than a "
                           "saved check can hold ({} MB), so it could not be opened again.{}",
                           megabytes(std::max(state.bytes, part - kSmallParts - state.pieces * kRowMarkup)),
                           megabytes(kStateTextLimit), kCsv);
    if (state.values > session::strict::value_budget(state.bytes))
        return fmt::format("I didn't save this check as a workbook: it holds more answers than a saved check can hold, "
                           "so it could not be opened again.{}",
                           kCsv);
    return std::nullopt;
}

void write_state_sheet(ZipWriter& zip, const session::Session& session, const StateSummary& summary) {
    zip.write(bare_worksheet_start());
    zip.write("<sheetData>");
    std::size_t row = 0;
    std::string out;
    make_pieces(session, [&](std::string_view piece) {
        ++row;
        out.clear();
        out += R"(<row r=")";
        out += std::to_string(row);
        out += R"(">)";
        append_text_cell(out, 0, row, piece);
        if (row == 1) append_text_cell(out, 1, row, state_check(summary.bytes, summary.crc));
        out += "</row>";
        zip.write(out);
    });
    zip.write(worksheet_end());
}

std::string state_check(std::string_view text) {
    return state_check(text.size(), static_cast<uint32_t>(libdeflate_crc32(0, text.data(), text.size())));
}

std::string state_check(std::size_t bytes, uint32_t crc) { return fmt::format("length {} crc32 {:08x}", bytes, crc); }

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
    return text.size() == check.length &&
           static_cast<uint32_t>(libdeflate_crc32(0, text.data(), text.size())) == check.crc;
}

}  // namespace crewlark::export_
