// Whole checks of small schedules written the way contractors keep them: the findings, notes, merges
// and questions a user reads, and what the next check gives after the user answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;

namespace {

settings::Settings march_2026(bool weekdays_only = false) {
    settings::Settings s;
    s.today = *calendar::make(2026, 3, 1);
    if (weekdays_only) s.workdays = {true, true, true, true, true, false, false};
    return s;
}

model::Report check(const std::string& name, const model::Answers& answers = {}, bool weekdays_only = false) {
    return analyze_with(model::FileInput{name, fixture_bytes(name)}, march_2026(weekdays_only), answers, matching::NoModel{});
}

using crewlark::testing::messages;

std::vector<std::string> notes(const model::Report& r) {
    std::vector<std::string> out;
    for (const auto& i : r.infos) out.push_back(i.message);
    return out;
}

// "written -> treated (reason)" per merge, in report order.
std::vector<std::string> merges(const model::Report& r) {
    std::vector<std::string> out;
    for (const auto& m : r.merges)
        out.push_back(m.written + " -> " + m.treated + " (" + std::to_string(static_cast<int>(m.reason)) + ")");
    return out;
}

std::vector<std::string> subjects(const model::Report& r) {
    std::vector<std::string> out;
    for (const auto& q : r.questions) out.push_back(q.subject());
    return out;
}

model::Answers answered(std::initializer_list<std::pair<model::Question, model::Answer>> list) {
    model::Answers a;
    for (const auto& [q, ans] : list) a.push(q, ans);
    return a;
}

constexpr int kNickname = 1, kOnlyMatch = 2, kAddress = 3, kJobNumber = 4, kAnswered = 6;

std::string reason(int r) { return std::to_string(r); }

}  // namespace

TEST(QaCheck, OnePersonSpelledSeveralWaysAndANickname) {
    const auto r = check("qa_check_spellings.csv");
    ASSERT_FALSE(r.error);
    // "Johnson & Mike" in one cell reads as two names; "Johnson" alone fits only Mike Johnson.
    EXPECT_EQ(merges(r), (std::vector<std::string>{
                             "Bob Diaz -> Robert Diaz (" + reason(kNickname) + ")",
                             "Johnson -> Mike Johnson (" + reason(kOnlyMatch) + ")",
                             "mike j. -> Mike Johnson (" + reason(kOnlyMatch) + ")",
                             "123 Main Street -> 123 Main St. (" + reason(kAddress) + ")",
                         }));
    // 123 Main St. is written twice and 123 Main Street once: the job is shown as written more often.
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               "Mike Johnson is at 123 Main St. and Oak Ridge on Mon 3/2.",
                               "Robert Diaz has nothing on Mon 3/2.",
                           }));
    // Mike may be Mike Johnson, who is on jobs Tue and Wed: whether Mike has nothing then waits
    // for the answer.
    EXPECT_EQ(r.flags[0].merges_used, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(r.flags[1].merges_used, (std::vector<std::size_t>{0}));
    EXPECT_EQ(subjects(r), (std::vector<std::string>{"same_person:mike|mike johnson"}));
}

TEST(QaCheck, UndoneMergesStayUndoneInTheNextCheck) {
    // Undoing a chip records "no" to the spelling against the name it was shown as.
    const auto r = check("qa_check_spellings.csv",
                         answered({{model::question::SamePerson{"mike j.", "Mike Johnson"}, model::Answer::no()},
                                   {model::question::SameSite{"123 Main St.", "123 Main Street"}, model::Answer::no()},
                                   {model::question::SamePerson{"Mike", "Mike Johnson"}, model::Answer::yes()}}));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(merges(r), (std::vector<std::string>{
                             "Bob Diaz -> Robert Diaz (" + reason(kNickname) + ")",
                             "Johnson -> Mike Johnson (" + reason(kOnlyMatch) + ")",
                             "Mike -> Mike Johnson (" + reason(kAnswered) + ")",
                         }));
    EXPECT_TRUE(r.questions.empty());
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               "Mike Johnson is at 123 Main Street and Oak Ridge on Mon 3/2.",
                               "Robert Diaz has nothing on Mon 3/2.",
                               "mike j. has nothing on Mon 3/2.",
                               "Mike Johnson has nothing on Tue 3/3.",
                               "mike j. has nothing on Wed 3/4.",
                           }));
    std::vector<std::string> jobs;
    for (const auto& row : r.week_view.jobs) jobs.push_back(row.name);
    EXPECT_EQ(jobs, (std::vector<std::string>{"123 Main Street", "Oak Ridge", "123 Main St."}));
}

