#include <gtest/gtest.h>

#include "crewlark/matching.hpp"
#include "matching/sites.hpp"
#include "support/matching_test_support.hpp"

using namespace crewlark;
using namespace crewlark::testing;
using matching::Merge;
using matching::MergeKind;
using matching::MergeReason;
using matching::SiteName;
using matching::SitePair;

namespace {
model::Reading sites(const std::vector<std::string>& labels) { return ReadingBuilder().jobs(labels).build(); }
}  // namespace

TEST(SiteName, HouseNumbersJobNumbersAndWords) {
    struct Case {
        std::string in;
        std::optional<std::string> house, job;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"123 Main Street", "123", std::nullopt, {"main", "st"}},
        {"Smith job #4521", std::nullopt, "4521", {"smith"}},
        {"#4521 Smith", std::nullopt, "4521", {"smith"}},  // "#" first: a job number, not a house
        {"  #4521 Smith", std::nullopt, "4521", {"smith"}},
        {"4521", std::nullopt, "4521", {}},  // a lone number is no house number
        {"12 Main St Job 7", "12", "7", {"main", "st"}},
        {"J 88 Oak", std::nullopt, "88", {"oak"}},
        {"Unit B4 Lopez", std::nullopt, "b4", {"unit", "lopez"}},
        {"Job Site Lopez", std::nullopt, std::nullopt, {"job", "site", "lopez"}},
        {"Lot 12 then 14", std::nullopt, "14", {"lot", "then"}},  // a later job number wins
        {"Tower A12345678", std::nullopt, std::nullopt, {"tower", "a12345678"}},  // 9 bytes: a word
        {"12 2nd St", "12", std::nullopt, {"2nd", "st"}},  // an ordinal is a street word
        {"300 W 21st Street", "300", std::nullopt, {"w", "21st", "st"}},
        {"3rd Ave Deck", std::nullopt, std::nullopt, {"3rd", "ave", "deck"}},
        // A number set off by a dash or a colon is the job's number, not a house number.
        {"4521 - Smith", std::nullopt, "4521", {"smith"}},
        {"4521: Smith", std::nullopt, "4521", {"smith"}},
        {"4521 \u2013 Smith", std::nullopt, "4521", {"smith"}},
        {"4521 Smith", "4521", std::nullopt, {"smith"}},
    };
    for (const auto& c : cases) {
        const auto s = SiteName::parse(c.in);
        EXPECT_EQ(s.house, c.house) << c.in;
        EXPECT_EQ(s.job, c.job) << c.in;
        EXPECT_EQ(s.words, c.words) << c.in;
    }
    EXPECT_TRUE(SiteName::parse("The Shop").internal);
    EXPECT_TRUE(SiteName::parse("Travel").internal);
    EXPECT_FALSE(SiteName::parse("Shop Remodel").internal);
}

TEST(SiteName, PairRules) {
    struct Case {
        std::string a, b;
        SitePair rule;
    };
    const std::vector<Case> cases = {
        {"Smith 4521", "Smith", SitePair::JobNumber},
        {"Smith", "Smith job #4521", SitePair::JobNumber},
        {"Smith 4521", "Smith 4522", SitePair::Apart},
        {"12 Main St", "12 Main St Job 7", SitePair::Address},
        {"12 Main St Job 7", "12 Main St Job 8", SitePair::Address},  // house and words come first
        {"12 Main St", "14 Main St", SitePair::Ask},
        {"12 Oak St", "14 Elm St", SitePair::Apart},
        {"12 St", "14 St", SitePair::Ask},  // different houses, equal words
        {"Lopez Kitchen", "Lopez Deck", SitePair::Ask},  // shared significant word
        {"Kitchen Remodel", "Deck Remodel", SitePair::Apart},  // job words are not significant
        {"Smith 4521", "12 Smith", SitePair::Ask},  // houses disagree for the job-number rule
        {"Shop", "Shop Remodel", SitePair::Apart},  // the contractor's own place is never paired with a job
        {"Oakwood", "Oakwod", SitePair::Ask},  // close spelling
        {"12 2nd St", "12 3rd St", SitePair::Apart},  // different streets at one house number
        {"12 2nd St", "14 2nd St", SitePair::Ask},
        {"4521 - Smith", "4522 - Smith", SitePair::Apart},  // two job numbers of one client
        {"4521 - Smith", "Smith", SitePair::JobNumber},
        // Units of one building are different sites; the building itself may be either.
        {"1420 W Main St #7", "1420 W Main St #3", SitePair::Apart},
        {"1420 W Main St Unit 4", "1420 W Main St Unit 5", SitePair::Apart},
        {"1420 W Main St Apt 2", "1420 W Main St Apt 2B", SitePair::Apart},
        {"200 Oak Ave Ste 100", "200 Oak Ave Suite 110", SitePair::Apart},
        {"1420 W Main St", "1420 W Main St #7", SitePair::Address},
        {"200 Oak Ave Ste 100", "200 Oak Ave Suite 100", SitePair::Address},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matching::compare_sites(SiteName::parse(c.a), SiteName::parse(c.b)), c.rule) << c.a << " / " << c.b;
}

