// The report object written straight into one text: building a JSON tree of it first cost more than
// the rest of a refresh. The week grid and the question views keep the engine's own writers.

#include "crewlark/app/ui.hpp"
#include "crewlark/session_json.hpp"
#include "crewlark/unicode.hpp"
#include "crewlark/view.hpp"

namespace crewlark::ui {

namespace {

using json = nlohmann::ordered_json;

// Turns a UiReport into JSON by appending to one string, field by field, in a fixed order.
// json_text drives it: it owns a Writer, whose helpers append keys, escaped strings, numbers and
// arrays, and hands it by reference to flag and reading for the larger nested parts. Nothing
// checks the nesting, so whoever writes an object must supply its braces and mark its first key.
// The questions and the week come as finished JSON from other writers and are pasted in as they
// are.
constexpr std::string_view kFlagKinds[] = {"double_booked", "assigned_while_off", "not_booked", "unstaffed"};

// Holds no nesting state beyond the text itself, so a forgotten brace or first mark gives
// malformed JSON and no error.
class Writer {
public:
    std::string out;

    // A JSON string with only the escapes JSON requires and every other character as its UTF-8 bytes.
    void text(std::string_view s) {
        // Checked for the whole string before anything is appended, so the loop below can copy
        // bytes of 0x80 and above one at a time without looking at sequences.
        if (!unicode::is_valid_utf8(s)) {
            // The JSON library's replacement of what is not UTF-8, so every writer agrees byte for byte.
            out += session::compact(json(std::string(s)));
            return;
        }
        out += '"';
        for (const char c : s) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    // The cast matters where char is signed: 0xC3, the first byte of é, would be
                    // negative, count as below 0x20 and be escaped instead of copied.
                    if (static_cast<unsigned char>(c) < 0x20) {
                        constexpr char kHex[] = "0123456789abcdef";
                        out += "\\u00";
                        // c is below 0x20 here, so two digits after the fixed zeros suffice: 0x1F
                        // ends in 1f.
                        out += kHex[(c >> 4) & 0xF];
                        out += kHex[c & 0xF];
                    } else {
                        out += c;
                    }
            }
        }
        out += '"';
    }
    // An absent value becomes null and an empty string stays a string, so a reader can tell the
    // two apart.
    void optional_text(const std::optional<std::string>& s) {
        if (s) text(*s);
        else out += "null";
    }
    void boolean(bool b) { out += b ? "true" : "false"; }
    void number(uint64_t n) { out += std::to_string(n); }
    void date(Date d) { text(calendar::iso(d)); }
    // `"key":`, with the comma before every key but an object's first.
    void key(std::string_view k, bool first = false) {
        if (!first) out += ',';
        out += '"';
        // Not escaped, so k must hold no quote, backslash or control character; the callers pass
        // plain literals.
        out += k;
        out += "\":";
    }
    // Each call of `each` must append exactly one JSON value, since the commas are placed between
    // calls without looking at what was written. An empty list gives [].
    template <typename List, typename Each>
    void array(const List& list, Each each) {
        out += '[';
        bool first = true;
        for (const auto& item : list) {
            if (!first) out += ',';
            first = false;
            each(item);
        }
        out += ']';
    }
    void texts(const std::vector<std::string>& list) {
        array(list, [&](const std::string& s) { text(s); });
    }
};

// Writes the fields without braces, which json_text adds through object. Absent values are null
// and empty lists are [], so every flag has the same eight keys.
void flag(Writer& w, const UiFlag& f) {
    w.key("kind", true);
    // The enum's value is the index into kFlagKinds, 2 giving not_booked, so the names must keep
    // the enum's order and cover all its values.
    w.text(kFlagKinds[static_cast<std::size_t>(f.kind)]);
    w.key("label");
    w.text(f.label);
    w.key("date");
    w.date(f.date);
    w.key("message");
    w.text(f.message);
    w.key("person");
    w.optional_text(f.person);
    w.key("site");
    w.optional_text(f.site);
    w.key("sites");
    w.texts(f.sites);
    w.key("chips");
    w.array(f.chips, [&](uint64_t c) { w.number(c); });
}