TEST(QaCheck, TwoPeopleSharingAFirstNameAndABareFirstName) {
    const auto plain = check("qa_check_chris.csv");
    EXPECT_TRUE(plain.merges.empty());
    EXPECT_EQ(subjects(plain),
              (std::vector<std::string>{"same_person:chris|chris lee", "same_person:chris|chris park"}));
    // Chris may be Chris Lee or Chris Park, both on jobs Mon: whether Chris has nothing then waits for
    // the answers, and is said once Chris is neither.
    EXPECT_TRUE(messages(plain).empty());

    const auto both_no = check("qa_check_chris.csv",
                               answered({{model::question::SamePerson{"Chris", "Chris Lee"}, model::Answer::no()},
                                         {model::question::SamePerson{"Chris", "Chris Park"}, model::Answer::no()}}));
    EXPECT_TRUE(both_no.merges.empty());
    EXPECT_TRUE(both_no.questions.empty());
    EXPECT_EQ(messages(both_no), (std::vector<std::string>{"Chris has nothing on Mon 3/2."}));

    const auto lee = check("qa_check_chris.csv",
                           answered({{model::question::SamePerson{"Chris", "Chris Lee"}, model::Answer::yes()}}));
    EXPECT_EQ(merges(lee), (std::vector<std::string>{"Chris -> Chris Lee (" + reason(kAnswered) + ")"}));
    // Chris Lee now shows twice at Elm St on Tue (once as Chris): a note, not a problem.
    EXPECT_EQ(notes(lee), (std::vector<std::string>{"Chris Lee is listed twice at Elm St on Tue 3/3."}));
    EXPECT_TRUE(lee.flags.empty());
    // The pair Chris / Chris Park is still open; it is now asked under the name Chris's group shows.
    EXPECT_EQ(subjects(lee), (std::vector<std::string>{"same_person:chris lee|chris park"}));
}

TEST(QaCheck, JobNumbersAndOrdinalStreets) {
    const auto r = check("qa_check_jobs.csv");
    EXPECT_EQ(merges(r), (std::vector<std::string>{
                             "12 2nd St -> 12 2nd Street (" + reason(kAddress) + ")",
                             "Smith -> Smith 4521 (" + reason(kJobNumber) + ")",
                         }));
    EXPECT_TRUE(r.questions.empty());  // 2nd and 3rd Street are never the same place
    // 12 2nd St is written on Tuesday with nobody on it; the days between a job's rows are no days
    // it runs, so the Tuesday of 12 3rd St is nothing.
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               "Nobody is on 12 2nd Street on Tue 3/3.",
                               "Dan Ortiz has nothing on Wed 3/4.",
                           }));
    EXPECT_EQ(r.flags[0].merges_used, (std::vector<std::size_t>{0}));
}

TEST(QaCheck, SubcontractorPlaceholderAndShopMorning) {
    const auto r = check("qa_check_subs.csv");
    EXPECT_TRUE(r.flags.empty());  // a placeholder at two jobs is nobody double-booked
    EXPECT_EQ(notes(r), (std::vector<std::string>{
                            "Gina Holt is at Shop and Maple Ct on Mon 3/2.",
                            "ABC Drywall LLC is at Maple Ct and Birch Ln on Mon 3/2. That's normal for a subcontractor.",
                        }));
    std::vector<std::string> jobs;
    for (const auto& row : r.week_view.jobs) jobs.push_back(row.name);
    EXPECT_EQ(jobs, (std::vector<std::string>{"Maple Ct", "Birch Ln"}));  // the shop has no job row
}