TEST(SiteMatching, OneSiteKeyIsOneGroup) {
    const auto m = match(sites({"123 Main Street", "123 main st", "The Smith House", "smith house"}));
    EXPECT_EQ(m.merges, (std::vector<Merge>{{"123 main st", "123 Main Street", MergeKind::Job, MergeReason::Address},
                                            {"smith house", "The Smith House", MergeKind::Job, MergeReason::Address}}));
    EXPECT_EQ(m.site("123 Main St."), "123 main st");
    EXPECT_EQ(m.site_name("123 MAIN ST"), "123 Main Street");
    EXPECT_TRUE(m.questions.empty());
}

TEST(SiteMatching, EachMergeKeepsTheReasonOfItsRule) {
    const auto m = match(sites({"Smith 4521", "Smith", "smith", "12 Main St", "12 Main St Job 7"}));
    EXPECT_EQ(m.merges, (std::vector<Merge>{
                            {"smith", "Smith 4521", MergeKind::Job, MergeReason::JobNumber},
                            {"Smith", "Smith 4521", MergeKind::Job, MergeReason::JobNumber},
                            {"12 Main St", "12 Main St Job 7", MergeKind::Job, MergeReason::Address},
                        }));
    EXPECT_EQ(m.site("smith"), m.site("Smith 4521"));
}

TEST(SiteMatching, AnswersAndTheAssistantGiveTheirOwnReasons) {
    model::Answers answers;
    answers.push(same_site("12 Main St", "14 Main Street"), model::Answer::yes());
    const auto m = match(sites({"12 Main St", "14 Main St", "14 Main Street"}), answers);
    EXPECT_EQ(m.merges, (std::vector<Merge>{{"14 Main St", "14 Main Street", MergeKind::Job, MergeReason::Address},
                                            {"12 Main St", "14 Main Street", MergeKind::Job, MergeReason::Answered}}));

    RecordingTiebreaker model(matching::Verdict::Same);
    const auto r = sites({"Lopez Kitchen", "lopez deck", "Lopez Deck"});
    const auto smart = matching::match_entities(r, {}, model);
    ASSERT_EQ(model.site_calls.size(), 1u);
    EXPECT_EQ(model.site_calls[0].others, (std::vector<std::string>{"Lopez Kitchen", "lopez deck"}));
    // Both spellings of the deck are shown as the kitchen because the assistant said so.
    EXPECT_EQ(smart.merges, (std::vector<Merge>{{"Lopez Deck", "Lopez Kitchen", MergeKind::Job, MergeReason::Model},
                                                {"lopez deck", "Lopez Kitchen", MergeKind::Job, MergeReason::Model}}));
}

TEST(SiteMatching, UnsurePairsBecomeQuestions) {
    const auto m = match(sites({"12 Main St", "14 Main St", "Shop", "Shop Remodel"}));
    EXPECT_TRUE(m.merges.empty());
    EXPECT_EQ(m.questions, (std::vector<model::Question>{same_site("12 Main St", "14 Main St")}));
}

