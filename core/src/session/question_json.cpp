/*
 * Turns questions and answers into JSON and back. Writing builds an ordered tree that the compact
 * functions print as text. Reading parses text strictly, takes the kind from the tag, lets
 * records::tagged line the fields up by name or position, and hands them to build. The tag list,
 * the field lists, build and question_json describe the same records, so a change to a kind has to
 * be made in all of them. A reader that meets a wrong shape, type or value returns an empty
 * optional.
 */
#include "session/question_json.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "crewlark/session_json.hpp"
#include "session/records.hpp"

namespace crewlark::session {

namespace {

using model::Question;
using nlohmann::ordered_json;
namespace q = model::question;

// The position of a tag is the numeric value of its kind: type_tag indexes with the enum and
// kind_of_tag casts the index back. The order must therefore follow model::QuestionKind; two
// swapped entries would still round-trip here but would exchange the meaning of texts already
// written.
constexpr std::array<std::string_view, 9> kTags = {"same_person", "same_site",        "pick_sheet",
                                                   "pick_layout", "weekday_mismatch", "fill_down",
                                                   "column_role", "cell_meaning",     "paste_as_table"};

// The fields of each kind, in the order they are written and read by position.
constexpr std::array<std::string_view, 2> kPair = {"a", "b"};
constexpr std::array<std::string_view, 2> kPick = {"options", "chosen"};
constexpr std::array<std::string_view, 2> kWeekday = {"text", "used"};
constexpr std::array<std::string_view, 2> kFillDown = {"column", "block_row"};
constexpr std::array<std::string_view, 3> kColumnRole = {"header", "options", "chosen"};
constexpr std::array<std::string_view, 1> kCellMeaning = {"text"};

// The names a record of this kind must carry, in the order build takes them as f[0], f[1] and so
// on. The spans refer to namespace constants, so they stay valid after the return. An empty span
// is a proper answer: paste_as_table has no fields.
std::span<const std::string_view> field_names(model::QuestionKind kind) {
    using K = model::QuestionKind;
    switch (kind) {
        case K::SamePerson:
        case K::SameSite: return kPair;
        case K::PickSheet:
        case K::PickLayout: return kPick;
        case K::WeekdayMismatch: return kWeekday;
        case K::FillDown: return kFillDown;
        case K::ColumnRole: return kColumnRole;
        case K::CellMeaning: return kCellMeaning;
        case K::PasteAsTable: return {};
    }
    return {};
}

// The match is exact, case included; an unknown tag gives none, which makes read_question refuse
// the record.
std::optional<model::QuestionKind> kind_of_tag(std::string_view tag) {
    for (std::size_t i = 0; i < kTags.size(); ++i)
        if (kTags[i] == tag) return static_cast<model::QuestionKind>(i);
    return std::nullopt;
}

// Starting from an explicit array makes an empty list come out as [], where a default-constructed
// value would be null and records::texts would refuse it on reading.
ordered_json texts_json(const std::vector<std::string>& list) {
    ordered_json out = ordered_json::array();
    for (const auto& t : list) out.push_back(t);
    return out;
}

// The question of a kind from its converted fields; none when a field has the wrong type.
std::optional<Question> build(model::QuestionKind kind, const std::vector<const records::Value*>& f) {
    using K = model::QuestionKind;
    // The length of f is not checked here. It must equal the number of names field_names gives for
    // the kind, which records::tagged has already ensured for read_question.
    switch (kind) {
        case K::SamePerson:
        case K::SameSite: {
            // The conversions return copies, so the question can take them by move and does not
            // depend on the parsed tree. Both kinds share the same fields, and only the type built
            // from them differs.
            auto a = records::text(*f[0]);
            auto b = records::text(*f[1]);
            if (!a || !b) return std::nullopt;
            if (kind == K::SamePerson) return Question{q::SamePerson{std::move(*a), std::move(*b)}};
            return Question{q::SameSite{std::move(*a), std::move(*b)}};
        }
        case K::PickSheet:
        case K::PickLayout: {
            auto options = records::texts(*f[0]);
            auto chosen = records::text(*f[1]);
            if (!options || !chosen) return std::nullopt;
            if (kind == K::PickSheet) return Question{q::PickSheet{std::move(*options), std::move(*chosen)}};
            return Question{q::PickLayout{std::move(*options), std::move(*chosen)}};
        }
        case K::WeekdayMismatch: {
            auto text = records::text(*f[0]);
            auto used = records::date(*f[1]);
            if (!text || !used) return std::nullopt;
            return Question{q::WeekdayMismatch{std::move(*text), *used}};
        }
        case K::FillDown: {
            auto column = records::text(*f[0]);
            auto row = records::u32(*f[1]);
            if (!column || !row) return std::nullopt;
            return Question{q::FillDown{std::move(*column), *row}};
        }
        case K::ColumnRole: {
            auto header = records::text(*f[0]);
            auto options = records::texts(*f[1]);
            auto chosen = records::text(*f[2]);
            if (!header || !options || !chosen) return std::nullopt;
            return Question{q::ColumnRole{std::move(*header), std::move(*options), std::move(*chosen)}};
        }
        case K::CellMeaning: {
            auto text = records::text(*f[0]);
            if (!text) return std::nullopt;
            return Question{q::CellMeaning{std::move(*text)}};
        }
        case K::PasteAsTable: return Question{q::PasteAsTable{}};
    }
    // Only a value outside the listed kinds gets here.
    return std::nullopt;
}

}  // namespace

// The kind is used as an index without a range check, so it must be one of the nine that have a
// tag.
std::string_view type_tag(model::QuestionKind kind) { return kTags[static_cast<std::size_t>(kind)]; }

// Members keep the order of insertion: the type first, then the fields as field_names lists them,
// for example {"type":"same_person","a":"Bob H","b":"Robert Hayes"}. A paste_as_table question
// matches no branch below and is written with its type alone.
ordered_json question_json(const Question& question) {
    ordered_json out = ordered_json::object();
    out["type"] = type_tag(question.kind());
    // The branches use if constexpr because each alternative has other members; with a plain if,
    // v.a would have to compile for every type.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, q::SamePerson> || std::is_same_v<T, q::SameSite>) {
                out["a"] = v.a;
                out["b"] = v.b;
            } else if constexpr (std::is_same_v<T, q::PickSheet> || std::is_same_v<T, q::PickLayout>) {
                out["options"] = texts_json(v.options);
                out["chosen"] = v.chosen;
            } else if constexpr (std::is_same_v<T, q::WeekdayMismatch>) {
                out["text"] = v.text;
                out["used"] = date_text(v.used);
            } else if constexpr (std::is_same_v<T, q::FillDown>) {
                out["column"] = v.column;
                out["block_row"] = v.block_row;
            } else if constexpr (std::is_same_v<T, q::ColumnRole>) {
                out["header"] = v.header;
                out["options"] = texts_json(v.options);
                out["chosen"] = v.chosen;
            } else if constexpr (std::is_same_v<T, q::CellMeaning>) {
                out["text"] = v.text;
            }
        },
        question.value);
    return out;
}

