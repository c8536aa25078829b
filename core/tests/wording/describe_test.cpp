/*
 * Pins the exact wording that the describe functions give to questions, answers and undo
 * questions, and the JSON text made from a list of question views. The first test runs a table of
 * questions through describe::question and compares each part of the view. The second covers
 * answers and the question that offers to undo a merge. The third passes views from
 * describe::question straight to describe::json_text and compares the whole string, so key order
 * and spacing count as well.
 */
#include <gtest/gtest.h>

#include "wording/describe.hpp"

using namespace crewlark;
namespace q = model::question;

TEST(Describe, EveryKindHasItsSentenceOptionsAndChoice) {
    // An expected `current` of nullopt means the question carries no choice at all, while an empty
    // string is a choice that is present but empty, as in the PickLayout row.
    struct Case {
        model::Question question;
        std::string text;
        std::vector<std::string> options;
        std::optional<std::string> current;
    };
    const std::vector<std::string> yes_no = {"Yes", "No"};
    // Texts go into the sentence as written: " Job " keeps its spaces inside the quotes. 5 March
    // 2025 is a Wednesday, so "Tue 3/5" contradicts its own date.
    const std::vector<Case> cases = {
        {q::SamePerson{"Jon Ames", "J. Ames"}, "Are “Jon Ames” and “J. Ames” the same person?", yes_no, std::nullopt},
        {q::SameSite{"Oak St.", "Oak Street"}, "Are “Oak St.” and “Oak Street” the same job?", yes_no, std::nullopt},
        {q::PickSheet{{"Week 1", "Week 2"}, "Week 2"},
         "This workbook has several sheets. Which one should I check?",
         {"Week 1", "Week 2"},
         "Week 2"},
        {q::PickLayout{{"one row per assignment", "a month calendar"}, ""},
         "I can read this schedule two ways. Which is right?",
         {"one row per assignment", "a month calendar"},
         ""},
        {q::WeekdayMismatch{"Tue 3/5", *calendar::make(2025, 3, 5)},
         "“Tue 3/5” names a different weekday than its date: 3/5/2025 is a Wednesday. Is the date right?", yes_no,
         std::nullopt},
        {q::FillDown{" Job ", 4},
         "Some cells under “ Job ” are blank. Does each blank mean the same as the cell above it?", yes_no,
         std::nullopt},
        {q::ColumnRole{"Name", {"Person", "Job"}, "Person"}, "Is “Name” a list of people or of jobs?",
         {"Person", "Job"}, "Person"},
        {q::CellMeaning{"xq"}, "I couldn't tell what “xq” means, so I left it out.", {}, std::nullopt},
        {q::PasteAsTable{},
         "I can't read free-form text like a text message. Copy the cells from your spreadsheet and paste them "
         "instead.",
         {},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto view = describe::question(c.question);
        // Subject and question have no column in the table; the view must repeat what the question
        // itself gives.
        EXPECT_EQ(view.subject, c.question.subject());
        EXPECT_EQ(view.text, c.text);
        EXPECT_EQ(view.options, c.options) << c.text;
        EXPECT_EQ(view.current, c.current) << c.text;
        EXPECT_EQ(view.question, c.question);
    }
}

TEST(Describe, AnswersAndUndoQuestions) {
    EXPECT_EQ(describe::answer(model::Answer::yes()), "Yes");
    EXPECT_EQ(describe::answer(model::Answer::no()), "No");
    EXPECT_EQ(describe::answer(model::Answer::pick("")), "");
    EXPECT_EQ(describe::answer(model::Answer::pick("Week 2")), "Week 2");
    EXPECT_EQ(describe::yes_no(), (std::vector<std::string>{"Yes", "No"}));

    // The merge kind selects the question type: Job gives SameSite here and Person gives
    // SamePerson below. The merge reason leaves no trace in the expected question.
    const matching::Merge site{"Oak St.", "Oak Street", matching::MergeKind::Job, matching::MergeReason::Address};
    EXPECT_EQ(describe::undo_question(site), model::Question(q::SameSite{"Oak St.", "Oak Street"}));
    const matching::Merge person{"Bob H", "Robert Hayes", matching::MergeKind::Person, matching::MergeReason::Nickname};
    EXPECT_EQ(describe::undo_question(person), model::Question(q::SamePerson{"Bob H", "Robert Hayes"}));
}

TEST(Describe, TheListIsWrittenCompactlyWithCurrentOnlyWhenThereIsOne) {
    const std::vector<describe::QuestionView> views = {
        describe::question(q::SamePerson{"Jon Ames", "J. Ames"}),
        describe::question(q::PickSheet{{"A"}, ""}),
        describe::question(q::CellMeaning{"a\"b"}),
        describe::question(q::PasteAsTable{}),
    };
    // The subject holds the two names lowercased and in sorted order, while "a" and "b" keep their
    // case and order. An empty choice is still written as "current":"", but SamePerson gets no
    // such key. The quote in a"b is escaped in all three places it appears.
    EXPECT_EQ(describe::json_text(views),
              R"([{"subject":"same_person:j. ames|jon ames","text":"Are “Jon Ames” and “J. Ames” the same person?",)"
              R"("options":["Yes","No"],"question":{"type":"same_person","a":"Jon Ames","b":"J. Ames"}},)"
              R"({"subject":"pick_sheet","text":"This workbook has several sheets. )"
              R"(Which one should I check?","options":["A"],"current":"","question":{"type":"pick_sheet",)"
              R"("options":["A"],"chosen":""}},)"
              R"({"subject":"cell_meaning:a\"b","text":"I couldn't tell what “a\"b” means, so I left it out.",)"
              R"("options":[],"question":{"type":"cell_meaning","text":"a\"b"}},)"
              R"({"subject":"paste_as_table","text":"I can't read free-form text like a text message. Copy the cells )"
              R"(from your spreadsheet and paste them instead.","options":[],"question":{"type":"paste_as_table"}}])");
    EXPECT_EQ(describe::json_text({}), "[]");
}