TEST(SiteMatching, OrdinalStreetsAreNotJobNumbers) {
    // Two different streets at one house number: both must stay jobs of their own, or a person
    // booked on both would not show as double-booked.
    ReadingBuilder b;
    b.person("Jon Ferris", "12 2nd St").person("Jon Ferris", "12 3rd St").person("Mia Okafor", "12 2nd Street");
    const auto m = match(b.build());
    EXPECT_NE(m.site("12 2nd St"), m.site("12 3rd St"));
    EXPECT_EQ(m.site("12 2nd St"), m.site("12 2nd Street"));
    EXPECT_TRUE(m.questions.empty());
    EXPECT_EQ(m.merges, (std::vector<Merge>{{"12 2nd St", "12 2nd Street", MergeKind::Job, MergeReason::Address}}));
}

TEST(SiteMatching, SplitOffSpellingStaysApart) {
    const auto r = sites({"Oak St.", "Oak Street", "OAK STREET"});
    model::Answers answers;
    auto first = match(r, answers);
    auto oak = merge_of(first, "Oak St.");
    ASSERT_TRUE(oak);
    EXPECT_EQ(oak->treated, "Oak Street");
    undo(answers, *oak);
    for (int check = 0; check < 3; ++check) {
        auto next = match(r, answers);
        EXPECT_FALSE(merge_of(next, "Oak St."));
        EXPECT_TRUE(merge_of(next, "OAK STREET"));  // the other spellings stay merged
        EXPECT_NE(next.site("Oak St."), next.site("Oak Street"));
        EXPECT_EQ(next.site("OAK STREET"), next.site("Oak Street"));
        EXPECT_EQ(next.site_name("Oak St."), "Oak St.");
        EXPECT_TRUE(next.questions.empty());
    }
}

TEST(SiteMatching, UndoStaysWhenTheGroupWasShownUnderAnotherGroupsName) {
    // "Smith" shares its site key with "Smith." and the group is shown as "Smith 4521".
    const auto r = sites({"Smith", "Smith.", "Smith 4521"});
    model::Answers answers;
    auto first = match(r, answers);
    auto smith = merge_of(first, "Smith");
    ASSERT_TRUE(smith);
    EXPECT_EQ(*smith, (Merge{"Smith", "Smith 4521", MergeKind::Job, MergeReason::JobNumber}));
    undo(answers, *smith);
    for (int check = 0; check < 3; ++check) {
        auto next = match(r, answers);
        EXPECT_FALSE(merge_of(next, "Smith")) << check;
        EXPECT_EQ(merge_of(next, "Smith."), (Merge{"Smith.", "Smith 4521", MergeKind::Job, MergeReason::JobNumber}));
        EXPECT_NE(next.site("Smith"), next.site("Smith 4521"));
        EXPECT_TRUE(next.questions.empty());
    }
}

TEST(SiteMatching, UndoStaysWhenAnAnswerChangedTheShownName) {
    const auto r = sites({"123 Main St", "123 Main Street", "Smith Remodel 123 Main Street"});
    model::Answers answers;
    auto first = match(r, answers);
    ASSERT_EQ(first.questions,
              (std::vector<model::Question>{same_site("123 Main Street", "Smith Remodel 123 Main Street")}));
    answers.push(first.questions[0], model::Answer::yes());
    auto second = match(r, answers);
    auto short_form = merge_of(second, "123 Main St");
    ASSERT_TRUE(short_form);
    EXPECT_EQ(*short_form,
              (Merge{"123 Main St", "Smith Remodel 123 Main Street", MergeKind::Job, MergeReason::Answered}));
    undo(answers, *short_form);
    for (int check = 0; check < 3; ++check) {
        auto next = match(r, answers);
        EXPECT_FALSE(merge_of(next, "123 Main St")) << check;
        EXPECT_EQ(merge_of(next, "123 Main Street"),
                  (Merge{"123 Main Street", "Smith Remodel 123 Main Street", MergeKind::Job, MergeReason::Answered}));
        EXPECT_NE(next.site("123 Main St"), next.site("Smith Remodel 123 Main Street"));
        EXPECT_TRUE(next.questions.empty());
    }
}

