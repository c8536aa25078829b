// The questions the tiebreaker operations send and how their answers are read.

#include <cmath>

#include <gtest/gtest.h>

#include "answers.hpp"
#include "scripted.hpp"

namespace crewlark::llm {
namespace {

using matching::TextEntry;
using matching::Verdict;
using nlohmann::json;
using prompts::Task;
using testing::scripted_engine;
using testing::TinyModel;

// Checks how the assistant's arguments become question JSON and how a reply becomes a verdict, a
// word or schedule entries. The first tests call the answers functions directly with JSON written
// by hand, so no model is involved and malformed replies can be tried that a grammar would not let
// through. The last two send questions through an engine over a tiny scripted model, which shows
// that the confidence measured during generation reaches the verdict and that free text is checked
// against its line. Lists of numbered names make it visible which items a cut keeps.
std::vector<std::string> numbered(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back("n" + std::to_string(i));
    return out;
}

TEST(Questions, CarryTheirArgumentsCutToSize) {
    // The two names under comparison are taken out of the roster wherever they occur, so of four
    // entries only "Cy" is left.
    EXPECT_EQ(compact(answers::name_question(Task::SamePerson, "Dana", "Ben", {"Dana", "Ben", "Dana", "Cy"})),
              R"({"a":"Dana","b":"Ben","others_on_roster":["Cy"]})");
    // Neither "a" nor "b" is among the fifteen, so nothing is removed and the cut alone leaves the
    // first ten. The task also picks the key: other_sites here, others_on_roster for people.
    const auto fifteen = answers::name_question(Task::SameSite, "a", "b", numbered(15));
    EXPECT_EQ(fifteen["other_sites"], json(std::vector<std::string>(numbered(10))));
    // Duplicates among the others stay; the cut counts what is sent.
    EXPECT_EQ(answers::name_question(Task::SamePerson, "a", "b", {"c", "c", "a"})["others_on_roster"], json({"c", "c"}));
    // Each kind of list has its own limit: three neighbors for a cell, eight samples for a column.
    // In both the first items are kept.
    EXPECT_EQ(compact(answers::cell_question("PTO", "day", numbered(5))),
              R"({"cell":"PTO","column":"day","neighbors":["n1","n2","n3"]})");
    EXPECT_EQ(answers::column_question("Who", numbered(12))["samples"], json(numbered(8)));
    // An empty title or list is still written out, so the question keeps the shape of the prompt's
    // examples.
    EXPECT_EQ(compact(answers::column_question("", {})), R"({"header":"","samples":[]})");
    EXPECT_EQ(compact(answers::text_question("Mon Dana Oak", {"Ben"}, {})),
              R"({"known_people":["Ben"],"known_sites":[],"line":"Mon Dana Oak"})");
    // Non-ASCII is written as it is.
    EXPECT_EQ(compact(answers::column_question("Año", {})), "{\"header\":\"Año\",\"samples\":[]}");
}

TEST(Answers, NameAnswerReadsTextAndConfidence) {
    using Read = std::optional<std::pair<std::string, float>>;
    // A numeric confidence passes through unclamped, even -1, and an integer is accepted. A
    // missing or non-numeric one becomes 0, so "same" cannot reach the threshold by default. Only
    // a missing or non-string answer voids the whole reading.
    const std::vector<std::pair<json, Read>> cases = {
        {json{{"answer", "same"}, {"confidence", 0.9}}, Read{{"same", 0.9F}}},
        {json{{"answer", "same"}, {"confidence", 1}}, Read{{"same", 1.0F}}},
        {json{{"answer", "same"}, {"confidence", -1}}, Read{{"same", -1.0F}}},
        {json{{"answer", "same"}, {"confidence", "high"}}, Read{{"same", 0.0F}}},
        {json{{"answer", "same"}}, Read{{"same", 0.0F}}},
        {json{{"answer", 1}, {"confidence", 1}}, std::nullopt},
        {json{{"confidence", 1}}, std::nullopt},
    };
    for (const auto& [answer, expected] : cases) EXPECT_EQ(answers::name_answer(answer), expected) << answer;
    EXPECT_EQ(answers::name_answer(std::nullopt), std::nullopt);
    EXPECT_EQ(answers::answer_text(json{{"answer", "status"}}), "status");
    EXPECT_EQ(answers::answer_text(json{{"answer", json::array()}}), std::nullopt);
}

TEST(Answers, VerdictRule) {
    const float threshold = 0.85F;
    // "same" needs a confidence at or above the threshold, while "different" holds even at 0.
    // Words must match exactly, so a capital or a trailing space gives no opinion. Every
    // comparison with NaN is false, so the rule has to ask whether the threshold is reached, not
    // whether it is missed.
    const std::vector<std::tuple<std::string, float, Verdict>> cases = {
        {"same", 0.85F, Verdict::Same},       {"same", 0.9F, Verdict::Same},
        {"same", 0.849F, Verdict::NoOpinion}, {"Same", 1.0F, Verdict::NoOpinion},
        {"same ", 1.0F, Verdict::NoOpinion},  {"different", 0.0F, Verdict::Different},
        {"unsure", 1.0F, Verdict::NoOpinion}, {"same", std::nanf(""), Verdict::NoOpinion},
    };
    for (const auto& [text, confidence, verdict] : cases) {
        EXPECT_EQ(answers::verdict_of(std::pair{text, confidence}, threshold), verdict) << text << " " << confidence;
    }
    EXPECT_EQ(answers::verdict_of(std::nullopt, threshold), Verdict::NoOpinion);
}

TEST(Answers, FreeTextEntriesDayByDayChecked) {
    const std::string line = "Mon Tue Dana, Ben and Cy at 12 Oak St 7-3";
    using Entries = std::optional<std::vector<TextEntry>>;
    const json six = {{"site", "12 Oak St"}, {"days", {"Mon", "Tue"}}, {"people", {"Dana", "Ben", "Cy"}}, {"time", "7-3"}};
    // One entry per day and person: two days times three people make six. Days form the outer
    // loop, so all of Monday comes before Tuesday.
    EXPECT_EQ(answers::text_entries(json{{"groups", {six}}}, line),
              (Entries{{{"Dana", "Mon", "12 Oak St", "7-3"}, {"Ben", "Mon", "12 Oak St", "7-3"},
                        {"Cy", "Mon", "12 Oak St", "7-3"}, {"Dana", "Tue", "12 Oak St", "7-3"},
                        {"Ben", "Tue", "12 Oak St", "7-3"}, {"Cy", "Tue", "12 Oak St", "7-3"}}}));

    // Malformed groups are skipped one by one: a bare string, no days, a numeric site, people that
    // are not a list. The last group keeps its usable parts, losing the day 3, the person false
    // and the time 7, which leaves a single entry. Its site "Oak" passes because the line contains
    // it.
    const json bad_groups = {"x",
                             {{"site", "Oak"}, {"days", json::array()}, {"people", {"Dana"}}},
                             {{"site", 12}, {"days", {"Mon"}}, {"people", {"Dana"}}},
                             {{"site", "Oak"}, {"days", {"Mon"}}, {"people", "Dana"}},
                             {{"site", "Oak"}, {"days", {"Mon", 3}}, {"people", {"Dana", false}}, {"time", 7}}};
    EXPECT_EQ(answers::text_entries(json{{"groups", bad_groups}}, line), (Entries{{{"Dana", "Mon", "Oak", std::nullopt}}}));

    const json elsewhere = {{"site", "Elm Ave"}, {"days", {"Mon"}}, {"people", {"Dana"}}};
    // Here no entries at all means no value, not an empty list. In the first case even the valid
    // group is lost, since an invented site casts doubt on the rest of the reply.
    const std::vector<std::pair<json, std::string>> none = {
        {json{{"groups", {six, elsewhere}}}, "a site not in the line spoils the whole answer"},
        {json{{"groups", {{{"site", "Oak"}, {"days", {"Mon"}}, {"people", {" "}}}}}}, "an empty person key"},
        {json{{"groups", json::array()}}, "no entries"},
        {json{{"groups", "Dana"}}, "groups not a list"},
        {json::object(), "groups missing"},
    };
    for (const auto& [answer, why] : none) EXPECT_EQ(answers::text_entries(answer, line), std::nullopt) << why;
    EXPECT_EQ(answers::text_entries(std::nullopt, line), std::nullopt);
}

// Through the model: the verdict uses the confidence the engine measured.
TEST(Answers, VerdictsOfTheScriptedModel) {
    const auto sure = scripted_engine(TinyModel{testing::answering("same")});
    EXPECT_EQ(sure->same_person("Dana", "Dana L", {"Dana", "Dana L", "Ben"}), Verdict::Same);
    // Exactly 1 can be expected because the script leaves the grammar no rival at any step.
    EXPECT_EQ(sure->same_answer(Task::SamePerson, "Dana", "Dana L", {})->second, 1.0F);
    EXPECT_TRUE(sure->available());

    // "same" at 1/(1+e^-1) = 0.731 against "different": below the threshold.
    const auto unsure = scripted_engine(TinyModel{{{"\n", "{\"answer\":\"", 5.0F}, {"{\"answer\":\"", "same", 1.0F},
                                                   {"{\"answer\":\"", "different", 0.0F}, {"same", "\"}", 5.0F}}});
    // The least certain step sets the confidence, here the choice of the word, rounded to three
    // decimals: 0.73106 becomes 0.731.
    EXPECT_FLOAT_EQ(unsure->same_answer(Task::SameSite, "Oak", "Oak St", {})->second, 0.731F);
    EXPECT_EQ(unsure->same_site("Oak", "Oak St", {}), Verdict::NoOpinion);

    const auto apart = scripted_engine(TinyModel{testing::answering("different")});
    EXPECT_EQ(apart->same_site("Oak", "Elm", {}), Verdict::Different);
    // The cell and column grammars have no "different": the whole vocabulary decides, and any word
    // the grammar allows is passed on as written.
    const auto cell = scripted_engine(TinyModel{testing::answering("status")});
    EXPECT_EQ(cell->cell_meaning("PTO", "day", {"Oak"}), "status");
    const auto column = scripted_engine(TinyModel{testing::answering("site")});
    EXPECT_EQ(column->column_role("", {"12 Oak St"}), "site");
}

TEST(Answers, FreeTextOfTheScriptedModel) {
    const TinyModel model{testing::dana_and_ben_at_oak_on_mon()};
    const auto engine = scripted_engine(model);
    // The scripted reply gives no time, so the entries carry nullopt. It is accepted because its
    // site "Oak" occurs in this line.
    EXPECT_EQ(engine->free_text("Mon Dana Ben Oak", {}, {}),
              (std::optional<std::vector<TextEntry>>{{{"Dana", "Mon", "Oak", std::nullopt}, {"Ben", "Mon", "Oak", std::nullopt}}}));
    // The same reading for a line that does not name the site: nothing.
    EXPECT_EQ(engine->free_text("Mon Dana Ben Elm", {}, {}), std::nullopt);
}

}  // namespace
}  // namespace crewlark::llm
