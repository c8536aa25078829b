/*
 * Checks how a pasted message becomes dated assignments. The text is cut into pieces, each piece
 * goes to an assistant in turn, and the entries it gives back are checked against the piece and
 * dated in one anchor week. The scripted assistant answers by the exact text of a piece and
 * records each call, so the tests see both the reading and what was sent. A piece with no scripted
 * answer counts as one that could not be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/freetext.hpp"
#include "freetext/freetext.hpp"
#include "support/scripted_assistant.hpp"
#include "support/support.hpp"

using namespace crewlark;
using matching::TextEntry;
using crewlark::testing::ymd;

namespace {

using Scripted = test_support::ScriptedAssistant;

const Date kThursday = ymd(2025, 3, 6);  // week of Monday 2025-03-03

}  // namespace

TEST(FreeText, PiecesAreCutOnlyBeforeAWeekdayWord) {
    using V = std::vector<std::string>;
    // The mark and the space before the weekday word go with the cut, while the full stop of "St."
    // in the other cases stays because no weekday follows it.
    EXPECT_EQ(freetext::pieces("Mon: Dana at Oak St. Tue: Ben at Elm"), (V{"Mon: Dana at Oak St", "Tue: Ben at Elm"}));
    EXPECT_EQ(freetext::pieces("Dana at 12 Oak St. 7-3"), (V{"Dana at 12 Oak St. 7-3"}));
    // Without a space after the semicolon there is no cut, even before a weekday.
    EXPECT_EQ(freetext::pieces("Dana;Tuesday Elm"), (V{"Dana;Tuesday Elm"}));
    EXPECT_EQ(freetext::pieces("Dana; Tuesday Elm"), (V{"Dana", "Tuesday Elm"}));
    EXPECT_EQ(freetext::pieces("Oak St. Ben"), (V{"Oak St. Ben"}));
    // White space is collapsed first; marks at the very end stay; empty pieces go.
    EXPECT_EQ(freetext::pieces("  Dana   Oak.   MARTES Ben;"), (V{"Dana Oak", "MARTES Ben;"}));
    // The cut before "Mon" leaves nothing in front of it, and that empty piece is dropped.
    EXPECT_EQ(freetext::pieces("; Mon x"), (V{"Mon x"}));
    EXPECT_EQ(freetext::pieces("   "), V{});
}

TEST(FreeText, TheAnchorWeekComesFromAWeekLineOrToday) {
    // The week line wins over today: 6 March alone would give Monday the 3rd, as the next case
    // shows.
    EXPECT_EQ(freetext::anchor_week("Dana Oak\nWeek of 3/10\n", kThursday), ymd(2025, 3, 10));
    EXPECT_EQ(freetext::anchor_week("Dana Oak", kThursday), ymd(2025, 3, 3));
    // A weekend day looks ahead to the coming Monday, so the 8th and 9th both give the 10th, while
    // a weekday goes back to its own Monday.
    EXPECT_EQ(freetext::anchor_week("Dana Oak", ymd(2025, 3, 9)), ymd(2025, 3, 10));   // a Sunday
    EXPECT_EQ(freetext::anchor_week("Dana Oak", ymd(2025, 3, 8)), ymd(2025, 3, 10));   // a Saturday
    EXPECT_EQ(freetext::anchor_week("Dana Oak", ymd(2025, 3, 10)), ymd(2025, 3, 10));  // a Monday
}

TEST(FreeText, WithoutAnAssistantTheUserIsAskedForTableCells) {
    const auto reading = freetext::read("Mon: Dana at Oak St", kThursday, matching::NoModel{});
    EXPECT_EQ(reading.questions, std::vector<model::Question>{model::question::PasteAsTable{}});
    EXPECT_EQ(reading.sheet, "");
    EXPECT_TRUE(reading.assignments.empty());
    EXPECT_TRUE(reading.notes.empty());
}

TEST(FreeText, EntriesAreDatedInTheAnchorWeekWithTheirLineAsRow) {
    Scripted assistant;
    assistant.answers["Mon: Dana at Oak St"] = {{"Dana", "mon", "Oak St", "7-3"}};
    // The key has single spaces although the pasted line has several, since white space is
    // collapsed before the assistant is asked.
    assistant.answers["wed Ben at elm"] = {{"Ben", "wednesday", "Elm", "whenever"}};
    const auto reading =
            freetext::read("Week of 3/10\r\nMon: Dana at Oak St. Tue: nobody\n\nwed  Ben   at elm", kThursday, assistant);

    ASSERT_EQ(reading.assignments.size(), 2u);
    const auto& dana = reading.assignments[0];
    EXPECT_EQ(dana.person, "Dana");
    EXPECT_EQ(dana.job, "Oak St");
    EXPECT_EQ(dana.date, ymd(2025, 3, 10));
    // Times are minutes after midnight. "7-3" runs from 420 to 900: the 3 is taken as 15:00, as it
    // has to come after the 7.
    EXPECT_EQ(dana.start, 7 * 60);
    EXPECT_EQ(dana.end, 15 * 60);
    // The row is the line's index in the paste, counted from 0 with the week line and the blank
    // line included: Dana's line is 1 and Ben's is 3.
    EXPECT_EQ(dana.cell, (model::CellRef{0, 1, 0}));
    EXPECT_FALSE(dana.unstaffed);
    EXPECT_FALSE(dana.status);
    const auto& ben = reading.assignments[1];
    EXPECT_EQ(ben.date, ymd(2025, 3, 12));
    EXPECT_EQ(ben.cell, (model::CellRef{0, 3, 0}));
    EXPECT_FALSE(ben.start);  // "whenever" is no time
    EXPECT_FALSE(ben.end);

    EXPECT_EQ(reading.sheet, "Pasted");
    // Tuesday the 11th is listed although no assignment falls on it.
    EXPECT_EQ(reading.dates, (std::vector<Date>{ymd(2025, 3, 10), ymd(2025, 3, 11), ymd(2025, 3, 12)}));
    // The count goes by pieces: "Tue: nobody" failed, though the line it was cut from also gave
    // Dana's assignment.
    EXPECT_EQ(reading.notes, std::vector<std::string>{"1 pasted line couldn't be read as a schedule and was skipped."});
    EXPECT_TRUE(reading.questions.empty());
    EXPECT_TRUE(reading.jobs.empty());
    EXPECT_FALSE(reading.layout);

    // The week line is a heading, never sent to the assistant; the pieces are cut before «Tue».
    ASSERT_EQ(assistant.calls.size(), 3u);
    EXPECT_EQ(assistant.calls[0].piece, "Mon: Dana at Oak St");
    EXPECT_EQ(assistant.calls[1].piece, "Tue: nobody");
    EXPECT_EQ(assistant.calls[2].piece, "wed Ben at elm");
}

TEST(FreeText, KnownNamesAreHandedOnAsTheAssistantWroteThem) {
    Scripted assistant;
    assistant.answers["Dana @ OAK ST mon"] = {{" Dana ", "mon", "OAK ST", std::nullopt}};
    assistant.answers["Dana oak st tue"] = {{"Dana", "tue", "oak st", std::nullopt}};
    // The last line has no answer; it is there so that a third call shows the names gathered from
    // the first two.
    freetext::read("Dana @ OAK ST mon\nDana oak st tue\nx", kThursday, assistant);
    ASSERT_EQ(assistant.calls.size(), 3u);
    EXPECT_TRUE(assistant.calls[0].people.empty());
    EXPECT_EQ(assistant.calls[1].people, std::vector<std::string>{" Dana "});
    EXPECT_EQ(assistant.calls[1].sites, std::vector<std::string>{"OAK ST"});
    // Names are told apart by their exact text, so the one with spaces around it and the bare one
    // are both kept.
    EXPECT_EQ(assistant.calls[2].people, (std::vector<std::string>{" Dana ", "Dana"}));
    EXPECT_EQ(assistant.calls[2].sites, (std::vector<std::string>{"OAK ST", "oak st"}));
}

TEST(FreeText, AnAnswerNamingWhatThePieceDoesNotSayIsRefusedWhole) {
    Scripted assistant;
    assistant.answers["Mon: Oak St"] = {{"Dana", "mon", "Oak St", std::nullopt}};
    // Ben and Elm are in the piece, but Maple is not, and that one entry costs Ben his assignment
    // too.
    assistant.answers["Tue Ben Elm, Cy Pine"] = {{"Ben", "tue", "Elm", std::nullopt}, {"Cy", "tue", "Maple", std::nullopt}};
    assistant.answers["Wed Ávila"] = {{"", "wed", "Ávila", std::nullopt}};
    assistant.answers["Thu Ann Élm"] = {{"ann", "thu", "elm", std::nullopt}};  // keys fold case and accents
    // An empty list is still an answer: the piece gives no assignment and is not counted as
    // skipped.
    assistant.answers["Fri Ed Oak"] = {};
    const auto reading =
            freetext::read("Mon: Oak St\nTue Ben Elm, Cy Pine\nWed Ávila\nThu Ann Élm\nFri Ed Oak\nSat?", kThursday,
                           assistant);
    ASSERT_EQ(reading.assignments.size(), 1u);
    EXPECT_EQ(reading.assignments[0].person, "ann");
    // The four are Mon (Dana is not in the piece), Tue (Maple), Wed (no person named) and "Sat?"
    // (no answer at all).
    EXPECT_EQ(reading.notes,
              std::vector<std::string>{"4 pasted lines couldn't be read as a schedule and were skipped."});
}

TEST(FreeText, WeekdayWordsCountInAnyCaseAndOtherDaysAreDroppedSilently) {
    Scripted assistant;
    // The names do occur in the piece, so only the day, which is no weekday, keeps this entry out.
    assistant.answers["Dana Oak someday"] = {{"Dana", "someday", "Oak", std::nullopt}};
    const auto nothing = freetext::read("Dana Oak someday\nCy Pine", kThursday, assistant);
    // Nothing read: only the question, and no note however many pieces failed.
    EXPECT_EQ(nothing.questions, std::vector<model::Question>{model::question::PasteAsTable{}});
    EXPECT_TRUE(nothing.notes.empty());
    EXPECT_EQ(nothing.sheet, "");
    // Dropped entries are not remembered as known names either.
    EXPECT_TRUE(assistant.calls[1].people.empty());

    // The assistant writes the day as the message does.
    Scripted cased;
    cased.answers["Ben Elm Monday"] = {{"Ben", "Monday", "Elm", std::nullopt}};
    cased.answers["TUE Ben Elm"] = {{"Ben", "TUE", "Elm", std::nullopt}};
    cased.answers["Cy Pine Miércoles"] = {{"Cy", "Miércoles", "Pine", std::nullopt}};
    const auto reading = freetext::read("Ben Elm Monday\nTUE Ben Elm\nCy Pine Miércoles", kThursday, cased);
    ASSERT_EQ(reading.assignments.size(), 3u);
    // Weekdays are numbered from Monday as 0, so the Spanish "Miércoles" has to come out as 2.
    EXPECT_EQ(calendar::weekday(reading.assignments[0].date), 0);
    EXPECT_EQ(calendar::weekday(reading.assignments[1].date), 1);
    EXPECT_EQ(calendar::weekday(reading.assignments[2].date), 2);
    EXPECT_EQ(cased.calls[1].people, std::vector<std::string>{"Ben"});
}