TEST(SiteMatching, NoAnswerElsewhereLeavesASpellingInItsGroup) {
    // A No about a text that is not in this schedule changes nothing.
    model::Answers answers;
    answers.push(same_site("Oak St.", "Elm Street"), model::Answer::no());
    auto m = match(sites({"Oak St.", "Oak Street"}), answers);
    EXPECT_TRUE(m.site_texts.empty());
    EXPECT_EQ(m.merges, (std::vector<Merge>{{"Oak St.", "Oak Street", MergeKind::Job, MergeReason::Address}}));
}

TEST(SiteMatching, PunctuationOnlySpellingsShareTheEmptyKey) {
    auto m = match(sites({"--", "!!!"}));
    EXPECT_EQ(m.site("--"), "");
    EXPECT_EQ(m.site("!!!"), "");
    ASSERT_EQ(m.merges.size(), 1u);
    EXPECT_EQ(m.merges[0], (Merge{"--", "!!!", MergeKind::Job, MergeReason::Address}));
}

TEST(SiteMatching, AQualifierAfterTheSiteNameIsTheSameSite) {
    // The office writes what is done there after the site's name: the shorter name is the one site
    // that holds it, when no other site of the schedule could be meant.
    const auto m = match(sites({"Hampden", "Hampden Dental", "Hampden Dental bldg reroof", "Kessler",
                                "Kessler - post & rail", "Lansdowne", "Lansdowne (event / setup)"}));
    EXPECT_TRUE(m.questions.empty());
    EXPECT_EQ(m.site("Hampden"), m.site("Hampden Dental bldg reroof"));
    EXPECT_EQ(m.site("Hampden Dental"), m.site("Hampden Dental bldg reroof"));
    EXPECT_EQ(m.site("Kessler"), m.site("Kessler - post & rail"));  // the join is in the note
    EXPECT_EQ(m.site("Lansdowne"), m.site("Lansdowne (event / setup)"));
    EXPECT_EQ(m.merges.size(), 4u);
    for (const auto& merge : m.merges) EXPECT_EQ(merge.reason, MergeReason::OnlyMatch) << merge.written;

    // Two sites that both begin with the shorter name: which one is meant is a question.
    const auto two = match(sites({"Hampden", "Hampden Dental", "Hampden Library"}));
    EXPECT_EQ(two.questions, (std::vector<model::Question>{same_site("Hampden", "Hampden Dental"),
                                                           same_site("Hampden", "Hampden Library")}));
    // A word the schedule writes before many sites names the work, and the site's name follows it.
    const auto kinds = match(sites({"Cristales Norvia", "Cristales Motorsur", "Cristales Alcala 212", "Norvia"}));
    EXPECT_TRUE(kinds.questions.empty());
    EXPECT_EQ(kinds.site("Norvia"), kinds.site("Cristales Norvia"));
    EXPECT_NE(kinds.site("Cristales Motorsur"), kinds.site("Cristales Norvia"));

    // A name inside another that does not begin it, a name that begins a longer word, and names a
    // longer one joins are not merged without asking.
    for (const auto& pair : std::vector<std::vector<std::string>>{
             {"Hull", "Trottoirs Vieux-Hull"}, {"Oak", "Oakwood Dental"}, {"Site A", "Site A & B"}, {"Yaxley", "Yaxley am, Eye"}}) {
        const auto m2 = match(sites(pair));
        EXPECT_TRUE(m2.merges.empty()) << pair.front();
    }
}

