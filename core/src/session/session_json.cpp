#include "crewlark/session_json.hpp"

#include <array>

#include "crewlark/session.hpp"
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

ordered_json source_json(const Source& source) {
    ordered_json out = ordered_json::object();
    if (const auto* file = std::get_if<source::File>(&source)) {
        out["kind"] = "file";
        out["name"] = file->name;
        out["bytes"] = b64(file->bytes);
    } else if (const auto* paste = std::get_if<source::Paste>(&source)) {
        out["kind"] = "paste";
        out["text"] = paste->text;
    } else {
        const auto& table = std::get<source::Table>(source);
        out["kind"] = "table";
        out["name"] = table.name;
        out["text"] = table.text;
    }
    return out;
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

// The source, or none when it does not read; `too_large` is set when it would hold more than any
// schedule opened, which is measured on its Base64 or text before anything is decoded or copied.
std::optional<Source> read_source(const Value& value, bool& too_large) {
    const auto tagged =
        records::tagged(value, "kind", [](std::string_view tag) -> std::optional<std::span<const std::string_view>> {
            if (tag == "file") return kFileFields;
            if (tag == "paste") return kPasteFields;
            if (tag == "table") return kTableFields;
            return std::nullopt;
        });
    if (!tagged) return std::nullopt;
    const auto& f = tagged->fields;
    const Value& content = tagged->tag == "paste" ? *f[0] : *f[1];
    const std::size_t most = tagged->tag == "file" ? (kMaxFileBytes + 2) / 3 * 4 : kMaxText;
    if (content.type == Value::Type::String && content.string.size() > most) {
        too_large = true;
        return std::nullopt;
    }
    if (tagged->tag == "paste") {
        auto text = records::text(*f[0]);
        if (!text) return std::nullopt;
        return source::Paste{std::move(*text)};
    }
    auto name = records::text(*f[0]);
    if (!name) return std::nullopt;
    if (tagged->tag == "table") {
        auto text = records::text(*f[1]);
        if (!text) return std::nullopt;
        return source::Table{std::move(*name), std::move(*text)};
    }
    if (f[1]->type != Value::Type::String) return std::nullopt;
    auto bytes = b64_decode(f[1]->string);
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

}  // namespace

std::string to_json(const Session& session) {
    ordered_json out = ordered_json::object();
    out["version"] = session.version;
    out["source"] = source_json(session.source);
    ordered_json items = ordered_json::array();
    for (const auto& [question, answer] : session.answers.items) items.push_back(pair_json(question, answer));
    out["answers"] = ordered_json::object({{"items", std::move(items)}});
    out["settings"] = settings_json(session.settings);
    return compact(out);
}

std::variant<Session, std::string> read_json(std::string_view text) {
    using Result = std::variant<Session, std::string>;
    const auto refused = [](std::string_view why) { return Result(std::in_place_index<1>, why); };
    strict::Refusal why = strict::Refusal::NotJson;
    const auto root = strict::parse(text, &why);
    if (!root && why == strict::Refusal::TooManyValues) return refused("the saved state holds far more than a saved check does");
    if (!root) return refused(text.empty() ? "the saved state is empty" : "the saved state is damaged");
    const auto f = records::fields(*root, kSessionFields);
    if (!f) return refused("a part of the saved state is missing or given twice");
    const auto version = records::u32(*(*f)[0]);
    if (!version) return refused("the saved state's version cannot be read");
    if (*version > kLatestVersion) return refused("it was saved by a newer version of Crewlark");
    bool too_large = false;
    auto source = read_source(*(*f)[1], too_large);
    if (too_large) return refused("the schedule kept in it is larger than any file I open");
    if (!source) return refused("the schedule kept in it cannot be read");
    auto answers = read_answers(*(*f)[2]);
    if (!answers) return refused("one of the saved answers cannot be read");
    auto settings = read_settings(*(*f)[3]);
    if (!settings) return refused("the saved working days, days off or date cannot be read");
    Session session;
    session.version = *version;
    session.source = std::move(*source);
    session.answers = std::move(*answers);
    session.settings = std::move(*settings);
    return session;
}

std::optional<Session> from_json(std::string_view text) {
    auto read = read_json(text);
    if (auto* session = std::get_if<Session>(&read)) return std::move(*session);
    return std::nullopt;
}

}  // namespace crewlark::session