void reading(Writer& w, const UiReading& r) {
    w.key("sheet", true);
    w.text(r.sheet);
    w.key("layout");
    w.optional_text(r.layout);
    w.key("layout_options");
    w.texts(r.layout_options);
    w.key("columns");
    w.array(r.columns, [&](const UiColumn& c) {
        // object is declared only further down, so the braces are written by hand here.
        w.out += '{';
        w.key("header", true);
        w.text(c.header);
        w.key("role");
        w.text(c.role);
        w.out += '}';
    });
    w.key("roles_editable");
    w.boolean(r.roles_editable);
    w.key("roles");
    w.texts(r.roles);
    w.key("sheets");
    w.texts(r.sheets);
}

// `{` + the fields + `}`.
template <typename Fields>
void object(Writer& w, Fields fields) {
    // fields must mark its first key as first, or the object would open with a comma.
    w.out += '{';
    fields();
    w.out += '}';
}

}  // namespace

// The concurrency test compares the top-level keys with its own list, order included, so a key
// added or moved here must change there too.
std::string json_text(const UiReport& report) {
    Writer w;
    // A starting size, not a limit: 10 flags and 6 info entries reserve 4096 + 256 * 16 = 8192
    // bytes, and a longer report makes the string grow.
    w.out.reserve(4096 + 256 * (report.flags.size() + report.info.size()));
    w.out += '{';
    w.key("generation", true);
    w.number(report.generation);
    w.key("smart");
    w.text(report.smart);
    w.key("status_line");
    w.text(report.status_line);
    w.key("name");
    w.text(report.name);
    w.key("error");
    w.optional_text(report.error);
    w.key("notes");
    w.texts(report.notes);
    w.key("flags");
    w.array(report.flags, [&](const UiFlag& f) { object(w, [&] { flag(w, f); }); });
    w.key("info");
    w.array(report.info, [&](const UiInfo& i) {
        object(w, [&] {
            w.key("label", true);
            w.text(i.label);
            w.key("date");
            w.date(i.date);
            w.key("message");
            w.text(i.message);
        });
    });
    w.key("chips");
    w.array(report.chips, [&](const UiChip& c) {
        object(w, [&] {
            w.key("index", true);
            w.number(c.index);
            w.key("kind");
            w.text(c.kind);
            w.key("text");
            w.text(c.text);
            w.key("reason");
            w.text(c.reason);
            w.key("subject");
            w.text(c.subject);
        });
    });
    w.key("questions");
    // Appended raw, because text would quote it and turn the JSON value into one long string.
    w.out += describe::json_text(report.questions);
    w.key("answered");
    w.array(report.answered, [&](const UiAnswered& a) {
        object(w, [&] {
            w.key("subject", true);
            w.text(a.subject);
            w.key("text");
            w.text(a.text);
            w.key("answer");
            w.text(a.answer);
            w.key("undid_chip");
            w.boolean(a.undid_chip);
        });
    });
    w.key("week");
    w.out += view::json_text(report.week);
    w.key("reading");
    object(w, [&] { reading(w, report.reading); });
    w.key("workdays");
    w.array(report.workdays, [&](bool d) { w.boolean(d); });
    w.key("days_off");
    w.array(report.days_off, [&](Date d) { w.date(d); });
    w.key("save_name");
    w.text(report.save_name);
    w.key("editable");
    w.boolean(report.editable);
    w.key("unsaved");
    w.boolean(report.unsaved);
    w.key("savable");
    w.boolean(report.savable);
    w.out += '}';
    // w.out is a member and not a local variable, so returning it without the move would copy the
    // whole text.
    return std::move(w.out);
}

}  // namespace crewlark::ui
