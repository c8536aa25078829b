#include "crewlark/session_json.hpp"

#include <array>

#include "crewlark/session.hpp"
#include "crewlark/unicode.hpp"
#include "session/question_json.hpp"
#include "session/records.hpp"

namespace crewlark::session {

namespace {

using nlohmann::ordered_json;
using records::Value;

// The highest version of the session's form this program reads.
constexpr uint32_t kLatestVersion = 1;

constexpr std::array<std::string_view, 4> kSessionFields = {"version", "source", "answers", "settings"};
constexpr std::array<std::string_view, 1> kAnswersFields = {"items"};
constexpr std::array<std::string_view, 3> kSettingsFields = {"workdays", "days_off", "today"};
constexpr std::array<std::string_view, 2> kFileFields = {"name", "bytes"};
constexpr std::array<std::string_view, 1> kPasteFields = {"text"};
constexpr std::array<std::string_view, 2> kTableFields = {"name", "text"};

// The source with its schedule's copy (a file's bytes, a pasted or table text) left empty: write_json
// puts the copy in its place a slice at a time.
ordered_json source_json(const Source& source) {
    ordered_json out = ordered_json::object();
    if (const auto* file = std::get_if<source::File>(&source)) {
        out["kind"] = "file";
        out["name"] = file->name;
        out["bytes"] = "";
    } else if (std::holds_alternative<source::Paste>(source)) {
        out["kind"] = "paste";
        out["text"] = "";
    } else {
        const auto& table = std::get<source::Table>(source);
        out["kind"] = "table";
        out["name"] = table.name;
        out["text"] = "";
    }
    return out;
}

// Where a slice of a long text may end: before a character's first byte, so no character is cut in
// two (an ill-formed run of continuation bytes is cut after three).
std::size_t slice_end(std::string_view text, std::size_t from) {
    std::size_t end = std::min(text.size(), from + kJsonSlice);
    if (end == text.size()) return end;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
    return end;
}

// `text` as a JSON string's content, exactly as compact() writes it: a quote and a backslash after a
// backslash, the short escapes of JSON, \u00xx for the other control characters, and every ill-formed
// UTF-8 sequence as U+FFFD.
void put_escaped(std::string_view text, const std::function<void(std::string_view)>& put) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = slice_end(text, from);
        const std::string_view raw = text.substr(from, end - from);
        std::string repaired;
        const std::string_view slice = unicode::is_valid_utf8(raw) ? raw : (repaired = unicode::to_valid_utf8(raw));
        out.clear();
        std::size_t run = 0;
        for (std::size_t i = 0; i < slice.size(); ++i) {
            const auto c = static_cast<unsigned char>(slice[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            out.append(slice, run, i - run);
            run = i + 1;
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\f': out += "\\f"; break;
                case '\r': out += "\\r"; break;
                default:
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
            }
        }
        out.append(slice, run, slice.size() - run);
        put(out);
        from = end;
    }
}

ordered_json settings_json(const settings::Settings& s) {
    ordered_json out = ordered_json::object();
    ordered_json workdays = ordered_json::array();
    for (bool day : s.workdays) workdays.push_back(day);
    ordered_json days_off = ordered_json::array();
    for (const Date& d : s.days_off) days_off.push_back(date_text(d));
    out["workdays"] = std::move(workdays);
    out["days_off"] = std::move(days_off);
    out["today"] = date_text(s.today);
    // Written only once the user has set the working days, so that a check that never did saves as
    // it always has.
    if (s.workdays_chosen) out["workdays_chosen"] = true;
    return out;
}

// The source of the session's own tree, which it may empty: a long text moves out of the tree, and a
// file's Base64 is let go as soon as it is decoded, so neither is held twice.
std::optional<Source> read_source(const Value& value) {
    const auto tagged =
        records::tagged(value, "kind", [](std::string_view tag) -> std::optional<std::span<const std::string_view>> {
            if (tag == "file") return kFileFields;
            if (tag == "paste") return kPasteFields;
            if (tag == "table") return kTableFields;
            return std::nullopt;
        });
    if (!tagged) return std::nullopt;
    const auto& f = tagged->fields;
    const auto take = [](const Value* field) -> std::optional<std::string> {
        if (field->type != Value::Type::String) return std::nullopt;
        return std::move(const_cast<Value*>(field)->string);
    };
    if (tagged->tag == "paste") {
        auto text = take(f[0]);
        if (!text) return std::nullopt;
        return source::Paste{std::move(*text)};
    }
    auto name = records::text(*f[0]);
    if (!name) return std::nullopt;
    if (tagged->tag == "table") {
        auto text = take(f[1]);
        if (!text) return std::nullopt;
        return source::Table{std::move(*name), std::move(*text)};
    }
    auto base64 = take(f[1]);
    if (!base64) return std::nullopt;
    auto bytes = b64_decode(*base64);
    if (!bytes) return std::nullopt;
    return source::File{std::move(*name), std::move(*bytes)};
}

std::optional<model::Answers> read_answers(const Value& value) {
    const auto f = records::fields(value, kAnswersFields);
    if (!f || (*f)[0]->type != Value::Type::Array) return std::nullopt;
    model::Answers answers;
    answers.items.reserve((*f)[0]->items.size());
    for (const auto& item : (*f)[0]->items) {
        auto pair = read_pair(item);
        if (!pair) return std::nullopt;
        answers.push(std::move(pair->first), std::move(pair->second));
    }
    return answers;
}

std::optional<settings::Settings> read_settings(const Value& value) {
    const auto f = records::fields(value, kSettingsFields);
    if (!f) return std::nullopt;
    const Value& workdays = *(*f)[0];
    const Value& days_off = *(*f)[1];
    if (workdays.type != Value::Type::Array || workdays.items.size() != 7) return std::nullopt;
    if (days_off.type != Value::Type::Array) return std::nullopt;
    settings::Settings s;
    for (std::size_t i = 0; i < 7; ++i) {
        const auto day = records::flag(workdays.items[i]);
        if (!day) return std::nullopt;
        s.workdays[i] = *day;
    }
    for (const auto& item : days_off.items) {
        const auto d = records::date(item);
        if (!d) return std::nullopt;
        s.days_off.insert(*d);
    }
    const auto today = records::date(*(*f)[2]);
    if (!today) return std::nullopt;
    s.today = *today;
    // Optional and only in the object form; a session without it was saved before the choice was
    // recorded (`settings::workdays_chosen` then judges by the days themselves).
    if (value.type == Value::Type::Object)
        for (std::size_t i = 0; i < value.keys.size(); ++i)
            if (value.keys[i] == "workdays_chosen") {
                const auto chosen = records::flag(value.values[i]);
                if (!chosen) return std::nullopt;
                s.workdays_chosen = *chosen;
            }
    return s;
}

// Values of a JSON tree, itself included.
std::size_t count_values(const ordered_json& value) {
    std::size_t n = 1;
    if (value.is_structured())
        for (const auto& item : value) n += count_values(item);
    return n;
}

}  // namespace

