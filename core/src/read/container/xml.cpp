#include "read/container/xml.hpp"

#include <array>
#include <cstring>

#include "crewlark/unicode.hpp"
#include "read/text/text.hpp"

namespace crewlark::read::xml {

namespace {

// The window of a reader over arriving bytes: it starts small, since a package may hold many small
// parts, and grows to kWindow as the part goes on, so that a worksheet is read a few hundred cells at a
// time in the processor's cache. kLeastRead is the least room it reads into.
constexpr std::size_t kFirstWindow = std::size_t{8} << 10;
constexpr std::size_t kWindow = std::size_t{128} << 10;
constexpr std::size_t kLeastRead = std::size_t{4} << 10;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The bytes that stop the scan of a tag, looked up once per byte: tags are most of a spreadsheet's
// content, and their names and attributes are read byte by byte.
struct TagStops {
    std::array<bool, 256> start_name{};  // what ends a start tag's name, and what no name may hold
    std::array<bool, 256> end_name{};    // what ends an end tag's name: '>' and white space
    std::array<bool, 256> attributes{};  // what needs a look between the name and the tag's end
};

constexpr TagStops make_tag_stops() {
    TagStops stops;
    for (const char c : std::string_view(">/ \t\n\r<\"'=")) stops.start_name[static_cast<unsigned char>(c)] = true;
    for (const char c : std::string_view("> \t\n\r")) stops.end_name[static_cast<unsigned char>(c)] = true;
    for (const char c : std::string_view("\"'><")) stops.attributes[static_cast<unsigned char>(c)] = true;
    return stops;
}

constexpr TagStops kTagStops = make_tag_stops();

bool stops(const std::array<bool, 256>& set, char c) { return set[static_cast<unsigned char>(c)]; }

// Whether the bytes are well-formed UTF-8; runs of ASCII are skipped 64 or eight bytes at a time
// because a worksheet is mostly ASCII and this runs over all of it.
bool valid_utf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        // 64 bytes at a time while no byte has its high bit set.
        if (end - p >= 64) {
            const auto word = [&](int i) {
                uint64_t w;
                std::memcpy(&w, p + 8 * i, sizeof w);
                return w;
            };
            const uint64_t any =
                word(0) | word(1) | word(2) | word(3) | word(4) | word(5) | word(6) | word(7);
            if ((any & 0x8080808080808080ULL) == 0) {
                p += 64;
                continue;
            }
        }
        if (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t len;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
        else return false;
        if (static_cast<std::size_t>(end - p) < len) return false;
        for (std::size_t i = 1; i < len; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += len;
    }
    return true;
}

// The body of a reference that starts at raw[amp] ('&'): the bytes up to the closing ';', or none
// when the reference is not closed (a bare ampersand).
std::optional<std::string_view> reference_body(std::string_view raw, std::size_t amp) {
    std::size_t i = amp + 1;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == ';') {
            if (i == amp + 1) return std::nullopt;
            return raw.substr(amp + 1, i - amp - 1);
        }
        if (c == '&' || c == '<' || is_space(c)) return std::nullopt;
        ++i;
    }
    return std::nullopt;
}

bool is_xml_char(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Appends what the reference with this body stands for; false when it stands for nothing known.
bool append_reference(std::string& out, std::string_view body) {
    if (body[0] == '#') {
        std::string_view digits = body.substr(1);
        int base = 10;
        if (!digits.empty() && digits[0] == 'x') {
            base = 16;
            digits.remove_prefix(1);
        }
        if (digits.empty()) return false;
        uint32_t cp = 0;
        for (char c : digits) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            cp = cp * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
            if (cp > 0x10FFFF) return false;
        }
        if (!is_xml_char(cp)) return false;
        unicode::append_utf8(out, static_cast<char32_t>(cp));
        return true;
    }
    if (body == "lt") out.push_back('<');
    else if (body == "gt") out.push_back('>');
    else if (body == "amp") out.push_back('&');
    else if (body == "apos") out.push_back('\'');
    else if (body == "quot") out.push_back('"');
    else return false;
    return true;
}

}  // namespace

std::string_view local_name(std::string_view qualified) {
    // Names are short: a plain loop costs less than a library search.
    for (std::size_t i = 0; i < qualified.size(); ++i)
        if (qualified[i] == ':') return qualified.substr(i + 1);
    return qualified;
}

