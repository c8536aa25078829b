// The assistant's prompt table and grammars. Prompts are short and carry a few worked examples
// each, so that a small local model answers in the expected shape and every prompt stays far below
// the context; the grammars make any other shape impossible.

#include "crewlark/llm/prompts.hpp"

#include "crewlark/dates.hpp"

namespace crewlark::llm::prompts {

// Supplies the fixed data the engine needs for each task: a label for messages, a limit on output
// tokens, a prompt with worked examples and a grammar for the reply. standard_setup copies the
// prompts and grammars into the engine's setup; Engine::render then finds the prompt by task and
// lays its examples out as earlier turns before the question. The parts must agree, since an
// example reply that the grammar forbids would teach the model a shape it cannot produce. A new
// task therefore needs an entry in each part, and render throws when the prompt is missing.
// Nothing here keeps state between calls.
std::string_view name(Task task) {
    switch (task) {
        case Task::SamePerson: return "SamePerson";
        case Task::SameSite: return "SameSite";
        case Task::CellMeaning: return "CellMeaning";
        case Task::ColumnRole: return "ColumnRole";
        case Task::FreeText: return "FreeText";
    }
    // Reached only by a value that matches no case. Having no default label lets compilers warn
    // when an enumerator is left out of the switch.
    return "Unknown";
}

// Counted in tokens and set aside when a prompt is measured: with 2047 positions to fill, a
// FreeText prompt may take 1847 tokens and a prompt of the other tasks 2023. Raising a budget
// therefore shortens the longest question that is still asked.
std::size_t output_budget(Task task) { return task == Task::FreeText ? 200 : 24; }

// The example questions are written as compact() prints real ones, with no blanks and with keys in
// alphabetical order, so the model sees one form throughout. The system text and examples come
// before the question and are the same for every question of a task, which lets the engine
// evaluate that prefix once and reuse it.
std::vector<Prompt> table() {
    return {
        {Task::SamePerson,
         "You check a contractor's weekly crew schedule. Two spellings of a person's name were found in it. "
         "Decide whether they name the same person. Answer \"same\" only when one is clearly a nickname, "
         "initial, short form or misspelling of the other and no other name on the roster fits it as well; "
         "answer \"different\" when they are different people; answer \"unsure\" otherwise. "
         "Reply with one JSON object and nothing else.",
         {{R"({"a":"Mike Ross","b":"Michael Ross","others_on_roster":["Dana Lee","Tom Fry"]})",
           R"({"answer":"same"})"},
          {R"({"a":"Jon Park","b":"Joan Park","others_on_roster":["Bill Ames"]})", R"({"answer":"different"})"},
          {R"({"a":"Chris","b":"Chris P.","others_on_roster":["Chris Lane","Chris Patel"]})",
           R"({"answer":"unsure"})"}}},
        {Task::SameSite,
         "You check a contractor's weekly crew schedule. Two spellings of a job site were found in it. "
         "Decide whether they name the same site. Answer \"same\" only when they are clearly one place "
         "(the same address written differently, a customer's name and their address, a job number and its "
         "job) and no other site fits as well; answer \"different\" when they are different places; answer "
         "\"unsure\" otherwise. Reply with one JSON object and nothing else.",
         {{R"({"a":"12 Oak St","b":"12 Oak Street","other_sites":["40 Elm Ave"]})", R"({"answer":"same"})"},
          {R"({"a":"Oak St","b":"Oak Ave","other_sites":[]})", R"({"answer":"different"})"},
          {R"({"a":"Smith job","b":"Smith remodel","other_sites":["Smith deck"]})", R"({"answer":"unsure"})"}}},
        {Task::CellMeaning,
         "You check a contractor's weekly crew schedule. A cell in a day column could not be read. Say what "
         "it means: \"status\" when it says the person does not work that day (off, sick, vacation, holiday, "
         "leave), \"note\" when it is a remark that names no work and no absence, \"empty\" when it holds "
         "nothing meaningful (a dash, a dot, a placeholder), \"assignment\" when it names work or a job site. "
         "Reply with one JSON object and nothing else.",
         {{R"({"cell":"PTO","column":"day","neighbors":["Oak St","Elm Ave"]})", R"({"answer":"status"})"},
          {R"({"cell":"bring ladder","column":"day","neighbors":["Oak St"]})", R"({"answer":"note"})"},
          {R"({"cell":"--","column":"day","neighbors":[]})", R"({"answer":"empty"})"},
          {R"({"cell":"Baker kitchen","column":"day","neighbors":["Oak St"]})", R"({"answer":"assignment"})"}}},
        {Task::ColumnRole,
         "You check a contractor's weekly crew schedule. A column's title does not say what it holds. From "
         "its title and sample cells, answer \"person\" when it holds people's names, \"site\" when it holds "
         "job sites (addresses, customers, job names or numbers), \"other\" otherwise. "
         "Reply with one JSON object and nothing else.",
         {{R"({"header":"Who","samples":["Dana","Mike R.","Tom"]})", R"({"answer":"person"})"},
          {R"({"header":"","samples":["12 Oak St","Baker kitchen","40 Elm Ave"]})", R"({"answer":"site"})"},
          {R"({"header":"Hours","samples":["8","6.5","8"]})", R"({"answer":"other"})"}}},
        {Task::FreeText,
         "You read one line of a contractor's text message about who works where this week. Write it as "
         "groups: each group is one job site with its days (weekday words exactly as written), its people "
         "(names exactly as written) and, when the line gives one, its time as written. Use only names, "
         "sites and days that occur in the line; known_people and known_sites are names seen in earlier "
         "lines and help to tell people from sites. Reply with one JSON object and nothing else.",
         {{R"({"known_people":[],"known_sites":[],"line":"Mon Tue Dana and Ben at 12 Oak St 7-3"})",
           R"({"groups":[{"site":"12 Oak St","days":["Mon","Tue"],"people":["Dana","Ben"],"time":"7-3"}]})"},
          {R"({"known_people":["Dana"],"known_sites":["12 Oak St"],"line":"Wed: Dana Oak St, Mike Elm Ave"})",
           R"({"groups":[{"site":"Oak St","days":["Wed"],"people":["Dana"]},{"site":"Elm Ave","days":["Wed"],"people":["Mike"]}]})"}}},
    };
}

namespace {

// The weekday words the free-text reader takes, in any case: "mon" becomes [Mm][Oo][Nn].
std::string weekday_rule() {
    // The rule matches the JSON quotes as well as the word, because the FreeText grammar puts day
    // straight into its list without quoting it again.
    std::string rule = "day ::= \"\\\"\" (";
    bool first = true;
    for (const auto word : dates::weekday_words()) {
        // Only the first alternative goes without a bar; a leading bar would add an empty
        // alternative, and "" would pass as a day.
        rule += first ? " " : " | ";
        first = false;
        for (const char c : word) {
            // Only lower-case ASCII letters get an upper-case partner. The words are thus expected
            // in lower case: an "M" in the list would match "M" alone, not "m".
            const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            // A letter becomes a two-character class and anything else a quoted literal, so "tue"
            // yields [Tt][Uu][Ee]. A word must hold no quote or backslash, as neither is escaped
            // here.
            rule += upper == c ? std::string("\"") + c + "\"" : std::string("[") + upper + c + "]";
        }
    }
    return rule + " ) \"\\\"\"\n";
}

}  // namespace

// Each grammar starts at root and leaves no room for blanks between the JSON parts, so the budget
// is not spent on layout.
std::map<Task, std::string> grammars() {
    // A JSON string of one to sixty characters, escapes allowed, control characters not.
    const std::string text = R"(
text ::= "\"" char{1,60} "\""
char ::= [^"\\\x00-\x1F] | "\\" (["\\/bfnrt] | "u" [0-9a-fA-F]{4})
)";
    // Wraps quoted alternatives into a complete root rule. The quotes around each word in the
    // argument only delimit grammar literals; the JSON quotes come from the fixed text on both
    // sides, so "same" as an alternative yields {"answer":"same"}.
    auto answer = [](std::string_view words) {
        return "root ::= \"{\\\"answer\\\":\\\"\" (" + std::string(words) + ") \"\\\"}\"\n";
    };
    // In the FreeText rule a first item plus {0,7}, {0,6} and {0,11} more allows eight groups,
    // seven days and twelve people. The list of groups may be empty, but a group needs a site, a
    // day and a person, in that key order; only the time may be absent. The text rules begin with
    // a line feed, which ends the group rule before them.
    return {
        {Task::SamePerson, answer(R"("same" | "different" | "unsure")")},
        {Task::SameSite, answer(R"("same" | "different" | "unsure")")},
        {Task::CellMeaning, answer(R"("status" | "note" | "empty" | "assignment")")},
        {Task::ColumnRole, answer(R"("person" | "site" | "other")")},
        // The counts stop a runaway list early; a reading longer than the budget goes unanswered anyway.
        {Task::FreeText,
         R"(root ::= "{\"groups\":[" (group ("," group){0,7})? "]}"
group ::= "{\"site\":" text ",\"days\":[" day ("," day){0,6} "],\"people\":[" text ("," text){0,11} "]" (",\"time\":" text)? "}")" +
             text + weekday_rule()},
    };
}

}  // namespace crewlark::llm::prompts
