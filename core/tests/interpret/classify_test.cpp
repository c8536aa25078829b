#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "interpret/classify.hpp"
#include "crewlark/lexicon.hpp"

using namespace crewlark;
using classify::EntityKind;

namespace {

// The ladders depend on which list a word is in; these tests pin the membership they rely on so
// that a change of the name lists shows up here rather than as a puzzling score.
struct Membership {
    const char* key;
    bool first, surname;
};
constexpr Membership kMembership[] = {
    {"anna", true, false},   {"adrian", true, false}, {"smith", false, true},   {"alvarez", false, true},
    {"lopez", false, true},  {"rivera", false, true}, {"allen", true, true},     {"lee", true, true},
    {"xqzt", false, false},  {"j", false, false},     {"oak", false, false},     {"abc", false, false},
    {"zt", false, false},    {"qx", false, false},    {"kitchen", false, true},  {"remodel", false, false},
};

class ClassifyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& m : kMembership) {
            ASSERT_EQ(lexicon::is_first_name(m.key), m.first) << "first-name list changed for " << m.key;
            ASSERT_EQ(lexicon::is_surname(m.key), m.surname) << "surname list changed for " << m.key;
        }
    }
};

struct Case {
    std::string text;
    float want;
};

}  // namespace

TEST_F(ClassifyTest, SiteScoreLadder) {
    const std::vector<Case> cases = {
        {"", 0.0f},
        {"   ", 0.0f},
        {"PTO", 0.0f},
        {"off", 0.0f},
        {"TBD", 0.0f},
        {"needs 2 guys", 0.0f},
        {"AM", 0.0f},
        {"Shop", 0.95f},
        {"the yard", 0.95f},
        {"Drive to Site", 0.95f},
        {"1420 Oak St", 0.95f},
        {"Job 2231", 0.9f},
        {"#4471", 0.9f},
        {"24-113", 0.9f},
        {"!!!", 0.0f},  // no tokens
        {"Oak Street Remodel", 0.85f},
        {"Unit B4", 0.85f},
        {"Lee's kitchen", 0.85f},  // the job word decides before the possessive
        {"Lee's", 0.7f},
        {"Lee\u2019s", 0.7f},
        {"Xqzts'", 0.7f},
        {"Helper 2", 0.05f},
        {"Framing crew", 0.85f},  // "framing" is a job word
        {"Team A", 0.05f},
        {"Rivera Roofing", 0.3f},
        {"ABC Supply", 0.3f},
        {"Xqzt 7", 0.5f},
        {"Anna", 0.1f},
        {"Anna Lopez", 0.15f},
        {"Smith", 0.45f},
        {"Allen", 0.3f},        // a surname that is also a first name
        {"Allen Xqzt", 0.15f},  // first name and surname, then more
        {"Xqzt", 0.4f},
        {"Xqzt Smith", 0.4f},
    };
    for (const auto& c : cases) EXPECT_EQ(classify::site_score(c.text), c.want) << c.text;
}

TEST_F(ClassifyTest, PersonScoreLadder) {
    const std::vector<Case> cases = {
        {"", 0.0f},
        {std::string(41, 'a'), 0.0f},
        {std::string(40, 'a'), 0.4f},
        {"Sick", 0.0f},
        {"open", 0.0f},
        {"PM", 0.0f},
        {"Shop", 0.0f},
        {"Travel", 0.0f},
        {"Helper 2", 0.8f},
        {"new guy", 0.8f},
        {"Crew 3", 0.6f},
        {"framing crew", 0.6f},
        {"Rivera Roofing", 0.7f},
        {"Anna Xqzt Lopez Lee Smith", 0.05f},  // more than four words
        {"...", 0.05f},                         // no words at all
        {"1420 Oak St", 0.05f},
        {"Anna 2", 0.05f},
        {"Oak Street", 0.1f},
        {"Kitchen remodel", 0.1f},
        {"Anna", 0.85f},
        {"Anna Lopez", 0.95f},
        {"ANNA   LOPEZ", 0.95f},
        {"Allen Kitchen", 0.95f},  // a job word that is also a name does not make a site
        {"J Alvarez", 0.85f},
        {"J. Xqzt", 0.85f},  // a long unknown second word
        {"J Qx", 0.4f},      // a short unknown second word falls through
        {"J Qx Smith", 0.7f},
        {"Xqzt Smith", 0.7f},
        {"Alvarez", 0.45f},
        {"Xqzt", 0.4f},
        {"O'Xqzt-Zt", 0.4f},
        {"O\u2019Xqzt", 0.4f},
        {"Xq+zt", 0.1f},
        // Names no list holds, known by their shape: surname first, or a given name and an initial.
        {"Xqzt, Zorvik", 0.75f},
        {"Zorvik X.", 0.75f},
        {"xqzt, zorvik", 0.1f},     // not written as names are
        {"Xqzt, Zorvik, Qa", 0.1f},  // a list, not a name
        {"Zorvik X", 0.4f},          // a letter without its stop may be a block or a unit
        // A remark in words after a whole name says nothing against the name; a single word before
        // a bracket, or a capital in it (an alias, a site's code), leaves the text as it is.
        {"Xqzt, Zorvik (from Mill Lane)", 0.75f},
        {"Anna Lopez (covering for Sam)", 0.95f},
        {"Kitchen (2nd fix)", 0.05f},
        {"Xqzt, Zorvik (WP)", 0.1f},
    };
    for (const auto& c : cases) EXPECT_EQ(classify::person_score(c.text), c.want) << c.text;
}