TEST(SiteMatching, AStageOfTheWorkAfterTheSitesFirstWordsIsTheSameSite) {
    // «Mill Rd rough-in insp» beside «Mill Rd plots»: the stage stands where the site's own last
    // words go, so it is that site, and «Mill Rd» alone fits it too, with no question.
    struct Case {
        std::vector<std::string> sites;
        std::string staged;
        std::string site;
    };
    const std::vector<Case> cases = {
        {{"Mill Rd plots", "Mill Rd rough-in insp", "Mill Rd"}, "Mill Rd rough-in insp", "Mill Rd plots"},
        {{"Mill Rd plots", "Mill Rd final", "Kessler"}, "Mill Rd final", "Mill Rd plots"},
        {{"Quarry Hill warehouse", "Quarry Hill backfill"}, "Quarry Hill backfill", "Quarry Hill warehouse"},
    };
    for (const auto& c : cases) {
        const auto m = match(sites(c.sites));
        EXPECT_TRUE(m.questions.empty()) << c.staged;
        EXPECT_EQ(m.site(c.staged), m.site(c.site)) << c.staged;
    }
    // Two sites whose own words differ stay two, and a stage both could be is a question.
    const auto apart = match(sites({"Mill Rd plots", "Mill Rd depot"}));
    EXPECT_NE(apart.site("Mill Rd plots"), apart.site("Mill Rd depot"));
    const auto either = match(sites({"Mill Rd plots", "Mill Rd depot", "Mill Rd final"}));
    EXPECT_FALSE(either.questions.empty());
}

TEST(SiteMatching, SitesThatShareOnlyACommonWordAreApart) {
    struct Case {
        std::vector<std::string> sites;
        std::size_t questions;
    };
    const std::vector<Case> cases = {
        {{"Residential Route A", "Residential Route B"}, 0},                 // the letter tells them apart
        {{"Legacy West Tower A", "Legacy West Tower B"}, 0},
        {{"Nguyen res no cool", "Delgado res no cool"}, 0},                  // the names lead, and differ
        {{"Hoe Rd flats strike", "Mutley Plain shops strike"}, 0},
        {{"Cristales Norvia", "Cristales Motorsur", "Cristales Alcala 212"}, 0},  // a word before many sites
        {{"Sra. Ana Castillo", "Sra. Carmen Lara", "Sra. Dolores Jimenez"}, 0},
        {{"WPT", "WPT \u2192 GTC", "GTC"}, 0},                                 // the way between two sites is neither
        {{"Lopez Kitchen", "Lopez Deck"}, 1},                                // one client, maybe one site
        {{"Oakwood Kitchen", "Oakwod Kitchen"}, 1},                          // one word spelled two ways
        {{"Franklin Mountain HOA clubhouse", "HOA clubhouse - cancelled"}, 1},  // only what became of it
        {{"Pto Deportivo", "Puerto Deportivo marina"}, 1},                 // a word written short
    };
    for (const auto& c : cases) {
        const auto m = match(sites(c.sites));
        EXPECT_EQ(m.questions.size(), c.questions) << c.sites.front();
        EXPECT_TRUE(m.merges.empty()) << c.sites.front();
    }
}

TEST(SiteMatching, AnAddressWrittenWithItsKindOfStreetShortIsTheSameSite) {
    // «C/» (calle) says the kind of street, as «St» does: no word of the name, and no join of two sites.
    const auto m = match(sites({"C/ Recogidas 18", "Recogidas 18", "tejado pizarra C/ Gascona 12", "Gascona 12"}));
    EXPECT_TRUE(m.questions.empty());
    EXPECT_EQ(m.site("Recogidas 18"), m.site("C/ Recogidas 18"));
    EXPECT_EQ(m.site("Gascona 12"), m.site("tejado pizarra C/ Gascona 12"));
    EXPECT_NE(m.site("Gascona 12"), m.site("Recogidas 18"));
    // Another street under the same number, or two sites parted by a slash, stay apart.
    EXPECT_TRUE(match(sites({"C/ Sueca 32", "C/ Cuba 32"})).merges.empty());
    EXPECT_EQ(SiteName::parse("C/ Sueca 32").joined, false);
    EXPECT_EQ(SiteName::parse("Oficinas Gran V\u00eda 12, 3\u00aa").joined, false);
    EXPECT_EQ(SiteName::parse("Oak St, Elm St").joined, true);
    EXPECT_EQ(SiteName::parse("Sueca 32 / Cuba 21").joined, true);
    // So does «kitchen/diner»: the name with a word after it is the same job.
    const auto room = match(sites({"Leckhampton kitchen/diner", "Leckhampton kitchen/diner snag"}));
    EXPECT_TRUE(room.questions.empty());
    EXPECT_EQ(room.site("Leckhampton kitchen/diner"), room.site("Leckhampton kitchen/diner snag"));
}