Reader::Reader(std::string_view document, std::size_t max_depth) : doc_(document), max_depth_(max_depth) {
    if (doc_.size() >= 3 && doc_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    if (!valid_utf8(doc_)) {
        failed_ = true;
        error_ = "the document is not valid UTF-8";
    }
}

Reader::Reader(ByteSource& source, BadBytes bad_bytes, std::size_t max_depth)
    : source_(&source), bad_bytes_(bad_bytes), max_depth_(max_depth) {
    buffer_.resize(kFirstWindow);
    while (doc_.size() < 3 && more()) {
    }
    if (doc_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

bool Reader::more() {
    if (!source_ || source_ended_ || failed_) return false;
    // The current event is read again from its start, so the bytes before it can go.
    if (event_start_ > 0) {
        keep_open_names();
        const std::size_t gone = event_start_;
        std::memmove(buffer_.data(), buffer_.data() + gone, filled_ - gone);
        filled_ -= gone;
        checked_ -= gone;
        pos_ -= gone;
        event_start_ = 0;
    }
    // The window grows up to kWindow while the bytes fill all the room they are given, and past that
    // only for markup that does not fit: a small part keeps its small window.
    if (buffer_.size() - filled_ < kLeastRead || (buffer_.size() < kWindow && last_read_full_)) {
        if (filled_ >= kMaxMarkup) {
            fail("markup longer than any document holds");
            return false;
        }
        buffer_.resize(std::max(buffer_.size() * 2, filled_ + kLeastRead));
    }
    const std::size_t room = buffer_.size() - filled_;
    // The room is filled before the event is read again: a source that gives a few bytes at a time
    // would otherwise have a long tag scanned from its start once per piece.
    std::size_t n = 0;
    while (n < room) {
        const std::size_t got = source_->read(buffer_.data() + filled_ + n, room - n);
        if (got == 0) break;
        n += got;
    }
    last_read_full_ = n == room;
    filled_ += n;
    if (n == 0) {
        source_ended_ = true;
        if (source_->end() == ByteSource::End::Damaged) {
            source_damaged_ = true;
            fail("the document's bytes are damaged");
            return false;
        }
        cut_ = source_->end() == ByteSource::End::Cut;
    }
    if (!check_arrived()) return false;
    doc_ = std::string_view(buffer_.data(), checked_);
    return n > 0;
}

bool Reader::check_arrived() {
    std::size_t upto = filled_;
    if (!source_ended_) {
        // A character split between two pieces is checked once it has arrived whole.
        for (std::size_t i = filled_, back = 0; i > checked_ && back < 4; ++back) {
            const auto c = static_cast<unsigned char>(buffer_[--i]);
            if ((c & 0xC0) == 0x80) continue;
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (filled_ - i < length) upto = i;
            break;
        }
    }
    const std::string_view arrived(buffer_.data() + checked_, upto - checked_);
    if (valid_utf8(arrived)) {
        checked_ = upto;
        return true;
    }
    if (bad_bytes_ == BadBytes::Fail) {
        fail("the document is not valid UTF-8");
        return false;
    }
    std::vector<std::string> ignored;
    const std::string repaired = utf8_lossy(arrived, ignored);
    const std::string rest = buffer_.substr(upto, filled_ - upto);
    if (buffer_.size() < checked_ + repaired.size() + rest.size() + kLeastRead)
        buffer_.resize(checked_ + repaired.size() + rest.size() + kLeastRead);
    std::memcpy(buffer_.data() + checked_, repaired.data(), repaired.size());
    std::memcpy(buffer_.data() + checked_ + repaired.size(), rest.data(), rest.size());
    checked_ += repaired.size();
    filled_ = checked_ + rest.size();
    replaced_ = true;
    return true;
}

void Reader::keep_open_names() {
    std::vector<std::string> names(stack_.begin(), stack_.end());
    open_names_.swap(names);
    for (std::size_t i = 0; i < stack_.size(); ++i) stack_[i] = open_names_[i];
}

bool Reader::skip_to_literal(std::string_view literal) {
    for (;;) {
        const std::size_t found = doc_.find(literal, pos_);
        if (found != std::string_view::npos) {
            pos_ = found;
            return true;
        }
        // The literal may start in the last bytes held and end in bytes still to come.
        pos_ = std::max(pos_, doc_.size() - std::min(doc_.size(), literal.size() - 1));
        event_start_ = pos_;
        if (!more()) {
            pos_ = doc_.size();
            return false;
        }
    }
}

Event Reader::ends_inside(std::string_view why) {
    if (source_ && !source_ended_) {
        starved_ = true;
        return Event::Error;
    }
    if (cut_) {
        // Cut by a budget, not damaged: the document ends before this markup.
        pos_ = doc_.size();
        event_start_ = pos_;
        return Event::Eof;
    }
    return fail(why);
}

std::size_t Reader::text_piece_end() const {
    std::size_t end = doc_.size();
    // A reference stays whole: the piece ends before an '&' that no ';' follows yet.
    const std::size_t amp = doc_.rfind('&');
    if (amp != std::string_view::npos && amp >= pos_ && doc_.find(';', amp) == std::string_view::npos) end = amp;
    // A CR LF pair stays whole too, so that it still reads as one line end.
    if (end > pos_ && doc_[end - 1] == '\r') --end;
    return end > pos_ ? end : doc_.size();
}

std::string_view Reader::local_name() const { return xml::local_name(name_); }

Event Reader::fail(std::string_view why) {
    failed_ = true;
    error_ = why;
    return Event::Error;
}

bool references_closed(std::string_view raw) {
    std::size_t at = raw.find('&');
    while (at != std::string_view::npos) {
        const auto body = reference_body(raw, at);
        if (!body) return false;
        at = raw.find('&', at + body->size() + 2);
    }
    return true;
}

Event Reader::next() {
    for (;;) {
        if (failed_) return Event::Error;
        event_start_ = pos_;
        if (pos_ >= doc_.size()) {
            if (more()) continue;
            return failed_ ? Event::Error : Event::Eof;
        }
        if (doc_[pos_] != '<') {
            const void* lt = std::memchr(doc_.data() + pos_, '<', doc_.size() - pos_);
            std::size_t end = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - doc_.data()) : doc_.size();
            if (!lt && source_) {
                // The text may go on in bytes still to come: it is taken whole while it fits in half the
                // window, and in pieces beyond that.
                if (!source_ended_ && (event_start_ > 0 || doc_.size() < buffer_.size() / 2)) {
                    more();
                    continue;
                }
                if (!source_ended_ || cut_) end = text_piece_end();
            }
            text_ = doc_.substr(pos_, end - pos_);
            pos_ = end;
            if (!references_closed(text_)) return fail("a bare ampersand in text");
            return Event::Text;
        }
        starved_ = false;
        const auto event = read_tag();
        if (starved_) {
            // The markup runs past the window: read it again with more bytes, or as the document's end.
            starved_ = false;
            pos_ = event_start_;
            more();
            continue;
        }
        // Comments, processing instructions and the document type give nothing: read on.
        if (event) return *event;
    }
}

std::optional<Event> Reader::read_markup_declaration() {
    // pos_ is at "<!".
    const std::string_view rest = doc_.substr(pos_);
    // Too short yet to tell a comment, a section and a document type apart.
    if (rest.size() < 9 && source_ && !source_ended_) return ends_inside("the document ends inside markup");
    if (rest.starts_with("<!--")) {
        const auto end = rest.find("-->", 4);
        if (end == std::string_view::npos) return ends_inside("the document ends inside a comment");
        pos_ += end + 3;
        return std::nullopt;
    }
    if (rest.starts_with("<![CDATA[")) {
        const auto end = rest.find("]]>", 9);
        if (end == std::string_view::npos) return ends_inside("the document ends inside a character data section");
        text_ = rest.substr(9, end - 9);
        pos_ += end + 3;
        return Event::CData;
    }
    if (rest.starts_with("<!DOCTYPE")) {
        // Passed over whole, internal subset included: nothing declared there is ever used.
        int brackets = 0;
        char quote = 0;
        for (std::size_t i = 9; i < rest.size(); ++i) {
            const char c = rest[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                if (brackets > 0) --brackets;
            } else if (c == '>' && brackets == 0) {
                pos_ += i + 1;
                return std::nullopt;
            }
        }
        return ends_inside("the document ends inside its document type");
    }
    return fail("malformed markup after \"<!\"");
}

std::optional<Event> Reader::read_tag() {
    const std::size_t size = doc_.size();
    std::size_t i = pos_ + 1;
    if (i >= size) return ends_inside("the document ends inside a tag");
    const char first = doc_[i];
    if (first == '?') {
        const auto end = doc_.find("?>", i + 1);
        if (end == std::string_view::npos) return ends_inside("the document ends inside a processing instruction");
        pos_ = end + 2;
        return std::nullopt;
    }
    if (first == '!') return read_markup_declaration();
    if (first == '/') {
        const std::size_t name_start = i + 1;
        std::size_t j = name_start;
        while (j < size && !stops(kTagStops.end_name, doc_[j])) ++j;
        name_ = doc_.substr(name_start, j - name_start);
        while (j < size && is_space(doc_[j])) ++j;
        if (j >= size) return ends_inside("the document ends inside a tag");
        if (doc_[j] != '>' || name_.empty()) return fail("a malformed end tag");
        if (stack_.empty() || stack_.back() != name_) return fail("an end tag that does not match its start tag");
        stack_.pop_back();
        pos_ = j + 1;
        return Event::End;
    }
    const std::size_t name_start = i;
    while (i < size && !stops(kTagStops.start_name, doc_[i])) ++i;
    if (i >= size) return ends_inside("the document ends inside a tag");
    if (const char c = doc_[i]; c == '<' || c == '"' || c == '\'' || c == '=') return fail("a malformed tag name");
    if (i == name_start) return fail("a tag without a name");
    name_ = doc_.substr(name_start, i - name_start);
    const std::size_t attrs_start = i;
    while (i < size) {
        const char c = doc_[i];
        if (!stops(kTagStops.attributes, c)) {
            ++i;
        } else if (c == '"' || c == '\'') {
            // A quoted value may hold '>' and '<': skip to its closing quote.
            ++i;
            while (i < size && doc_[i] != c) ++i;
            if (i < size) ++i;
        } else if (c == '>') {
            break;
        } else {
            return fail("a '<' inside a tag");
        }
    }
    if (i >= size) return ends_inside("the document ends inside a tag");
    const bool empty = doc_[i - 1] == '/' && i - 1 >= attrs_start;
    attrs_ = doc_.substr(attrs_start, (empty ? i - 1 : i) - attrs_start);
    pos_ = i + 1;
    if (empty) return Event::Empty;
    if (stack_.size() >= max_depth_) return fail("elements nested too deeply");
    stack_.push_back(name_);
    return Event::Start;
}

bool Reader::next_attribute(std::size_t& cursor, Attribute& out) const {
    const std::string_view a = attrs_;
    std::size_t i = cursor;
    while (i < a.size()) {
        while (i < a.size() && is_space(a[i])) ++i;
        if (i >= a.size()) break;
        const std::size_t name_start = i;
        while (i < a.size() && a[i] != '=' && !is_space(a[i]) && a[i] != '"' && a[i] != '\'') ++i;
        const std::string_view name = a.substr(name_start, i - name_start);
        while (i < a.size() && is_space(a[i])) ++i;
        if (i >= a.size() || a[i] != '=' || name.empty()) {
            // Not name="value": skip this word (and a quoted value it may carry) and go on.
            if (i < a.size() && (a[i] == '"' || a[i] == '\'')) {
                const auto close = a.find(a[i], i + 1);
                i = close == std::string_view::npos ? a.size() : close + 1;
            } else if (i < a.size() && a[i] == '=') {
                ++i;
            } else if (i == name_start) {
                ++i;
            }
            continue;
        }
        ++i;
        while (i < a.size() && is_space(a[i])) ++i;
        if (i >= a.size() || (a[i] != '"' && a[i] != '\'')) continue;
        const char quote = a[i];
        const auto close = a.find(quote, i + 1);
        if (close == std::string_view::npos) break;
        out.name = name;
        out.raw_value = a.substr(i + 1, close - i - 1);
        cursor = close + 1;
        return true;
    }
    cursor = a.size();
    return false;
}

std::optional<std::string_view> Reader::raw_attribute(std::string_view local) const {
    std::size_t cursor = 0;
    Attribute attribute;
    while (next_attribute(cursor, attribute))
        if (xml::local_name(attribute.name) == local) return attribute.raw_value;
    return std::nullopt;
}

std::optional<std::string_view> Reader::attribute(std::string_view local, std::string& scratch) const {
    const auto raw = raw_attribute(local);
    if (!raw) return std::nullopt;
    if (raw->find_first_of("&\t\n\r") == std::string_view::npos) return raw;
    scratch.clear();
    if (!append_attribute(scratch, *raw)) return std::nullopt;
    return std::string_view(scratch);
}

void append_text(std::string& out, std::string_view raw) {
    // One pass over the characters (a set search would look each one up in the set).
    auto find_special = [raw](std::size_t from) {
        for (std::size_t k = from; k < raw.size(); ++k)
            if (raw[k] == '&' || raw[k] == '\r') return k;
        return std::string_view::npos;
    };
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t special = find_special(i);
        if (special == std::string_view::npos) {
            out.append(raw.substr(i));
            return;
        }
        out.append(raw.substr(i, special - i));
        if (raw[special] == '\r') {
            out.push_back('\n');
            i = special + 1;
            if (i < raw.size() && raw[i] == '\n') ++i;
            continue;
        }
        const auto body = reference_body(raw, special);
        if (!body) {
            out.push_back('&');
            i = special + 1;
            continue;
        }
        append_reference(out, *body);
        i = special + body->size() + 2;
    }
}

bool append_attribute(std::string& out, std::string_view raw) {
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '&') {
            const auto body = reference_body(raw, i);
            if (!body || !append_reference(out, *body)) return false;
            i += body->size() + 2;
            continue;
        }
        if (c == '\r') {
            out.push_back(' ');
            i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        out.push_back(c == '\t' || c == '\n' ? ' ' : c);
        ++i;
    }
    return true;
}

bool repair_utf8(std::string& text) {
    if (valid_utf8(text)) return false;
    std::vector<std::string> ignored;
    text = utf8_lossy(text, ignored);
    return true;
}

}  // namespace crewlark::read::xml