TEST_F(ClassifyTest, DecomposedAccentsScoreAsComposed) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Adri\u00e1n", "Adria\u0301n"},
        {"Adri\u00e1n L\u00f3pez", "Adria\u0301n Lo\u0301pez"},
        {"Xqzt\u00e9", "Xqzte\u0301"},  // only letters either way
        {"\u00c1lvarez", "A\u0301lvarez"},
        {"Jos\u00e9's", "Jose\u0301's"},
    };
    for (const auto& [composed, decomposed] : pairs) {
        EXPECT_EQ(classify::person_score(decomposed), classify::person_score(composed)) << composed;
        EXPECT_EQ(classify::site_score(decomposed), classify::site_score(composed)) << composed;
        EXPECT_EQ(classify::entity_kind(decomposed), classify::entity_kind(composed)) << composed;
    }
    EXPECT_EQ(classify::person_score("Adria\u0301n"), 0.85f);
    EXPECT_EQ(classify::person_score("Xqzte\u0301"), 0.4f);
    EXPECT_EQ(classify::person_score("\u0301Xqzt"), 0.1f);  // a mark with no letter before it is no letter
}

TEST_F(ClassifyTest, CompaniesAndKinds) {
    const std::vector<std::pair<std::string, bool>> companies = {
        {"LLC", false},          {"Rivera LLC", true},       {"Anna Supply", false},
        {"Kitchen Service", false}, {"ABC Supply", true},    {"Rivera Roofing", true},
        {"Anna Roofing", true},  // a trade word at the end decides before the first-name check
        {"Supply", false},       {"Xqzt Glazing", true},     {"Xqzt Sprinklers", true},
        {"Smith Glass", true},   {"Smith Xqzt", false},      {"", false},
    };
    for (const auto& [text, want] : companies) EXPECT_EQ(classify::is_company(text), want) << text;

    EXPECT_EQ(classify::entity_kind("Laborer 3"), EntityKind::Placeholder);
    EXPECT_EQ(classify::entity_kind("Rivera Roofing"), EntityKind::Company);
    EXPECT_EQ(classify::entity_kind("Anna Lopez"), EntityKind::Other);
    // Labour from outside the staff, by its own name or a bracket.
    EXPECT_EQ(classify::entity_kind("Agency lab"), EntityKind::Company);
    EXPECT_EQ(classify::entity_kind("LaborMax (agency)"), EntityKind::Company);
    EXPECT_EQ(classify::entity_kind("Pete (sub)"), EntityKind::Company);
    EXPECT_EQ(classify::entity_kind("Subhash Patel"), EntityKind::Other);
    EXPECT_EQ(classify::entity_kind("Pete (super)"), EntityKind::Other);
    EXPECT_EQ(classify::entity_kind("Foreman"), EntityKind::Placeholder);
    EXPECT_EQ(classify::entity_kind("NEW HIRE (starts 1/5)"), EntityKind::Placeholder);
    EXPECT_EQ(classify::entity_kind("Anna Lopez (sup)"), EntityKind::Other);
    EXPECT_EQ(classify::entity_kind(""), EntityKind::Other);

    // A firm named by the work it sells, and hands sent under one name with their count.
    const std::vector<std::pair<std::string, EntityKind>> kinds = {
        {"AB Concrete Pumping", EntityKind::Company},  {"Capital Post Hole Boring", EntityKind::Company},
        {"Apex Plastering x2", EntityKind::Company},   {"LaborMax x2", EntityKind::Company},
        {"LaborMax x 3", EntityKind::Company},         {"Labourer x2", EntityKind::Placeholder},
        {"Boring", EntityKind::Other},                 {"Max 12", EntityKind::Other},
        {"Rex Box 2", EntityKind::Other},              {"Alex", EntityKind::Other},
    };
    for (const auto& [text, want] : kinds) EXPECT_EQ(classify::entity_kind(text), want) << text;
}

