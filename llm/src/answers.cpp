// The tiebreaker operations of the assistant: each sends one question object and reads the answer
// object the model wrote.

#include "answers.hpp"

#include "crewlark/freetext.hpp"
#include "crewlark/llm/engine.hpp"

namespace crewlark::llm {

namespace answers {

namespace {

using nlohmann::json;

// The caps hold down how many texts go into a prompt, not how long they are. Engine::ask gives no
// answer once prompt tokens plus the task's output budget pass 2047.
constexpr std::size_t MOST_OTHER_NAMES = 10;
constexpr std::size_t MOST_NEIGHBOURS = 3;
constexpr std::size_t MOST_SAMPLES = 8;

// Starting from json::array() makes an empty input come out as [] and not null. Order is kept, and
// blank or repeated texts count towards the limit.
json first_texts(const std::vector<std::string>& texts, std::size_t most) {
    json list = json::array();
    for (std::size_t i = 0; i < texts.size() && i < most; ++i) list.push_back(texts[i]);
    return list;
}

}  // namespace

// The order of a and b is kept, and the question's text is part of the cache key in Engine::ask,
// so a swapped pair is a new question with its own model run.
json name_question(prompts::Task task, std::string_view a, std::string_view b, const std::vector<std::string>& others) {
    json other_names = json::array();
    for (const auto& other : others) {
        // Only names that were kept count towards the cap: with a, b and twelve more in the list,
        // the first ten of those twelve are sent. The comparison is byte for byte, so a name
        // differing only in case stays in.
        if (other_names.size() == MOST_OTHER_NAMES) break;
        if (other != a && other != b) other_names.push_back(other);
    }
    json question = json::object();
    question["a"] = std::string(a);
    question["b"] = std::string(b);
    question[task == prompts::Task::SamePerson ? "others_on_roster" : "other_sites"] = std::move(other_names);
    return question;
}

json cell_question(std::string_view text, std::string_view column_word, const std::vector<std::string>& neighbours) {
    json question = json::object();
    question["cell"] = std::string(text);
    question["column"] = std::string(column_word);
    question["neighbors"] = first_texts(neighbours, MOST_NEIGHBOURS);
    return question;
}

json column_question(std::string_view title, const std::vector<std::string>& samples) {
    json question = json::object();
    question["header"] = std::string(title);
    question["samples"] = first_texts(samples, MOST_SAMPLES);
    return question;
}

// Nothing is cut here, so long lists can push the prompt over the limit in Engine::ask, and
// free_text then gives none.
json text_question(std::string_view line, const std::vector<std::string>& known_people,
                   const std::vector<std::string>& known_sites) {
    json question = json::object();
    question["known_people"] = known_people;
    question["known_sites"] = known_sites;
    question["line"] = std::string(line);
    return question;
}

std::optional<std::string> answer_text(const std::optional<json>& answer) {
    if (!answer) return std::nullopt;
    const auto found = answer->find("answer");
    // The type check must come before get, which throws on a value that is not a string.
    if (found == answer->end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::pair<std::string, float>> name_answer(const std::optional<json>& answer) {
    auto text = answer_text(answer);
    if (!text) return std::nullopt;
    const auto confidence = answer->find("confidence");
    // Engine::ask can return an object whose confidence is null, when the measured value was not
    // finite, or absent. Both read as 0, which fails any threshold above 0.
    const float value = confidence != answer->end() && confidence->is_number() ? confidence->get<float>() : 0.0F;
    return std::pair{std::move(*text), value};
}

// The measured confidence arrives rounded to three decimals, so with a threshold of 0.85 a "same"
// at 0.8496 reads as 0.85 and counts, while 0.849 gives NoOpinion.
matching::Verdict verdict_of(const std::optional<std::pair<std::string, float>>& answer, float threshold) {
    if (!answer) return matching::Verdict::NoOpinion;
    // Taken at any confidence, even 0, because the threshold guards only the merging of two names.
    if (answer->first == "different") return matching::Verdict::Different;
    // A NaN confidence fails the comparison and so never merges.
    if (answer->first == "same" && answer->second >= threshold) return matching::Verdict::Same;
    return matching::Verdict::NoOpinion;
}

// A malformed group is skipped and the rest still count, but a single entry that does not fit the
// line discards the whole answer.
std::optional<std::vector<matching::TextEntry>> text_entries(const std::optional<json>& answer, std::string_view line) {
    if (!answer) return std::nullopt;
    std::vector<matching::TextEntry> entries;
    const auto groups = answer->find("groups");
    if (groups != answer->end() && groups->is_array()) {
        for (const auto& group : *groups) {
            if (!group.is_object()) continue;
            const auto site = group.find("site");
            const auto days = group.find("days");
            const auto people = group.find("people");
            if (site == group.end() || !site->is_string() || days == group.end() || !days->is_array() ||
                days->empty() || people == group.end() || !people->is_array()) {
                continue;
            }
            // The time is optional: when missing or not a string it stays empty and the group is
            // still used.
            const auto time = group.find("time");
            std::optional<std::string> time_text;
            if (time != group.end() && time->is_string()) time_text = time->get<std::string>();
            // Each day is paired with each person: days Mon and Tue with people Ann and Bo give
            // Ann Mon, Bo Mon, Ann Tue, Bo Tue, all sharing the group's site and time.
            for (const auto& day : *days) {
                if (!day.is_string()) continue;
                for (const auto& person : *people) {
                    if (!person.is_string()) continue;
                    entries.push_back({person.get<std::string>(), day.get<std::string>(), site->get<std::string>(),
                                       time_text});
                }
            }
        }
    }
    // Every person and site must be found in the line itself, so the model cannot invent names.
    if (entries.empty() || !freetext::entries_fit(line, entries)) return std::nullopt;
    return entries;
}

}  // namespace answers

using prompts::Task;

std::optional<std::pair<std::string, float>> Engine::same_answer(Task task, std::string_view a, std::string_view b,
                                                                 const std::vector<std::string>& others) const {
    return answers::name_answer(ask(task, answers::name_question(task, a, b, others)));
}

matching::Verdict Engine::verdict(Task task, std::string_view a, std::string_view b,
                                  const std::vector<std::string>& others) const {
    // The cache holds the model's answer and not the verdict, so the threshold is applied anew on
    // each call. A timeout or failed decode arrives as no answer and becomes NoOpinion.
    return answers::verdict_of(same_answer(task, a, b, others), setup_.threshold);
}

matching::Verdict Engine::same_person(std::string_view a, std::string_view b,
                                      const std::vector<std::string>& others) const {
    return verdict(Task::SamePerson, a, b, others);
}

matching::Verdict Engine::same_site(std::string_view a, std::string_view b,
                                    const std::vector<std::string>& others) const {
    // The task's name starts the cache key, so the same two texts asked as people and as sites
    // never share an answer.
    return verdict(Task::SameSite, a, b, others);
}

std::optional<std::string> Engine::cell_meaning(std::string_view text, std::string_view column_word,
                                                const std::vector<std::string>& neighbours) const {
    // The confidence is not consulted here or in column_role: the word is returned however unsure
    // the model was.
    return answers::answer_text(ask(Task::CellMeaning, answers::cell_question(text, column_word, neighbours)));
}

std::optional<std::string> Engine::column_role(std::string_view title, const std::vector<std::string>& samples) const {
    return answers::answer_text(ask(Task::ColumnRole, answers::column_question(title, samples)));
}

std::optional<std::vector<matching::TextEntry>> Engine::free_text(std::string_view piece,
                                                                   const std::vector<std::string>& known_people,
                                                                   const std::vector<std::string>& known_sites) const {
    // The same piece is both asked about and checked against, so a name the model copied from the
    // known lists but which is not in the piece rejects the reading.
    return answers::text_entries(ask(Task::FreeText, answers::text_question(piece, known_people, known_sites)), piece);
}

}  // namespace crewlark::llm