std::size_t write_json(const Session& session, const std::function<void(std::string_view)>& put) {
    ordered_json out = ordered_json::object();
    out["version"] = session.version;
    out["source"] = source_json(session.source);
    ordered_json items = ordered_json::array();
    for (const auto& [question, answer] : session.answers.items) items.push_back(pair_json(question, answer));
    out["answers"] = ordered_json::object({{"items", std::move(items)}});
    out["settings"] = settings_json(session.settings);
    const std::string around = compact(out);
    // The copy's empty string, found by its key: inside a JSON string every quote is escaped, so the
    // first such text is the source's own field.
    const bool file = std::holds_alternative<source::File>(session.source);
    const std::string_view key = file ? R"("bytes":"")" : R"("text":"")";
    const std::size_t open = around.find(key) + key.size() - 1;
    put(std::string_view(around).substr(0, open));
    if (const auto* f = std::get_if<source::File>(&session.source)) {
        for (std::size_t from = 0; from < f->bytes.size(); from += kJsonSlice)
            put(b64(std::string_view(f->bytes).substr(from, kJsonSlice)));
    } else if (const auto* paste = std::get_if<source::Paste>(&session.source)) {
        put_escaped(paste->text, put);
    } else {
        put_escaped(std::get<source::Table>(session.source).text, put);
    }
    put(std::string_view(around).substr(open));
    return count_values(out);
}

std::string to_json(const Session& session) {
    std::string out;
    write_json(session, [&out](std::string_view text) { out += text; });
    return out;
}

namespace {

using Read = std::variant<Session, std::string>;

Read refusal(std::string_view why) { return Read(std::in_place_index<1>, why); }

std::optional<Value> parse_session(std::string_view text, Read& refused) {
    strict::Refusal why = strict::Refusal::NotJson;
    auto root = strict::parse(text, &why);
    if (!root && why == strict::Refusal::TooManyValues) refused = refusal("the saved state holds far more than a saved check does");
    else if (!root) refused = refusal(text.empty() ? "the saved state is empty" : "the saved state is damaged");
    return root;
}

Read read_tree(Value& root) {
    const auto f = records::fields(root, kSessionFields);
    if (!f) return refusal("a part of the saved state is missing or given twice");
    const auto version = records::u32(*(*f)[0]);
    if (!version) return refusal("the saved state's version cannot be read");
    if (*version > kLatestVersion) return refusal("it was saved by a newer version of Crewlark");
    auto source = read_source(*(*f)[1]);
    if (!source) return refusal("the schedule kept in it cannot be read");
    auto answers = read_answers(*(*f)[2]);
    if (!answers) return refusal("one of the saved answers cannot be read");
    auto settings = read_settings(*(*f)[3]);
    if (!settings) return refusal("the saved working days, days off or date cannot be read");
    Session session;
    session.version = *version;
    session.source = std::move(*source);
    session.answers = std::move(*answers);
    session.settings = std::move(*settings);
    return session;
}

}  // namespace

std::variant<Session, std::string> read_json(std::string_view text) {
    Read refused;
    auto root = parse_session(text, refused);
    if (!root) return refused;
    return read_tree(*root);
}

std::variant<Session, std::string> read_json_and_free(std::string& text) {
    Read refused;
    auto root = parse_session(text, refused);
    std::string().swap(text);
    if (!root) return refused;
    return read_tree(*root);
}

std::optional<Session> from_json(std::string_view text) {
    auto read = read_json(text);
    if (auto* session = std::get_if<Session>(&read)) return std::move(*session);
    return std::nullopt;
}

}  // namespace crewlark::session