TEST(QaCheck, GridWithHalfDayPtoNightShiftsAndASaturday) {
    const auto r = check("qa_check_grid.csv", {}, /*weekdays_only=*/true);
    ASSERT_FALSE(r.error);
    EXPECT_TRUE(r.questions.empty());
    // The morning off with nothing else is no problem; night shifts past midnight clash with nothing;
    // Saturday work is fine and Saturday is nobody's missing day.
    EXPECT_EQ(messages(r), (std::vector<std::string>{"Ivy Nash has nothing on Tue 3/3."}));
    EXPECT_TRUE(r.infos.empty());
    EXPECT_EQ(r.week_view.working, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST(QaCheck, OpenSlotsAtAJob) {
    const auto r = check("qa_check_open.csv");
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               "Walnut Dr still needs someone on Mon 3/2.",
                               "Walnut Dr still needs someone on Tue 3/3.",
                           }));
    ASSERT_EQ(r.week_view.people.size(), 1u);  // TBD is not a person
    for (const auto& f : r.flags) EXPECT_TRUE(f.open_slot);
}

TEST(QaCheck, HalfDayOffSuffixesNicknamesAndAJobNumberSite) {
    const auto r = check("qa_check_halfday.csv");
    ASSERT_FALSE(r.error);
    // Pat Reyes Jr. and Pat Reyes Sr are father and son: the plain Pat Reyes may be either, so it is
    // asked about, not merged.
    EXPECT_EQ(merges(r), (std::vector<std::string>{
                             "Okafor, Bill -> William Okafor (" + reason(kNickname) + ")",
                             "The Smith House -> Smith House (" + reason(kAddress) + ")",
                         }));
    // Smith House is written three times and The Smith House once.
    // Off in the afternoon but booked until 3pm; the night shift ends the next morning and does not
    // meet the early shift of the same date.
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               "Lou Park is on PTO on Mon 3/2 but is also on Smith House.",
                           }));
    EXPECT_EQ(notes(r), (std::vector<std::string>{
                            "Nia Cole splits Mon 3/2 between Smith job #4521 and Smith House at different times.",
                            "William Okafor splits Mon 3/2 between Smith House and Smith job #4521 at different times.",
                        }));
    EXPECT_EQ(subjects(r), (std::vector<std::string>{"same_person:pat reyes|pat reyes jr.",
                                                     "same_person:pat reyes|pat reyes sr",
                                                     "same_site:smith house|smith job #4521"}));

    // Saying yes (the two texts in either order, here as the fuller spelling that once stood for the
    // group) joins the two sites; the split days become single-place days and the question is gone;
    // saying the plain Pat Reyes is the father makes his two same-hour entries meet, and the son is
    // not asked about again. Both sites are written three times: the fuller is shown.
    const auto yes = check("qa_check_halfday.csv",
                           answered({{model::question::SameSite{"The Smith House", "Smith job #4521"},
                                      model::Answer::yes()},
                                     {model::question::SamePerson{"Pat Reyes Sr", "Pat Reyes"}, model::Answer::yes()}}));
    EXPECT_TRUE(yes.questions.empty());
    EXPECT_EQ(notes(yes), (std::vector<std::string>{"Pat Reyes Sr is listed twice at Smith job #4521 on Mon 3/2."}));
    ASSERT_EQ(yes.week_view.jobs.size(), 1u);
    // A picked text is no answer to a yes-or-no question: it is asked again.
    const auto picked = check("qa_check_halfday.csv",
                              answered({{model::question::SameSite{"Smith job #4521", "The Smith House"},
                                         model::Answer::pick("The Smith House")}}));
    EXPECT_EQ(subjects(picked), subjects(r));
    EXPECT_EQ(picked.flags, r.flags);
}

