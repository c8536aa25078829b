#pragma once
// A small XML pull reader, shared by the package readers, over a document held in memory or over bytes
// that arrive in pieces (a package member as it inflates), which it holds a window at a time.
//
// It is deliberately more forgiving than a validating parser where office files need it (an unknown
// entity such as &nbsp; adds nothing and reading goes on; a document that ends with elements still
// open simply ends) and stricter where safety needs it: it never reads a DTD, expands no entity
// beyond the five predefined ones and numeric references, and bounds the depth of open elements.
// Names, texts and attribute values are views into the document; nothing is allocated per character.
// Over arriving bytes they are views into the window, good until the next call of next().

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read/container/source.hpp"

namespace crewlark::read::xml {

// The deepest nesting of open elements a document may reach before reading fails.
inline constexpr std::size_t kMaxDepth = 1024;

// What the reader met next.
enum class Event : uint8_t {
    Start,  // <name ...>
    Empty,  // <name .../>, with no separate end
    End,    // </name>
    Text,   // character data between tags, references still undecoded (see append_text)
    CData,  // the content of <![CDATA[...]]>, taken literally
    Eof,    // the end of the document; elements may still be open
    Error,  // malformed markup; every later call gives Error again
};

// One attribute as written: its name and its value between the quotes, references undecoded.
struct Attribute {
    std::string_view name;
    std::string_view raw_value;
};

// Makes the text well-formed UTF-8, each ill-formed sequence read as U+FFFD, so that a part written in
// another code page, or one damaged byte, does not cost the whole part; true when anything was replaced.
bool repair_utf8(std::string& text);

// What a reader over arriving bytes does with bytes that are not UTF-8.
enum class BadBytes : uint8_t { Fail, Replace };

// The longest single markup (a tag, a comment, a character data section) read over arriving bytes.
inline constexpr std::size_t kMaxMarkup = std::size_t{64} << 20;

class Reader {
public:
    explicit Reader(std::string_view document, std::size_t max_depth = kMaxDepth);
    // Reads the bytes as they arrive. Text is given in pieces where a run of it is longer than the
    // window: a reference or a line end is never split. When the source is cut short, the document
    // simply ends there (cut() tells), even inside a tag; when it is damaged, reading fails.
    explicit Reader(ByteSource& source, BadBytes bad_bytes = BadBytes::Fail, std::size_t max_depth = kMaxDepth);

    // Moves to the next event. Comments, processing instructions and declarations are passed over.
    Event next();

    // The tag's name as written (Start, Empty, End) and its part after the first ':'.
    std::string_view name() const { return name_; }
    std::string_view local_name() const;
    // The raw text of a Text event or the content of a CData event.
    std::string_view text() const { return text_; }
    // Open elements, the current Start counted and a just-closed End no longer counted.
    std::size_t depth() const { return stack_.size(); }
    // The bytes held: the whole document, or over arriving bytes the window the current event lies in.
    // Offsets below are into it.
    std::string_view window() const { return doc_; }
    // The byte offset where the current event began (its '<' for a tag).
    std::size_t offset() const { return event_start_; }
    // The byte offset just past the current event.
    std::size_t end_offset() const { return pos_; }
    // Whether the source was cut short by a budget before the document's end (reading ended there).
    bool cut() const { return cut_; }
    // Whether bytes that are not UTF-8 were read as U+FFFD.
    bool replaced() const { return replaced_; }
    // Whether reading failed because the source was damaged, not its markup.
    bool source_damaged() const { return source_damaged_; }
    // What went wrong, once next() gave Error.
    std::string_view error() const { return error_; }
    // The name of the innermost open element as written; empty when none is open.
    std::string_view innermost() const { return stack_.empty() ? std::string_view() : stack_.back(); }
    // The deepest nesting of open elements this reader allows.
    std::size_t max_depth() const { return max_depth_; }

    // Moves on to `offset` (at or past end_offset(), within the window) over markup the caller has read itself, so that
    // a format's own scanner can take its common shapes in one pass. The bytes passed over must be
    // markup that the caller has checked as this reader would and that leaves the open elements as
    // they were: whole elements, or the end of the innermost element and the start of one named alike.
    void skip_to(std::size_t offset) { pos_ = offset; }
    // Moves on to where the bytes `literal` next start, passing over what lies before them unread, and
    // checked only as UTF-8; the caller vouches for those bytes as for skip_to. False, at the end,
    // when the document ends first.
    bool skip_to_literal(std::string_view literal);

