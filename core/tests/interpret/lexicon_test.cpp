/*
 * Checks the lexicon's word tests, tables and name lists against fixed texts and the answers
 * wanted for them. Most tests loop over a table of rows and stream the text into the message, so a
 * failing row names itself. The functions mostly get keys, that is text already in lower case and
 * without accents; where a row holds raw text, the test calls text::key first. Further tests look
 * at the data behind the answers: table sizes, row order, the way list text becomes a set, and
 * whether the raw name lists agree with the sets reached through get().
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "interpret/lexicon/internal.hpp"
#include "crewlark/text.hpp"

using namespace crewlark;
using lexicon::HeaderRole;
using model::Part;
using model::Status;

// What is left after the marks are stripped must be a whole entry. «vac.» loses its dot and is
// Vacation, but «vacations» matches nothing, and «...» strips down to nothing and has no status.
TEST(LexiconStatusWord, WholeWordsAfterStrippingBangStarDot) {
    struct Case {
        std::string key;
        std::optional<Status> want;
    };
    // A word can count alone and not inside a phrase: «baja» and «de baja» are Sick, while «planta
    // baja» is a floor and gives nullopt. A new entry must not make the nullopt rows match.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"off", Status::Off},
        {"-", Status::Off},
        {"\u2014", Status::Off},
        {"\u2013", Status::Off},
        {"off!", Status::Off},
        {"*pto*", Status::Pto},
        {"p.t.o.", Status::Pto},
        {"...", std::nullopt},
        {"vacation", Status::Vacation},
        {"vacations", std::nullopt},
        {"vac.", Status::Vacation},
        {"personal", Status::Pto},
        {"sick day", Status::Sick},
        {"dia festivo", Status::Holiday},
        {"jury duty", Status::Out},
        {"baja", Status::Sick},
        {"de baja", Status::Sick},
        {"asuntos propios", Status::Pto},
        {"planta baja", std::nullopt},
        {"time off", Status::Off},
        {"time-off", Status::Off},
        {"paid time off", Status::Pto},
        {"rostered day off", Status::Off},
        {"leave of absence", Status::Out},
        {"sickness", Status::Sick},
        {"descansa", Status::Off},
        {"school day", Status::Out},
        {"school", std::nullopt},  // a site: «Hinds School»
        {" off", std::nullopt},  // not a key: white space is not stripped here
        {"Off", std::nullopt},   // not a key: the test never lower-cases
        {"off?", std::nullopt},
    };
    // An optional equals nullopt only when it is empty, so a row that wants none fails on whatever
    // status comes back.
    for (const auto& c : cases) EXPECT_EQ(lexicon::status_word(c.key), c.want) << c.key;
}

// Each key goes through the status, part and month tests in turn. An empty column is therefore a
// check too: «matin» must be Part::Am and also neither a status nor a month.
TEST(LexiconWords, FrenchCatalanAndSpanishClasses) {
    // Each class holds the words of every language the offices write in, not one file's words.
    struct Case {
        std::string key;
        std::optional<Status> status;
        std::optional<Part> part;
        // Month number from 1 for January; the loop turns the std::chrono::month it gets into this
        // form before comparing.
        std::optional<unsigned> month;
    };
    const std::vector<Case> cases = {
        {"conge", Status::Off, {}, {}},
        {"conges payes", Status::Vacation, {}, {}},
        {"vacances", Status::Vacation, {}, {}},
        {"malade", Status::Sick, {}, {}},
        {"arret maladie", Status::Sick, {}, {}},
        {"ferie", Status::Holiday, {}, {}},
        {"formation", Status::Out, {}, {}},
        {"lliure", Status::Off, {}, {}},
        {"festiu", Status::Holiday, {}, {}},
        {"de baixa", Status::Sick, {}, {}},
        {"assumptes propis", Status::Pto, {}, {}},
        {"asuntos propios", Status::Pto, {}, {}},
        {"baja medica", Status::Sick, {}, {}},
        {"matin", {}, Part::Am, {}},
        {"apres-midi", {}, Part::Pm, {}},
        {"tarda", {}, Part::Pm, {}},
        {"mitja jornada", {}, Part::HalfDay, {}},
        {"janvier", {}, {}, 1u},
        {"fevr.", {}, {}, 2u},
        {"aout", {}, {}, 8u},
        {"decembre", {}, {}, 12u},
        {"gener", {}, {}, 1u},
        {"juny", {}, {}, 6u},
        {"setembre", {}, {}, 9u},
        {"marc", {}, {}, {}},  // a name; a month only beside a day
        {"des", {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lexicon::status_word(c.key), c.status) << c.key;
        EXPECT_EQ(lexicon::part_word(c.key), c.part) << c.key;
        // The month is dereferenced only when there is one, and the cast is needed because
        // std::chrono::month converts to unsigned only explicitly. Both arms must be optionals for
        // the conditional to have one type.
        const auto month = lexicon::is_month_word(c.key);
        EXPECT_EQ(month ? std::optional<unsigned>(static_cast<unsigned>(*month)) : std::nullopt, c.month) << c.key;
    }
    // «marc» gave no month in the table above but is March here, where the caller vouches for a
    // day next to it. «juny» is a month both ways, so this function covers the unambiguous words
    // as well.
    EXPECT_EQ(lexicon::month_beside_day("marc"), std::chrono::March);
    EXPECT_EQ(lexicon::month_beside_day("juny"), std::chrono::June);
}

// The result tells two things: whether the text names the whole crew, and in except who is left
// out. An engaged result with an empty except means everybody, which differs from no result at
// all.
TEST(LexiconEveryone, TheWholeCrewInEachLanguageWithThoseLeftOut) {
    using lexicon::names_everyone;
    for (std::string_view k : {"all", "all hands", "everyone", "todos", "resto del personal", "tout le monde",
                               "toute l'equipe", "tothom", "todos / all", "all:", "(all)", "the rest"})
        EXPECT_TRUE(names_everyone(k)) << k;
    for (std::string_view k : {"allan", "all day", "tom", "todos los lunes", "everyone ok?", "", "all except"})
        EXPECT_FALSE(names_everyone(k)) << k;
    EXPECT_EQ(names_everyone("everyone except pierre")->except, (std::vector<std::string>{"pierre"}));
    // The names left out are split at the joining word or mark and keep their written order, since
    // vectors compare element by element. Here «y» separates luis from ana; the next row splits at
    // a comma and at «&».
    EXPECT_EQ(names_everyone("todos menos luis y ana")->except, (std::vector<std::string>{"luis", "ana"}));
    EXPECT_EQ(names_everyone("all but tom, raj & dana")->except, (std::vector<std::string>{"tom", "raj", "dana"}));
    EXPECT_TRUE(names_everyone("all")->except.empty());
}

// A placeholder stands where a worker's name would, so a title taken for a name, or a name taken
// for a title, would both be wrong. Numbers may belong to the title, as in «2nd year apprentice»
// and «oficial 1a», or follow it, as in «scaffolder 2».
TEST(LexiconPlaceholder, TradeAndRoleTitlesInEachLanguage) {
    for (std::string_view k : {"labourer", "labourers", "shop hand", "superintendent", "concrete finisher",
                               "ironworker", "2nd year apprentice", "electricista", "oficial 1a", "peones",
                               "manoeuvre", "charpentiers", "scaffolder 2"})
        EXPECT_TRUE(lexicon::is_placeholder(k)) << k;
    // «hand rail» and «labour day» hold words that also occur in titles, yet the text as a whole
    // is no title.
    for (std::string_view k : {"tom", "smith house", "hand rail", "labour day", ""})
        EXPECT_FALSE(lexicon::is_placeholder(k)) << k;
}

TEST(LexiconPlaceholder, NumberAfterTheWordTakesSpacesAndOneMark) {
    // Spaces of any script and digits of any script count, as in text a sheet writes.
    for (std::string_view k : {"helper", "helper2", "helper 2", "helper #2", "helper# 2", "helper  #  12", "temp worker 3",
                               "lead carpenter", "new guy\t4", "helper \u0663", "helper\u00a02", "peon #\u0661\u0662"})
        EXPECT_TRUE(lexicon::is_placeholder(k)) << k;
    // Each row breaks one part of the pattern: two marks, a mark without a number, a letter after
    // the number, a second number, or no title word. Loose spacing is allowed before the number
    // but not inside the title, so «temp  worker» with two spaces fails, as does a trailing space.
    // The sign for one half is not a digit.
    for (std::string_view k : {"helper ##2", "helper#", "helper 2b", "helper 2 3", "#2", "2", "helper ", "temp  worker",
                               "helper \u00bd", "new guy \u00e9"})
        EXPECT_FALSE(lexicon::is_placeholder(k)) << k;
}

// Dots count here, unlike in status_word: «a.m.» is accepted with its dots, but «am.» is not cut
// down to «am».
TEST(LexiconPartWord, StripsNothing) {
    EXPECT_EQ(lexicon::part_word("\u00bd day"), Part::HalfDay);
    EXPECT_EQ(lexicon::part_word("half-day"), Part::HalfDay);
    EXPECT_EQ(lexicon::part_word("a.m."), Part::Am);
    EXPECT_EQ(lexicon::part_word("por la tarde"), Part::Pm);
    EXPECT_EQ(lexicon::part_word("am."), std::nullopt);
    EXPECT_EQ(lexicon::part_word(""), std::nullopt);
}

// Dots go from the end only, and more than one may go: «dic..» becomes «dic» and is December,
// while «.jan» keeps its leading dot and fails. Text made of dots alone leaves nothing to match.
TEST(LexiconMonthWord, StripsTrailingDots) {
    EXPECT_EQ(lexicon::is_month_word("sept."), std::chrono::September);
    EXPECT_EQ(lexicon::is_month_word("ene"), std::chrono::January);
    EXPECT_EQ(lexicon::is_month_word("dic.."), std::chrono::December);
    EXPECT_EQ(lexicon::is_month_word("setiembre"), std::chrono::September);
    EXPECT_EQ(lexicon::is_month_word("..."), std::nullopt);
    EXPECT_EQ(lexicon::is_month_word(""), std::nullopt);
    EXPECT_EQ(lexicon::is_month_word(".jan"), std::nullopt);
    EXPECT_EQ(lexicon::is_month_word("mayo"), std::chrono::May);
}

// End marks come off before the words are compared, so «job #:» and «job #» are the same header. A
// mark can still decide the answer: «no.» is a JobNumber while «no» has no role, and «crew #» is
// Crew while «crew 2» is Person.
TEST(LexiconHeaderRole, TwoTrimsThenWholeWords) {
    struct Case {
        std::string key;
        std::optional<HeaderRole> want;
    };
    // The role depends on where a word stands: «personal» is Person as a header but Pto as a
    // status word. With two words, «name» gives way to its neighbour, so «customer name» is Job
    // and «tech name» is Person, and «hora» gives way in «hora entrada», which is Start. «start
    // date» has two roles of equal weight and so gets none.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"start time:", HeaderRole::Start},
        {"notes.", HeaderRole::Note},
        {"job #", HeaderRole::JobNumber},
        {"job #:", HeaderRole::JobNumber},
        {"job#:", HeaderRole::JobNumber},
        {"#", HeaderRole::JobNumber},
        {"#:", HeaderRole::JobNumber},
        {"no.", HeaderRole::JobNumber},
        {"no", std::nullopt},
        {"po #", HeaderRole::JobNumber},
        {"work order", HeaderRole::JobNumber},
        {"hrs.", HeaderRole::Hours},
        {"direccion", HeaderRole::Job},
        {"direcci\u00f3n", std::nullopt},  // not a key
        {"crew 2", HeaderRole::Person},
        {"crew", HeaderRole::Crew},
        {"crew #", HeaderRole::Crew},
        {"personal", HeaderRole::Person},
        {"off?", HeaderRole::Status},
        {"hours (time)", HeaderRole::TimeRange},
        {"start - end", HeaderRole::TimeRange},
        {"day of week", HeaderRole::Weekday},
        {"date:", HeaderRole::Date},
        {"to", HeaderRole::End},
        {"jobs list", std::nullopt},
        {"::", std::nullopt},
        // Two header words: the role they agree on, a qualifier giving way to the other.
        {"obra / cliente", HeaderRole::Job},
        {"customer / cliente", HeaderRole::Job},
        {"customer name", HeaderRole::Job},
        {"tech name", HeaderRole::Person},
        {"hora entrada", HeaderRole::Start},
        {"fecha / date", HeaderRole::Date},
        {"subject", HeaderRole::Job},
        {"start date", std::nullopt},   // two roles
        {"job type", std::nullopt},     // a word that is no header word
        {"time notes", std::nullopt},   // a time qualifies only a start or an end
    };
    for (const auto& c : cases) EXPECT_EQ(lexicon::header_role(c.key), c.want) << c.key;
    // The place test is narrower than the Job role: «customer / cliente» has that role, yet
    // «customer» names no place. It takes a trailing colon, as header_role does.
    EXPECT_TRUE(lexicon::is_place_header("site address:"));
    EXPECT_TRUE(lexicon::is_place_header("location"));
    EXPECT_FALSE(lexicon::is_place_header("customer"));
}

// One table serves many yes-or-no tests, so a row carries the function to call as well as the key.
// Rows that want false guard the edges, where a longer word or an added one must not match.
TEST(LexiconWordTests, WholeWordsAndPrefixes) {
    struct Case {
        // A plain function pointer, so a test listed here must take a string_view and return bool;
        // one that returns an optional does not fit.
        bool (*test)(std::string_view);
        const char* name;
        std::string key;
        bool want;
    };
// Expands to two initialisers, the function's address and its name as text, which fill the test
// and name fields. The name in a failure message thus cannot drift from the function called.
#define T(f) &lexicon::f, #f
    // Close words part here. «drive to site» is travel but «drive» alone is not, and «supply»
    // marks a company while «glazing» marks a trade. For job numbers, a bare 0700 is refused as a
    // clock time, while the mark in «#0231» settles that it is a number; «#12» stays too short
    // even with the mark.
    const std::vector<Case> cases = {
        {T(is_total_label), "total", true},
        {T(is_total_label), "total: 12", true},
        {T(is_total_label), "# of men", true},
        {T(is_total_label), "grand total", true},
        {T(is_total_label), "totally", false},
        {T(is_total_label), "", false},
        {T(is_travel), "viajes", true},
        {T(is_travel), "viaje a obra", true},
        {T(is_travel), "drive to site", true},
        {T(is_travel), "en route", true},
        {T(is_travel), "drive", false},
        {T(is_travel), "", false},
        {T(is_internal_location), "the shop", true},
        {T(is_internal_location), "the office", true},
        {T(is_internal_location), "the the yard", true},
        {T(is_internal_location), "yard/shop", true},
        // the company's own warehouse, in each language the lexicon reads
        {T(is_internal_location), "almacen", true},
        {T(is_internal_location), "depot", true},
        {T(is_internal_location), "almacen norte", false},
        {T(is_internal_location), "shop 2", false},
        {T(is_internal_location), "the", false},
        {T(is_internal_location), "", false},
        {T(is_roster_title), "employees:", true},
        {T(is_roster_title), "lista de empleados::", true},
        {T(is_roster_title), "crews", false},
        {T(is_roster_title), "", false},
        {T(is_crew_roster_title), "crews:", true},
        {T(is_crew_roster_title), "who is on each crew", true},
        {T(is_crew_roster_title), "crew", false},
        {T(is_inactive_marker), "on hold", true},
        {T(is_inactive_marker), "\u2014", true},
        {T(is_inactive_marker), "no", true},
        {T(is_inactive_marker), "off", false},
        {T(is_inactive_marker), "", false},
        {T(is_trade_word), "glazing", true},
        {T(is_trade_word), "supply", false},
        {T(is_company_token), "supply", true},
        {T(is_company_token), "glazing", false},
        {T(is_company_token), "sprinklers", false},
        {T(is_company_token), "and sons", true},
        {T(is_legal_suffix), "llc", true},
        {T(is_legal_suffix), "corporation", true},
        {T(is_legal_suffix), "company", false},
        {T(is_legal_suffix), "", false},
        {T(is_job_number), "4522", true},
        {T(is_job_number), "#4522", true},
        {T(is_job_number), "# 4522", true},
        {T(is_job_number), "job #4522", true},
        {T(is_job_number), "job 4522", true},
        {T(is_job_number), "no. 104", true},
        {T(is_job_number), "0700", false},  // a clock time
        {T(is_job_number), "#0231", true},
        {T(is_job_number), "40", false},  // hours, a day of the month
        {T(is_job_number), "#12", false},
        {T(is_job_number), "10.5", false},
        {T(is_job_number), "-4522", false},
        {T(is_job_number), "4522a", false},
        {T(is_job_number), "jones 4522", false},
        {T(is_job_number), "job", false},
        {T(is_job_number), "", false},
    };
#undef T
    // The message reads like the call, for instance is_travel(drive), which is needed because the
    // same key can stand in rows of different tests.
    for (const auto& c : cases) EXPECT_EQ(c.test(c.key), c.want) << c.name << "(" << c.key << ")";
}

// These tests read short phrases rather than single words, so the rows come in near pairs where
// one word turns the answer. When a pattern is widened, the false rows show what it must still
// leave alone.
TEST(LexiconPatterns, PlaceholderUnstaffedAndCrew) {
    struct Case {
        bool (*test)(std::string_view);
        const char* name;
        std::string key;
        bool want;
    };
// Defined anew because the test above undefines its own copy.
#define T(f) &lexicon::f, #f
    // A want counts as unstaffed when it is for people: «need 3 framers» is true, «need 2 coats of
    // paint» is not. A bracket after the marker is allowed, as in «tbc (sparky)», but a marker in
    // brackets after a site is not. Three question marks alone are a marker and four are not. «se»
    // marks an outside worker only by itself, since «se va a las 3» is an ordinary sentence, while
    // «sub» may be followed by a dash and a note.
    const std::vector<Case> cases = {
        {T(is_placeholder), "helper #2", true},
        {T(is_placeholder), "helper2", true},
        {T(is_placeholder), "laborer 3", true},
        {T(is_placeholder), "new guy", true},
        {T(is_placeholder), "lead carpenter", true},
        {T(is_placeholder), "helper bob", false},
        {T(is_placeholder), "helper #", false},
        {T(is_placeholder), "Helper 2", false},
        {T(is_placeholder), "", false},
        {T(is_unstaffed_marker), "no crew", true},
        {T(is_unstaffed_marker), "falta gente", true},
        {T(is_unstaffed_marker), "faltan 2 albaniles", true},
        {T(is_unstaffed_marker), "sin gente", true},
        {T(is_unstaffed_marker), "tbd / por confirmar", true},
        {T(is_unstaffed_marker), "to be confirmed", true},
        {T(is_unstaffed_marker), "no operator", true},
        {T(is_unstaffed_marker), "no driver", true},
        {T(is_unstaffed_marker), "no operator hours", false},
        {T(is_unstaffed_marker), "no access", false},
        {T(is_unstaffed_marker), "no crew parking", false},
        {T(is_unstaffed_marker), "faltas", false},
        {T(is_unstaffed_marker), "needs 2 guys", true},
        {T(is_unstaffed_marker), "need a guy", true},
        {T(is_unstaffed_marker), "need 3 more", true},
        {T(is_unstaffed_marker), "needs bodies", true},
        {T(is_unstaffed_marker), "unallocated", true},
        {T(is_unstaffed_marker), "open shift / turno abierto", true},
        {T(is_unstaffed_marker), "t.b.d.", true},
        {T(is_unstaffed_marker), "tbc", true},
        {T(is_unstaffed_marker), "sin asignar", true},
        {T(is_unstaffed_marker), "uncovered", true},
        {T(is_unstaffed_marker), "open shift", true},
        {T(is_unstaffed_marker), "covered", false},
        {T(is_unstaffed_marker), "needs tech", true},
        {T(is_unstaffed_marker), "need 2 workers", true},
        {T(is_unstaffed_marker), "???", true},
        {T(is_unstaffed_marker), "\u00bf?", true},  // as Spanish writes the question
        {T(is_unstaffed_marker), "por asignar", true},
        {T(is_unstaffed_marker), "pendiente cubrir", true},
        {T(is_unstaffed_marker), "pendiente de asignar", true},
        {T(is_unstaffed_marker), "vacante", true},
        {T(is_unstaffed_marker), "pendent", true},
        {T(is_unstaffed_marker), "a combler / to fill", true},  // the marker in two languages
        {T(is_unstaffed_marker), "a combler / jean", false},
        {T(is_unstaffed_marker), "needs", false},
        {T(is_unstaffed_marker), "needs paint", false},
        {T(is_unstaffed_marker), "need 3 framers", true},
        {T(is_unstaffed_marker), "need 2 (temp labor)", true},
        {T(is_unstaffed_marker), "tbc (sparky)", true},
        {T(is_unstaffed_marker), "oak st (tbc)", false},
        {T(marks_outside_worker), "sub", true},
        {T(marks_outside_worker), "agency", true},
        {T(marks_outside_worker), "subcontratista", true},
        {T(marks_outside_worker), "sub - papering", true},
        {T(marks_outside_worker), "subway", false},
        {T(marks_outside_worker), "super", false},
        {T(marks_outside_worker), "se", true},
        {T(marks_outside_worker), "self-employed - invoice per room", true},
        {T(marks_outside_worker), "autonomo", true},
        {T(marks_outside_worker), "se va a las 3", false},
        {T(marks_outside_worker), "sean", false},
        {T(is_unstaffed_marker), "needs 2 more labourers", true},
        {T(is_unstaffed_marker), "need 2 coats of paint", false},
        {T(is_unstaffed_marker), "????", false},
        {T(is_unstaffed_marker), "?? need 2", true},  // the question marks stress the want
        {T(is_unstaffed_marker), "??? tbd", true},
        {T(is_unstaffed_marker), "?? oak st", false},
        {T(says_hands_wanted), "need 1 to meet inspector", true},
        {T(says_hands_wanted), "need 2 more guys for the pour", true},
        {T(says_hands_wanted), "need 2", true},
        {T(says_hands_wanted), "need to order gravel", false},
        {T(says_hands_wanted), "need 2 coats of paint", false},
        {T(says_hands_wanted), "need extra hand for gym", false},  // no count: a wish, not a gap
        {T(is_unstaffed_marker), "", false},
        {T(crew_name), "crew #3", true},
        {T(crew_name), "crews", true},
        {T(crew_name), "team a", true},
        {T(crew_name), "framing crew", true},
        {T(crew_name), "cuadrilla 2", true},
        {T(crew_name), "crew", false},
        {T(crew_name), "crew 123456789", false},
        {T(crew_name), "", false},
    };
#undef T
    for (const auto& c : cases) EXPECT_EQ(c.test(c.key), c.want) << c.name << "(" << c.key << ")";
}

// Guards the tables as a whole: how many entries they hold, that lookups want lower-case keys, and
// that the nickname rows are unique and in a fixed order.
TEST(LexiconTables, SizesOrderAndNicknames) {
    // The sizes are exact, so adding or removing an entry means changing the number here as well.
    EXPECT_EQ(lexicon::STREET_SUFFIXES.get().size(), 37u);
    EXPECT_EQ(lexicon::JOB_WORDS.get().size(), 147u);
    EXPECT_EQ(lexicon::UNSTAFFED_WORDS.get().size(), 79u);
    EXPECT_TRUE(lexicon::STREET_SUFFIXES.contains("calle"));
    EXPECT_TRUE(lexicon::JOB_WORDS.contains("remodel"));
    EXPECT_FALSE(lexicon::JOB_WORDS.contains("Remodel"));

    const auto& nicks = lexicon::NICKNAMES.get();
    EXPECT_EQ(nicks.size(), 98u);
    std::set<std::string_view> seen;
    // insert gives false in second when the nickname is already in the set, so two rows for one
    // nickname fail. Lookup by nickname returns a single list, which leaves no place for a second
    // row.
    for (const auto& row : lexicon::nickname_table()) EXPECT_TRUE(seen.insert(row.nickname).second) << row.nickname;
    EXPECT_EQ(lexicon::nickname_table().front().nickname, "mike");
    EXPECT_EQ(lexicon::nickname_table().back().nickname, "rafa");
    // ASSERT ends the test when the entry is missing, because the next check dereferences the
    // pointer.
    ASSERT_NE(lexicon::NICKNAMES.find("chris"), nullptr);
    // The vectors compare in order, so moving «christian» ahead of «christopher» in the table
    // would fail even with the same five names.
    EXPECT_EQ(*lexicon::NICKNAMES.find("chris"),
              (std::vector<std::string>{"christopher", "christian", "cristian", "christina", "christine"}));
    // A full name may be two words; the check of nicknames against the first names further down
    // skips such names.
    EXPECT_EQ(*lexicon::NICKNAMES.find("chema"), std::vector<std::string>{"jose maria"});
    EXPECT_EQ(*lexicon::NICKNAMES.find("bert"), (std::vector<std::string>{"robert", "albert"}));
    EXPECT_EQ(lexicon::NICKNAMES.find("michael"), nullptr);  // one way only
    EXPECT_EQ(lexicon::NICKNAMES.find("Mike"), nullptr);
}

// data_set turns list text into keys, and word_set takes words just as given; this test holds the
// two apart.
TEST(LexiconDataSet, KeysLinesSkipsCommentsAndBlanks) {
    // Seven lines give three keys: the two comments, the empty line and the line with only a tab
    // are dropped. Carriage returns and outer spaces go, both ways of writing an accent fold to
    // the plain letter, and «zora» counts although no line feed follows it.
    const auto set = lexicon::data_set("# comment\r\n  Adri\u00e1n \r\n\n\t\nRen\u0065\u0301\n # indented comment\nzora");
    EXPECT_EQ(set, (lexicon::WordSet{"adrian", "rene", "zora"}));
    // Lines of plain lower-case letters stand as they are; any other line is keyed.
    EXPECT_EQ(lexicon::data_set("mary\nMary  Ann\nmary-ann\nzo\u00eb\r\nzoe\n"),
              (lexicon::WordSet{"mary", "mary ann", "mary-ann", "zoe"}));
    EXPECT_TRUE(lexicon::data_set("").empty());
    // word_set does no keying: the space in « a» and the capital in «B» stay. The repeated «B» is
    // stored once, so three words make a set of two.
    const std::string_view words[] = {" a", "B", "B"};
    EXPECT_EQ(lexicon::word_set(words), (lexicon::WordSet{" a", "B"}));
}

// Lookups do not fold their argument; the caller must pass a key. Raw «Adrian» fails on its
// capital alone, while the same name passed through text::key is found.
TEST(LexiconNames, MembershipTakesKeys) {
    EXPECT_TRUE(lexicon::is_first_name("adrian"));  // stored accented, kept folded
    EXPECT_FALSE(lexicon::is_first_name("adri\u00e1n"));
    EXPECT_FALSE(lexicon::is_first_name("Adrian"));
    EXPECT_TRUE(lexicon::is_first_name(text::key("Adria\u0301n")));  // decomposed input keys the same
    EXPECT_FALSE(lexicon::is_first_name(""));
    EXPECT_TRUE(lexicon::is_surname("smith"));
    EXPECT_FALSE(lexicon::is_surname(""));
    // The lists overlap: a word can be both.
    EXPECT_TRUE(lexicon::is_first_name("allen"));
    EXPECT_TRUE(lexicon::is_surname("allen"));
    // The common surnames are the head of the surname list, which stands most common first.
    for (const char* k : {"smith", "williams", "lee", "allen", "ramos"})
        EXPECT_TRUE(lexicon::is_common_surname(k)) << k;
    // Several of these are given names, for which a yes would be misleading; the empty key must be
    // refused as well.
    for (const char* k : {"tom", "luis", "jose", "carlos", "", "ana"}) EXPECT_FALSE(lexicon::is_common_surname(k)) << k;
}

// Four threads ask for the same set at once and must be handed one shared object, not a copy each.
TEST(LexiconNames, SharedAcrossThreads) {
    // Sized before the threads start and not resized afterwards, so each thread can write its own
    // element without a lock.
    std::vector<const lexicon::WordSet*> seen(4);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the threads run; the vector
    // is captured by reference so that the results reach this function.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &lexicon::SURNAMES.get(); });
    // The join must come before the pointers are read, as it makes the threads' writes visible
    // here. A std::thread destroyed while still joinable would also end the program.
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, &lexicon::SURNAMES.get());
}

namespace {
// Splits a list at its line feeds for the tests below. The lines are views into the given text,
// which must outlive them. A final line feed adds no empty line: «a\nb\n» gives two lines, but an
// empty line in the middle is kept.
std::vector<std::string_view> list_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        if (end == std::string_view::npos) {
            // Records the failure without leaving the function, so the rest of the text is still
            // returned as the last line.
            ADD_FAILURE() << "last line has no line feed";
            end = text.size();
        }
        lines.push_back(text.substr(0, end));
        // Without a final line feed, end + 1 lies one past the size, and removing that many
        // characters is undefined. For «ab», end is 2 and the minimum of 3 and 2 empties the text,
        // which ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}
}  // namespace

TEST(LexiconNameLists, FirstNamesAreSortedKeysAfterTwoComments) {
    const auto lines = list_lines(lexicon::first_name_list());
    // ASSERT rather than EXPECT, since the lines below index the list without checking its length.
    ASSERT_GT(lines.size(), 2000u);
    EXPECT_TRUE(lines[0].starts_with("#"));
    EXPECT_TRUE(lines[1].starts_with("#"));
    // The empty string sorts before any other, so the first name passes the order check.
    std::string previous;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string k = text::key(lines[i]);
        EXPECT_FALSE(lines[i].starts_with("#")) << lines[i];
        EXPECT_EQ(text::clean(lines[i]), lines[i]) << lines[i];
        // Folding accents must already give the key, so a name may be stored with accents but not
        // with capitals.
        EXPECT_EQ(text::fold_accents(lines[i]), k) << "not lower case: " << lines[i];
        // Strictly less catches both faults at once. Keys are compared, not the written lines, so
        // a name listed with and without its accent counts as repeated.
        EXPECT_LT(previous, k) << "out of order or repeated: " << lines[i];
        EXPECT_GT(k.size(), 1u) << "a single letter would hide initials: " << lines[i];
        previous = k;
    }
    // The two comment lines are taken off. Since the keys differ, a smaller set would mean that a
    // name was lost on loading.
    EXPECT_EQ(lexicon::FIRST_NAMES.get().size(), lines.size() - 2);
}

// This list has one comment line, so names begin at index 1. It is ordered by how common a name
// is, so neighbours cannot be compared to find repeats as they are for first names.
TEST(LexiconNameLists, SurnamesArePlainAsciiMostCommonFirst) {
    const auto lines = list_lines(lexicon::surname_list());
    ASSERT_GT(lines.size(), 4000u);
    EXPECT_TRUE(lines[0].starts_with("#"));
    EXPECT_EQ(lines[1], "smith");
    EXPECT_EQ(lines[2], "johnson");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // An empty line would pass the letter check below without a single comparison, so it is
        // refused first.
        ASSERT_FALSE(lines[i].empty());
        // Bare letters only: a space, hyphen, accent or carriage return in a surname fails here.
        for (char c : lines[i]) EXPECT_TRUE(c >= 'a' && c <= 'z') << lines[i];
    }
    // This is where repeats show: a surname listed twice is stored once, leaving the set one short
    // of the line count.
    EXPECT_EQ(lexicon::SURNAMES.get().size(), lines.size() - 1);
}

TEST(LexiconNameLists, NamesTheScoresLeanOn) {
    // First names only.
    for (auto k : {"anna", "adrian", "cesar", "maria", "kwame", "chinedu", "aminata", "thanh",
                   "minh", "jayden", "mike", "pepe", "chuy"}) {
        EXPECT_TRUE(lexicon::is_first_name(k)) << k;
        // The absence matters as much as the presence: adding one of these to the surnames would
        // make the name ambiguous.
        EXPECT_FALSE(lexicon::is_surname(k)) << k;
    }
    // Surnames only.
    for (auto k : {"smith", "garcia", "alvarez", "lopez", "rivera", "nguyen"}) {
        EXPECT_TRUE(lexicon::is_surname(k)) << k;
        EXPECT_FALSE(lexicon::is_first_name(k)) << k;
    }
    // Both.
    for (auto k : {"allen", "anderson", "albert"}) {
        EXPECT_TRUE(lexicon::is_surname(k)) << k;
        EXPECT_TRUE(lexicon::is_first_name(k)) << k;
    }
    // Every nickname and every one-word full name of the nickname table is a first name.
    for (const auto& row : lexicon::nickname_table()) {
        // Ties two separate sources together: a nickname added to the table must also be in the
        // first-name list, or this fails.
        EXPECT_TRUE(lexicon::is_first_name(row.nickname)) << row.nickname;
        for (auto full : row.full_names)
            if (full.find(' ') == std::string_view::npos) {
                // Full names with a space, such as «jose maria», are passed over.
                EXPECT_TRUE(lexicon::is_first_name(full)) << full;
            }
    }
    // Words that belong to neither list: a lone initial, a nonsense word, and a tree that turns up
    // in street names.
    for (auto k : {"j", "xqzt", "oak"}) {
        EXPECT_FALSE(lexicon::is_first_name(k)) << k;
        EXPECT_FALSE(lexicon::is_surname(k)) << k;
    }
}

// A companion is the name after «with» in each language, also after a verb of riding along and before
// a whole-day note; anything more than a name, or a verb with no «with», is no companion.
TEST(LexiconCompanion, NameAfterWithOrARideAlong) {
    const struct {
        std::string_view key;
        std::optional<std::string_view> name;
    } cases[] = {
            {"w/ greg", "greg"},
            {"con paco", "paco"},
            {"avec luc", "luc"},
            {"ride w/ mike - all day", "mike"},
            {"ride along with dave r", "dave r"},
            {"riding w/ mike (all day)", "mike"},
            {"va con paco todo el dia", "paco"},
            {"acompana a paco", "paco"},
            {"accompagne luc toute la journee", "luc"},
            {"with mike all day", "mike"},
            {"w/l", std::nullopt},
            {"ride share", std::nullopt},
            {"ride w/ mike to the shop at 10", std::nullopt},
            {"w/ greg & dan", std::nullopt},
            {"all day", std::nullopt},
    };
    // The keys go in as they stand, without text::key, so new rows must be written in lower case
    // and without accents. The name comes back without the whole-day note, whether that follows a
    // dash, stands in brackets or has no mark.
    for (const auto& c : cases) EXPECT_EQ(lexicon::companion_of(c.key), c.name) << c.key;
}

// The crew, then at most a few small words of going, then the firm's own place; a place named for
// one person, or the crew sent to a site, is no gathering.
TEST(LexiconGathering, EveryoneSentToTheFirmsOwnPlace) {
    struct Case {
        const char* text;
        std::optional<std::string> place;
    };
    // Words before the crew, such as the weather, do not hinder a match, and the place comes back
    // as a key without its article: «au dépôt» gives «depot». In «all day at the yard» the «all»
    // belongs to the day and not to the crew, so there is no place.
    const std::vector<Case> cases = {
        {"LLUVIA — no se sube a cubierta. Todos al almacén a preparar material", "almacen"},
        {"RAIN - all back to the yard", "yard"},
        {"Rained off, everyone to the shop", "shop"},
        {"PLUIE : tout le monde au dépôt", "depot"},
        {"Pluie - tous à l'entrepôt", "entrepot"},
        {"Lluvia, todo el mundo en el taller", "taller"},
        {"RAIN - all to Oak St", std::nullopt},
        {"Dave to the yard", std::nullopt},
        {"all day at the yard", std::nullopt},
        {"LLUVIA", std::nullopt},
        {"", std::nullopt},
    };
    // The rows hold raw text, so it is keyed here; the place wanted is already in key form.
    for (const Case& c : cases)
        EXPECT_EQ(lexicon::everyone_sent_to_own_place(text::key(c.text)), c.place) << c.text;
}
