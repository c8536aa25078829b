#pragma once
// A small XML pull reader over a document held in memory, shared by the package readers.
//
// It is deliberately more forgiving than a validating parser where office files need it (an unknown
// entity such as &nbsp; adds nothing and reading goes on; a document that ends with elements still
// open simply ends) and stricter where safety needs it: it never reads a DTD, expands no entity
// beyond the five predefined ones and numeric references, and bounds the depth of open elements.
// Names, texts and attribute values are views into the document; nothing is allocated per character.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

class Reader {
public:
    explicit Reader(std::string_view document, std::size_t max_depth = kMaxDepth);

    // Moves to the next event. Comments, processing instructions and declarations are passed over.
    Event next();

    // The tag's name as written (Start, Empty, End) and its part after the first ':'.
    std::string_view name() const { return name_; }
    std::string_view local_name() const;
    // The raw text of a Text event or the content of a CData event.
    std::string_view text() const { return text_; }
    // Open elements, the current Start counted and a just-closed End no longer counted.
    std::size_t depth() const { return stack_.size(); }
    // The byte offset in the document where the current event began (its '<' for a tag).
    std::size_t offset() const { return event_start_; }
    // The byte offset just past the current event.
    std::size_t end_offset() const { return pos_; }
    // What went wrong, once next() gave Error.
    std::string_view error() const { return error_; }
    // The name of the innermost open element as written; empty when none is open.
    std::string_view innermost() const { return stack_.empty() ? std::string_view() : stack_.back(); }
    // The deepest nesting of open elements this reader allows.
    std::size_t max_depth() const { return max_depth_; }

    // Moves on to `offset` (at or past end_offset()) over markup the caller has read itself, so that
    // a format's own scanner can take its common shapes in one pass. The bytes passed over must be
    // markup that the caller has checked as this reader would and that leaves the open elements as
    // they were: whole elements, or the end of the innermost element and the start of one named alike.
    void skip_to(std::size_t offset) { pos_ = offset; }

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
    // Reads the markup at pos_; none when it was passed over (comment, instruction, document type).
    std::optional<Event> read_tag();
    std::optional<Event> read_markup_declaration();
    bool text_is_well_formed(std::string_view raw) const;

    std::string_view doc_;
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

// Appends character data with its references resolved: the five predefined entities and numeric
// character references give their character; an unknown entity or an invalid character reference
// gives nothing. Line ends are normalised (CR LF and a lone CR become LF).
void append_text(std::string& out, std::string_view raw);

// Appends an attribute value decoded as XML does: references resolved, tab, line feed and carriage
// return (CR LF counting once) turned into spaces. False, with `out` partly filled, when a reference
// is malformed or names an unknown entity.
bool append_attribute(std::string& out, std::string_view raw);

}  // namespace crewlark::read::xml