// Yes and no become bare strings, while a choice is wrapped as {"pick":"Shop"}. The wrapping keeps
// a picked text that happens to be "yes" apart from the answer yes.
ordered_json answer_json(const model::Answer& answer) {
    switch (answer.kind) {
        case model::Answer::Kind::Yes: return "yes";
        case model::Answer::Kind::No: return "no";
        case model::Answer::Kind::Pick: break;
    }
    ordered_json out = ordered_json::object();
    out["pick"] = answer.picked;
    return out;
}

// A pair is the array [question, answer]; read_pair tells the two apart by position alone.
ordered_json pair_json(const Question& question, const model::Answer& answer) {
    ordered_json out = ordered_json::array();
    out.push_back(question_json(question));
    out.push_back(answer_json(answer));
    return out;
}

namespace {

// A template because ordered_json and json are separate types of the library. The indent of -1
// puts the whole value on one line without added spaces.
template <class Json>
std::string compact_text(const Json& value) {
    // The library writes exactly the escapes JSON requires (short forms, else \u00xx in lower case) and
    // leaves every other character as it is; ill-formed UTF-8 becomes U+FFFD instead of an exception.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string compact(const ordered_json& value) { return compact_text(value); }
std::string compact(const nlohmann::json& value) { return compact_text(value); }

// The sign is written apart from the digits because a zero-padded width counts it: year -1
// formatted directly would give "-001", only three digits, which parse_date_text refuses.
std::string date_text(Date date) {
    const int year = static_cast<int>(date.year());
    if (year >= 0 && year <= 9999) return calendar::iso(date);
    // Outside four digits the year carries its sign, so the reader can tell where it ends.
    return fmt::format("{}{:04}-{:02}-{:02}", year < 0 ? '-' : '+', year < 0 ? -year : year,
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::optional<Date> parse_date_text(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Year digits up to the first hyphen: at least four, and few enough that the number cannot overflow.
    const std::size_t hyphen = s.find('-');
    // After the year come exactly six characters, "-MM-DD". For "2026-10-10" the hyphen is at 4,
    // the size is 10 and the second hyphen stands at 7. These checks also keep the fixed substr
    // positions below within the text.
    if (hyphen == std::string_view::npos || hyphen < 4 || hyphen > 6 || s.size() != hyphen + 6 || s[hyphen + 3] != '-')
        return std::nullopt;
    // Digits only: from_chars alone would also take a sign.
    auto number = [](std::string_view digits, long& out) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos &&
               std::from_chars(digits.data(), digits.data() + digits.size(), out).ec == std::errc();
    };
    long year = 0, month = 0, day = 0;
    if (!number(s.substr(0, hyphen), year) || !number(s.substr(hyphen + 1, 2), month) ||
        !number(s.substr(hyphen + 4, 2), day))
        return std::nullopt;
    // Only the shape has been checked so far: "2026-02-30" gets this far, and calendar::make
    // decides whether the day exists. A sign is also accepted on a four-digit year, so
    // "+2026-10-10" reads like "2026-10-10".
    return calendar::make(negative ? -year : year, month, day);
}

// The callback passed to records::tagged does two jobs: it answers with the field names for the
// tag and leaves the kind in the local variable. A successful result means the callback accepted a
// tag, so kind is set when build dereferences it.
std::optional<Question> read_question(const strict::Value& value) {
    std::optional<model::QuestionKind> kind;
    const auto tagged =
        records::tagged(value, "type", [&](std::string_view tag) -> std::optional<std::span<const std::string_view>> {
            kind = kind_of_tag(tag);
            if (!kind) return std::nullopt;
            return field_names(*kind);
        });
    if (!tagged) return std::nullopt;
    return build(*kind, tagged->fields);
}

// Accepts what answer_json writes and also the object forms {"yes":null} and {"no":null}. A bare
// string other than "yes" or "no" is refused, since a choice needs its text under "pick".
std::optional<model::Answer> read_answer(const strict::Value& value) {
    using Type = strict::Value::Type;
    if (value.type == Type::String) {
        if (value.string == "yes") return model::Answer::yes();
        if (value.string == "no") return model::Answer::no();
        return std::nullopt;
    }
    // Exactly one member is required, so an extra key is refused here, although a question in
    // object form skips unknown ones. It also guarantees that front() has an element.
    if (value.type != Type::Object || value.keys.size() != 1) return std::nullopt;
    const std::string& key = value.keys.front();
    const strict::Value& v = value.values.front();
    if (key == "yes" && v.type == Type::Null) return model::Answer::yes();
    if (key == "no" && v.type == Type::Null) return model::Answer::no();
    if (key == "pick" && v.type == Type::String) return model::Answer::pick(v.string);
    return std::nullopt;
}

// Both halves must be readable. Whether the answer suits the kind of question, or is among its
// options, is not checked here.
std::optional<std::pair<Question, model::Answer>> read_pair(const strict::Value& value) {
    if (value.type != strict::Value::Type::Array || value.items.size() != 2) return std::nullopt;
    auto question = read_question(value.items[0]);
    auto answer = read_answer(value.items[1]);
    if (!question || !answer) return std::nullopt;
    return std::pair{std::move(*question), std::move(*answer)};
}

// The parsed tree lives only until the return, which is enough because build copies the texts out
// of it.
std::optional<Question> question_from_json(std::string_view text) {
    const auto value = strict::parse(text);
    return value ? read_question(*value) : std::nullopt;
}

std::optional<model::Answer> answer_from_json(std::string_view text) {
    const auto value = strict::parse(text);
    return value ? read_answer(*value) : std::nullopt;
}

std::optional<std::pair<Question, model::Answer>> pair_from_json(std::string_view text) {
    const auto value = strict::parse(text);
    return value ? read_pair(*value) : std::nullopt;
}

}  // namespace crewlark::session