// A phone number and a bracketed trade are no part of a name, and do not make it less of one.
TEST(ClassifyNames, PhoneNumbersAndTradesBesideAName) {
    struct Case {
        std::string text;
        std::optional<std::string> name;
    };
    const std::vector<Case> cases = {
        {"Mike B (carp) 555-1234", "Mike B"},
        {"Ana R (plumb) (555) 345-6789", "Ana R"},
        {"Sam Reed 555.456.7890", "Sam Reed"},
        {"Luis Gomez - 512 555 0199", "Luis Gomez"},
        {"Rosa (foreman)", "Rosa"},
        {"Rosa (late)", std::nullopt},        // a note, not a trade
        {"1420 Oak St", std::nullopt},        // a house number is no phone number
        {"Job 4521-2231", std::nullopt},      // nor is a job number run into another
        {"555-1234", std::nullopt},           // nothing left for a name
        {"Tom Lee 0412 345 678", "Tom Lee"},
        {"Tom Lee 5551234567", "Tom Lee"},
        // A trade or role on one side of a spaced dash, the name on the other.
        {"Encargado \u2013 Rub\u00e9n Casta\u00f1o", "Rub\u00e9n Casta\u00f1o"},
        {"Pe\u00f3n \u2013 \u00d3scar Marcos", "\u00d3scar Marcos"},
        {"Mike Brennan - foreman", "Mike Brennan"},
        {"Oak St - kitchen", std::nullopt},            // no trade on either side
        {"Labourer - helper", std::nullopt},           // a trade on both
        {"Foreman - Mike - Oak St", std::nullopt},     // more than one dash may join anything
    };
    for (const auto& c : cases) EXPECT_EQ(classify::name_without_contact(c.text), c.name) << c.text;
    EXPECT_EQ(classify::person_score("Mike B (carp) 555-1234"), classify::person_score("Mike B"));

    // A cell that is a phone number alone, and texts that hold one.
    struct Phone {
        std::string text;
        bool holds, alone;
    };
    const std::vector<Phone> phones = {
        {"250-555-0164", true, true},        {" (02) 9876 5432 ", true, true},
        {"Ray cell 704-555-0177", true, false}, {"1420 Oak St", false, false},
        {"Job 4521-2231", false, false},     {"2231", false, false},
        {"7:00-15:30", false, false},        {"", false, false},
    };
    for (const auto& p : phones) {
        EXPECT_EQ(classify::holds_phone_number(p.text), p.holds) << p.text;
        EXPECT_EQ(classify::is_phone_number(p.text), p.alone) << p.text;
    }
}

TEST(ClassifyPatterns, JobAndHouseNumbers) {
    for (auto k : {"job 2231", "#4471", "j-12", "wo #118", "po 99", "no. 12", "24-113", "lot 4 job 33"})
        EXPECT_TRUE(classify::JOB_NUMBER.search(k)) << k;
    for (auto k : {"job 7", "24-113x", "ajob 22", "#a1", "2231"}) EXPECT_FALSE(classify::JOB_NUMBER.search(k)) << k;
    for (auto k : {"1420 oak st", "12b main", "7 a"}) EXPECT_TRUE(classify::HOUSE_NUMBER.search(k)) << k;
    for (auto k : {"1234567 oak", "oak 12", "12 7th", "12"}) EXPECT_FALSE(classify::HOUSE_NUMBER.search(k)) << k;
}

TEST(ClassifyPatterns, NumbersInOtherScriptsCountInTheScores) {
    // The patterns take any script's digits: a house or job number written so still scores as one.
    EXPECT_EQ(classify::site_score("\u0661\u0662 Main"), classify::site_score("12 Main"));
    EXPECT_EQ(classify::site_score("\u0661\u0662 Main"), 0.95f);
    EXPECT_EQ(classify::person_score("Job \u0664\u0665"), 0.05f);
    EXPECT_EQ(classify::person_score("Job \u0664\u0665"), classify::person_score("Job 45"));
}
