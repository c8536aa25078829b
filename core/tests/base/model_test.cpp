/*
 * Checks the values passed around by the engine: questions, their answers, display names and
 * reports. A question has two identities: equality compares its fields, while subject reduces it
 * to a text key that leaves some fields out. push_question goes by equality, and Answers looks up
 * by subject, so an answer also serves later questions that are worded or ordered differently.
 */
#include <gtest/gtest.h>

#include "base/model.hpp"
#include "support/support.hpp"

using namespace crewlark;
using namespace crewlark::model;
using crewlark::testing::ymd;

namespace {
}  // namespace

TEST(QuestionSubject, KeysByKind) {
    struct Case {
        Question q;
        std::string key;
    };
    // A key is the kind, then the texts lower-cased with white space collapsed. Pairs are sorted,
    // so Tomas Wren and WREN give one key in either order. Accents stay, and "eclair st" sorts
    // before "éclair st" because the first byte of é is above that of e. Choices, suggestions and
    // the mismatch date are left out, but the fill-down number is kept. Picking a sheet or layout
    // has no detail at all, so such a question has one key whatever its choices.
    const std::vector<Case> cases = {
        {question::SamePerson{"Tomas  Wren", "WREN"}, "same_person:tomas wren|wren"},
        {question::SamePerson{"wren", "tomas wren"}, "same_person:tomas wren|wren"},
        {question::SameSite{"Éclair St", "eclair st"}, "same_site:eclair st|éclair st"},
        {question::SameSite{"b", "b"}, "same_site:b|b"},
        {question::PickSheet{{"A", "B"}, "B"}, "pick_sheet"},
        {question::PickLayout{{"x"}, "x"}, "pick_layout"},
        {question::WeekdayMismatch{" Tue  3/4 ", ymd(2025, 3, 4)}, "weekday_mismatch:tue 3/4"},
        {question::FillDown{"  Job Site ", 12}, "fill_down:job site:12"},
        {question::ColumnRole{"", {}, ""}, "column_role:"},
        {question::ColumnRole{"CREW Lead", {"Person"}, "Person"}, "column_role:crew lead"},
        {question::CellMeaning{"RAIN"}, "cell_meaning:rain"},
        {question::PasteAsTable{}, "paste_as_table"},
        // A proper prefix sorts first; Greek capitals lower-case fully.
        {question::SamePerson{"Ann", "An"}, "same_person:an|ann"},
        {question::SamePerson{"ΟΔΟΣ", "a"}, "same_person:a|οδος"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.q.subject(), c.key) << c.key;
}

TEST(QuestionEquality, FieldsMatterButKeyIsShared) {
    // a and b differ only in the last field, which the subject leaves out: they are unequal, yet
    // an answer to one is found for the other.
    Question a = question::ColumnRole{"Crew", {"Person", "Job"}, "Person"};
    Question b = question::ColumnRole{"Crew", {"Person", "Job"}, "Job"};
    EXPECT_NE(a, b);
    EXPECT_EQ(a.subject(), b.subject());
    EXPECT_EQ(Question{question::PasteAsTable{}}, Question{question::PasteAsTable{}});
    const Question ab = question::SamePerson{"a", "b"};
    const Question ba = question::SamePerson{"b", "a"};
    const Question site_ab = question::SameSite{"a", "b"};
    // Equality keeps the order of the two names, although their subject would be the same.
    EXPECT_NE(ab, ba);
    EXPECT_NE(ab, site_ab);

    std::vector<Question> list;
    EXPECT_TRUE(push_question(list, a));
    EXPECT_FALSE(push_question(list, a));
    // Accepted despite sharing its subject with a, because duplicates are judged by all fields.
    EXPECT_TRUE(push_question(list, b));
    EXPECT_EQ(list.size(), 2u);
}

TEST(Answers, LatestWinsAndForgettingKeepsOrder) {
    Answers answers;
    Question layout = question::PickLayout{{"one row per assignment"}, "one row per assignment"};
    // An unanswered question gives a null pointer, so callers must check before dereferencing.
    EXPECT_EQ(answers.get(layout), nullptr);

    answers.push(layout, Answer::pick("one row per assignment"));
    answers.push(question::SamePerson{"a", "b"}, Answer::yes());
    // Has other choices than layout but the same subject, so it overrides the first answer.
    answers.push(question::PickLayout{{"other"}, "other"}, Answer::no());
    // Swapped and in capitals, this is still same_person:a|b and overrides the yes above.
    answers.push(question::SamePerson{"B", "A"}, Answer::no());
    answers.push(question::PickSheet{{"S"}, "S"}, Answer::pick("S"));

    ASSERT_NE(answers.get(layout), nullptr);
    EXPECT_EQ(*answers.get(layout), Answer::no());
    EXPECT_EQ(*answers.get_subject("same_person:a|b"), Answer::no());

    // Both pairs with this subject go, leaving 3 of 5. Had only the latest been removed, the older
    // yes would come back into force.
    answers.forget("same_person:a|b");
    ASSERT_EQ(answers.items.size(), 3u);
    EXPECT_EQ(answers.items[0].first.kind(), QuestionKind::PickLayout);
    EXPECT_EQ(answers.items[1].first.kind(), QuestionKind::PickLayout);
    EXPECT_EQ(answers.items[2].first.kind(), QuestionKind::PickSheet);
    EXPECT_EQ(answers.get_subject("same_person:a|b"), nullptr);

    // Lookups stay right after forgetting, in copies and moves, and after a pair appended directly.
    answers.push(question::SamePerson{"A", "B"}, Answer::yes());
    EXPECT_EQ(*answers.get_subject("same_person:a|b"), Answer::yes());
    EXPECT_EQ(*answers.get(layout), Answer::no());
    Answers copy = answers;
    // The copy must have its own lookup state: its new yes may not show in answers, which still
    // says no.
    copy.push(layout, Answer::yes());
    EXPECT_EQ(*copy.get(layout), Answer::yes());
    EXPECT_EQ(*answers.get(layout), Answer::no());
    Answers moved = std::move(copy);
    EXPECT_EQ(*moved.get(layout), Answer::yes());
    EXPECT_EQ(*moved.get_subject("pick_sheet"), Answer::pick("S"));
    // Written straight into items without push, so a lookup cannot rely only on what push has
    // recorded.
    moved.items.emplace_back(layout, Answer::pick("x"));
    EXPECT_EQ(*moved.get(layout), Answer::pick("x"));
    // A later push must not lose sight of the pair appended directly before it.
    moved.push(question::PickSheet{{"T"}, "T"}, Answer::pick("T"));
    EXPECT_EQ(*moved.get(layout), Answer::pick("x"));
    EXPECT_EQ(*moved.get_subject("pick_sheet"), Answer::pick("T"));
}

TEST(ModelNames, LabelsAndDiagnosticNames) {
    EXPECT_EQ(layout_label(Layout::LongList), "one row per assignment");
    EXPECT_EQ(layout_label(Layout::CalendarMonth), "a month calendar");
    EXPECT_EQ(layout_from_label("crews with a crew list"), Layout::CrewBased);
    // An unknown label gives nullopt and not some default layout.
    EXPECT_EQ(layout_from_label("nope"), std::nullopt);
    // Two different layouts may belong to one family, so a family cannot be turned back into a
    // single layout.
    EXPECT_EQ(layout_family(Layout::DayByJob), LayoutFamily::JobsByDays);
    EXPECT_EQ(layout_family(Layout::JobByDay), LayoutFamily::JobsByDays);
    EXPECT_EQ(debug_name(std::optional<Layout>{}), "None");
    EXPECT_EQ(debug_name(std::optional<Layout>{Layout::CalendarMonth}), "Some(CalendarMonth)");
    EXPECT_EQ(debug_name(std::optional<Arrangement>{Arrangement::Stacked}), "Some(Stacked)");
    EXPECT_EQ(debug_name(ReadError::NotASchedule), "NotASchedule");
    EXPECT_EQ(debug_name(InfoKind::SubcontractorMultiSite), "SubcontractorMultiSite");
    EXPECT_EQ(matching::reason_label(matching::MergeReason::JobNumber), "same job with its job number");
    EXPECT_EQ(matching::reason_debug_name(matching::MergeReason::Answered), "Answered");
}

TEST(Report, CopiesAreDeep) {
    Report r;
    r.merges.push_back({"Bob", "Robert", matching::MergeKind::Person, matching::MergeReason::Nickname});
    r.week_view.dates.push_back(ymd(2025, 3, 3));
    // One person with one cell, which holds one item and a red mark.
    r.week_view.people.push_back({"Robert", view::PersonKind::Employee, {{{"Smith 7a–3p"}, view::Mark::Red}}});
    Report copy = r;
    // Changes the copy three levels down; storage shared at any of them would let the change show
    // in r.
    copy.week_view.people[0].cells[0].items[0] = "changed";
    copy.merges[0].treated = "Rob";
    EXPECT_EQ(r.week_view.people[0].cells[0].items[0], "Smith 7a–3p");
    EXPECT_EQ(r.merges[0].treated, "Robert");
}