// A middle initial is no other surname: «Jon Ferris» is the only name it fits, so his sick day meets
// the day «Jon R. Ferris» is booked.
TEST(QaCheck, MiddleInitialOnOneSpellingOnly) {
    const auto r = check("qa_names_middle_initial.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(merges(r), (std::vector<std::string>{"Jon Ferris -> Jon R. Ferris (" + reason(kOnlyMatch) + ")"}));
    EXPECT_EQ(messages(r),
              (std::vector<std::string>{"Jon R. Ferris is out sick on Tue 3/3 but is also on 14 Elm St."}));
    EXPECT_TRUE(r.questions.empty());
}

// Father and son: the plain «Pat Reyes» may be either, so it is asked about, and the two are never
// one person booked twice.
TEST(QaCheck, FatherAndSonWithAPlainSpelling) {
    const auto r = check("qa_names_father_son.csv");
    ASSERT_FALSE(r.error);
    EXPECT_TRUE(r.merges.empty());
    for (const auto& m : messages(r)) EXPECT_EQ(m.find(" is at "), std::string::npos) << m;
    EXPECT_EQ(subjects(r), (std::vector<std::string>{"same_person:pat reyes|pat reyes jr.",
                                                     "same_person:pat reyes|pat reyes sr"}));
    // Saying the plain spelling is the son settles it: no question about the father is left.
    const auto son = check("qa_names_father_son.csv",
                           answered({{model::question::SamePerson{"Pat Reyes Jr.", "Pat Reyes"}, model::Answer::yes()}}));
    EXPECT_TRUE(son.questions.empty());
    EXPECT_EQ(messages(son), (std::vector<std::string>{}));
}

// Fifteen near-identical spellings make sixty possible pairs: fifty are asked, one note counts the
// rest, and answering some lets the next check ask the next ones.
TEST(QaCheck, ManyNearIdenticalSpellingsAskABoundedNumber) {
    const auto r = check("qa_names_near_spellings.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.questions.size(), 50u);
    const std::string note =
        "10 more possible same-person matches were not asked about, to keep the questions few; those names are kept apart.";
    EXPECT_EQ(std::count(r.reading.notes.begin(), r.reading.notes.end(), note), 1);
    model::Answers some;
    for (std::size_t i = 0; i < 20; ++i) some.push(r.questions[i], model::Answer::no());
    const auto next = check("qa_names_near_spellings.csv", some);
    EXPECT_EQ(next.questions.size(), 40u);
    EXPECT_TRUE(std::find(next.questions.begin(), next.questions.end(), r.questions[0]) == next.questions.end());
    EXPECT_TRUE(std::find(next.questions.begin(), next.questions.end(), r.questions[20]) != next.questions.end());
}

// A payroll export writes every name «Surname, First», and many surnames are first names too
// («Williams», «Lee»): each cell is one person, so a double booking is reported once. «Ana, Ben», whose
// first word is no surname, stays two people.
TEST(QaCheck, SurnameFirstNamesWhoseSurnameIsAFirstNameToo) {
    const auto r = check("qa_names_surname_first.csv");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(messages(r), (std::vector<std::string>{
                               "Williams, Joe is at 14 Elm St and 22 Oak Ave on Mon 3/2.",
                               "Davis, Tom is out sick on Tue 3/3 but is also on 22 Oak Ave.",
                               "Ana has nothing on Tue 3/3.",
                               "Ben has nothing on Tue 3/3.",
                           }));
    // In a list of «First Last» names, «Williams, Joe» is one person when «Joe Williams» is written
    // elsewhere; «Ana, Ben» still is two.
    const auto mixed = check("qa_names_surname_first_mixed.csv");
    ASSERT_FALSE(mixed.error);
    EXPECT_EQ(merges(mixed), (std::vector<std::string>{"Williams, Joe -> Joe Williams (0)"}));
    const auto said = messages(mixed);
    for (const auto& m : said) {
        EXPECT_EQ(m.find("Joe has"), std::string::npos) << m;
        EXPECT_EQ(m.find("Williams has"), std::string::npos) << m;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), "Ben has nothing on Mon 3/2."), 1);
}