    // Steps through the attributes of the current Start or Empty tag: start with `cursor` 0, and each
    // call fills `out` and gives true until there are no more. Attributes that cannot be parsed are
    // passed over.
    bool next_attribute(std::size_t& cursor, Attribute& out) const;
    // The raw value of the first attribute whose local name is `local`.
    std::optional<std::string_view> raw_attribute(std::string_view local) const;
    // The decoded value of that attribute: a view into the document when it needs no decoding, else
    // into `scratch`. None when it is missing or holds a reference that cannot be decoded.
    std::optional<std::string_view> attribute(std::string_view local, std::string& scratch) const;

private:
    Event fail(std::string_view why);
    // The document ends inside some markup: over arriving bytes that may only mean more must come.
    Event ends_inside(std::string_view why);
    // Takes more bytes into the window, keeping those from the current event on; false when none came.
    bool more();
    // Checks (or repairs) the UTF-8 of the bytes that arrived, up to the last whole character.
    bool check_arrived();
    // Copies the names of open elements out of the window before it moves.
    void keep_open_names();
    // The end of a piece of a long text that starts at pos_: no reference or line end split.
    std::size_t text_piece_end() const;
    // Reads the markup at pos_; none when it was passed over (comment, instruction, document type).
    std::optional<Event> read_tag();
    std::optional<Event> read_markup_declaration();

    std::string_view doc_;
    ByteSource* source_ = nullptr;
    std::string buffer_;     // the window's room; doc_ is its first filled_ bytes
    std::size_t filled_ = 0;
    std::size_t checked_ = 0;  // bytes of the window whose UTF-8 is checked
    BadBytes bad_bytes_ = BadBytes::Fail;
    bool source_ended_ = false;
    bool last_read_full_ = false;  // the last read filled all the room it was given
    bool starved_ = false;  // the last markup ran past the window, and more may come
    bool cut_ = false;
    bool replaced_ = false;
    bool source_damaged_ = false;
    std::vector<std::string> open_names_;  // the names of open elements once the window has moved
    std::size_t pos_ = 0;
    std::size_t event_start_ = 0;
    std::size_t max_depth_;
    std::vector<std::string_view> stack_;
    bool failed_ = false;
    std::string_view name_;
    std::string_view attrs_;
    std::string_view text_;
    std::string_view error_;
};

// The part of a qualified name after its first ':' (the whole name when it has none).
std::string_view local_name(std::string_view qualified);

// Whether every reference in character data is closed by its ';' (an ampersand that starts none is
// malformed, and the reader fails on it).
bool references_closed(std::string_view raw);

// Appends character data with its references resolved: the five predefined entities and numeric
// character references give their character; an unknown entity or an invalid character reference
// gives nothing. Line ends are normalised (CR LF and a lone CR become LF).
void append_text(std::string& out, std::string_view raw);

// Appends an attribute value decoded as XML does: references resolved, tab, line feed and carriage
// return (CR LF counting once) turned into spaces. False, with `out` partly filled, when a reference
// is malformed or names an unknown entity.
bool append_attribute(std::string& out, std::string_view raw);

// Reads the content of the element the reader has just entered, up to and past its end, appending the
// character data that is taken to `out`: text as append_text gives it, character data sections as
// written. Every tag inside is handed to `on_tag(event)` (Start, Empty, or an End that does not close
// the element), which says whether the text after it is taken; `taking` says whether the text before
// the first tag is. False when reading fails or the document ends first.
template <typename OnTag>
bool read_element_text(Reader& reader, std::string& out, bool taking, OnTag&& on_tag) {
    const std::size_t depth = reader.depth();
    for (;;) {
        const Event event = reader.next();
        switch (event) {
            case Event::Text:
                if (taking) append_text(out, reader.text());
                break;
            case Event::CData:
                if (taking) out.append(reader.text());
                break;
            case Event::End:
                if (reader.depth() < depth) return true;
                taking = on_tag(event);
                break;
            case Event::Start:
            case Event::Empty: taking = on_tag(event); break;
            case Event::Eof:
            case Event::Error: return false;
        }
    }
}

}  // namespace crewlark::read::xml
