#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "crewlark/cells.hpp"
#include "interpret/cells.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/unicode.hpp"

using namespace crewlark;
using cells::Mode;
using model::Part;
using model::Status;

namespace {

std::string span_text(const times::Span& s) { return std::to_string(s.start) + "-" + std::to_string(s.end); }

// A compact, readable form of a reading, so a whole cell's result fits in one table row.
std::string describe(const cells::Parsed& p) {
    std::string out;
    auto add = [&out](const std::string& s) {
        if (!out.empty()) out += " ";
        out += s;
    };
    for (const auto& item : p.items) {
        std::string s = "item{" + item.text;
        if (item.span) s += ",span:" + span_text(*item.span);
        if (item.start) s += ",start:" + std::to_string(*item.start);
        if (item.note) s += ",note:" + *item.note;
        if (item.part) s += ",part:" + std::string(model::debug_name(*item.part));
        add(s + "}");
    }
    if (p.status) add("status:" + std::string(model::debug_name(p.status->status)) +
                      (p.status->part ? "/" + std::string(model::debug_name(*p.status->part)) : ""));
    if (p.span) add("span:" + span_text(*p.span));
    if (p.note) add("note:" + *p.note);
    if (p.part) add("part:" + std::string(model::debug_name(*p.part)));
    if (p.open_slot) add("open");
    if (p.inactive) add("inactive");
    return out;
}

void expect_valid_utf8(const cells::Parsed& p, const std::string& input) {
    for (const auto& item : p.items) {
        EXPECT_TRUE(unicode::is_valid_utf8(item.text)) << input;
        EXPECT_TRUE(unicode::is_valid_utf8(item.note.value_or(""))) << input;
    }
    EXPECT_TRUE(unicode::is_valid_utf8(p.note.value_or(""))) << input;
}

}  // namespace

TEST(CellsStripPart, PhraseAtEitherEnd) {
    struct Case {
        std::string in, text;
        std::optional<Part> part;
    };
    const std::vector<Case> cases = {
        {"Smith am", "Smith", Part::Am},
        {"pm - Lopez", "Lopez", Part::Pm},
        {"Half day", "", Part::HalfDay},
        {"Amber", "Amber", std::nullopt},
        {"  Smith   AM ONLY ", "Smith", Part::Am},
        {"Smith, pm", "Smith", Part::Pm},
        {"a.m. Smith", "Smith", Part::Am},
        {"half-day Lopez", "Lopez", Part::HalfDay},
        {"half-day: Lopez", "half-day: Lopez", std::nullopt},  // only a space sets the phrase apart
        {"Lopez tarde", "Lopez", Part::Pm},
        {"Samantha", "Samantha", std::nullopt},
        {"Smith (am)", "Smith (am)", std::nullopt},  // the phrase must stand apart with a space
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = cells::strip_part(c.in);
        EXPECT_EQ(got.text, c.text) << c.in;
        EXPECT_EQ(got.part, c.part) << c.in;
    }
}

TEST(CellsStripPart, EveryPhraseCarriesItsOwnPart) {
    for (std::string_view phrase : {"am only", "pm only", "half day", "half-day", "am", "pm", "a.m.", "p.m.", "morning",
                                    "afternoon", "manana", "tarde", "medio dia"}) {
        const std::string p(phrase);
        ASSERT_TRUE(lexicon::part_word(p)) << p;
        EXPECT_EQ(cells::strip_part(p), (cells::Stripped{"", lexicon::part_word(p)})) << p;
        EXPECT_EQ(cells::strip_part("Rosa " + p), (cells::Stripped{"Rosa", lexicon::part_word(p)})) << p;
        EXPECT_EQ(cells::strip_part(p + " Rosa"), (cells::Stripped{"Rosa", lexicon::part_word(p)})) << p;
    }
}

// The phrase is found in the key but removed from the text as written, whatever its bytes.
TEST(CellsStripPart, RemovesThePhrasesOwnCharactersFromAccentedText) {
    struct Case {
        std::string in, text;
        std::optional<Part> part;
    };
    const std::vector<Case> cases = {
        {"Juan Mañana", "Juan", Part::Am},
        {"Juan Man\u0303ana", "Juan", Part::Am},         // decomposed ñ
        {"JOSÉ MAÑANA", "JOSÉ", Part::Am},
        {"Jose\u0301 Man\u0303ana", "Jose\u0301", Part::Am},
        {"Mañana Pérez", "Pérez", Part::Am},
        {"Man\u0303ana - Pe\u0301rez", "Pe\u0301rez", Part::Am},
        {"Medio Día López", "López", Part::HalfDay},
        {"Nguyễn Medio Di\u0301a", "Nguyễn", Part::HalfDay},
        {"Ñoño am only", "Ñoño", Part::Am},
        {"Øyvind a\u0301m", "Øyvind", Part::Am},          // a mark inside the phrase goes with it
    };
    for (const auto& c : cases) {
        auto got = cells::strip_part(c.in);
        EXPECT_EQ(got.text, c.text) << c.in;
        EXPECT_EQ(got.part, c.part) << c.in;
        EXPECT_TRUE(unicode::is_valid_utf8(got.text)) << c.in;
    }
}

TEST(CellsTrailingParen, LastParenthesisOnly) {
    auto p = cells::trailing_paren("Lopez (late)");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->before, "Lopez");
    EXPECT_EQ(p->inside, "late");

    p = cells::trailing_paren("Lopez (a) (b)  ");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->before, "Lopez (a)");
    EXPECT_EQ(p->inside, "b");

    p = cells::trailing_paren("Peña\u00A0( llega tarde )\u3000");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->before, "Peña");
    EXPECT_EQ(p->inside, "llega tarde");

    for (std::string s : {"(late)", "Lopez ()", "Lopez (  )", "Lopez late)", "Lopez (late", "Lopez", ""})
        EXPECT_FALSE(cells::trailing_paren(s)) << s;
}

TEST(CellsStatusWithPart, StatusAloneOrWithAPart) {
    struct Case {
        std::string in;
        std::optional<cells::StatusPart> want;
    };
    const std::vector<Case> cases = {
        {"PTO am", cells::StatusPart{Status::Pto, Part::Am}},
        {"half day vacation", cells::StatusPart{Status::Vacation, Part::HalfDay}},
        {"Off", cells::StatusPart{Status::Off, std::nullopt}},
        {"  OFF!  ", cells::StatusPart{Status::Off, std::nullopt}},
        {"pm (sick)", cells::StatusPart{Status::Sick, Part::Pm}},
        {"Mañana - enfermo", cells::StatusPart{Status::Sick, Part::Am}},
        {"sick (pm)", std::nullopt},  // the phrase must lead or trail with a space
        {"Smith am", std::nullopt},
        {"am", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(cells::status_with_part(c.in), c.want) << c.in;
}

TEST(CellsSegments, PeopleAreCutAtEveryListSeparator) {
    struct Case {
        std::string in;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"Carlos, Rosa & Pedro", {"Carlos", "Rosa", "Pedro"}},
        {"Carlos y Rosa", {"Carlos", "Rosa"}},
        {"Carlos w/ Rosa", {"Carlos", "Rosa"}},
        {"Carlos with Rosa and Pedro; Ana + Luis/Eva", {"Carlos", "Rosa", "Pedro", "Ana", "Luis", "Eva"}},
        {"Sandy", {"Sandy"}},
        {"Andy Anderson", {"Andy Anderson"}},
        {"Lopez, Maria", {"Lopez, Maria"}},
        {" Lopez ,  Maria ", {"Lopez ,  Maria"}},
        {"Lopez, Maria & Rosa", {"Lopez", "Maria", "Rosa"}},
        {"Maria, Lopez", {"Maria", "Lopez"}},
        // Spanish «e» for «y» before a sound of «i» parts two names; elsewhere it is part of one.
        {"Chino e Israel", {"Chino", "Israel"}},
        {"Ana e Hilda", {"Ana", "Hilda"}},
        {"Luis e Íñigo", {"Luis", "Íñigo"}},
        {"Maria e Silva", {"Maria e Silva"}},
        {", ,", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(cells::split_segments(c.in, Mode::People), c.want) << c.in;
}

TEST(CellsSegments, SitesAreCutOnlyWhereEveryPieceIsASite) {
    struct Case {
        std::string in;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"Smith job / Jones job", {"Smith job", "Jones job"}},
        {"Oak St remodel + Elm St", {"Oak St remodel", "Elm St"}},
        {"Smith & Jones remodel", {"Smith & Jones remodel"}},
        {"Shop & Jones remodel", {"Shop", "Jones remodel"}},
        {"Unit 4, Unit 5", {"Unit 4", "Unit 5"}},
        {"1420 Oak St, TX 787", {"1420 Oak St, TX 787"}},
        // A number, floor or door after a comma belongs to the address before it.
        {"Oficinas Gran V\u00eda 12, 3\u00aa", {"Oficinas Gran V\u00eda 12, 3\u00aa"}},
        {"Comunidad Av. Juan Carlos I, 45 / Chalet El Palmar",
         {"Comunidad Av. Juan Carlos I, 45", "Chalet El Palmar"}},
        {"Calle Mayor 4, 2\u00ba B, Shop", {"Calle Mayor 4, 2\u00ba B", "Shop"}},
        {"Shop, Unit 5", {"Shop", "Unit 5"}},
        {"Anna, Lopez", {"Anna, Lopez"}},
        {"Oak St,", {"Oak St,"}},
        {"Shop, off", {"Shop", "off"}},  // a status word passes the piece test
        {"Yard and Oak St remodel; Elm St", {"Yard", "Oak St remodel", "Elm St"}},
    };
    for (const auto& c : cases) EXPECT_EQ(cells::split_segments(c.in, Mode::Sites), c.want) << c.in;

    EXPECT_EQ(cells::split_sites("Shop & Yard", " & ", 0.45f), (std::vector<std::string>{"Shop", "Yard"}));
    EXPECT_EQ(cells::split_sites("Anna & Yard", " & ", 0.45f), (std::vector<std::string>{"Anna & Yard"}));
    EXPECT_EQ(cells::split_sites("Anna & Yard", " & ", 0.05f), (std::vector<std::string>{"Anna", "Yard"}));
    EXPECT_EQ(cells::split_sites("Shop", ",", 0.45f), (std::vector<std::string>{"Shop"}));
}

TEST(CellsParse, CellTable) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"", Mode::People, ""},
        {"   \t ", Mode::Sites, ""},
        {"\r\n\r\n", Mode::People, ""},
        {"PTO", Mode::People, "status:Pto"},
        {"PTO", Mode::Sites, "status:Pto"},
        {"PTO am", Mode::Sites, "status:Pto/Am"},
        {"x", Mode::People, "status:Off inactive"},
        {"Closed", Mode::Sites, "inactive"},
        {"TBD", Mode::People, "open"},
        {"Carlos R 7-3:30 (late)", Mode::People, "item{Carlos R,span:420-930,note:late}"},
        {"Carlos & Rosa 7-3", Mode::People, "item{Carlos,span:420-900} item{Rosa,span:420-900}"},
        {"Carlos 7-11, Rosa 12-4", Mode::People, "item{Carlos,span:420-660} item{Rosa,span:720-960}"},
        {"Smith job / Jones job", Mode::Sites, "item{Smith job} item{Jones job}"},
        {"Oak St remodel (bring ladder)", Mode::Sites, "item{Oak St remodel,note:bring ladder}"},
        {"Carlos, Rosa (late)", Mode::People, "item{Carlos,note:late} item{Rosa,note:late}"},
        {"Vacation (half day)", Mode::People, "status:Vacation part:HalfDay"},
        {"Off - sick kid", Mode::Sites, "status:Off note:sick kid"},
        {"Lopez - pm", Mode::People, "item{Lopez} part:Pm"},
        {"7-3:30", Mode::Sites, "span:420-930"},
        {"Smith am", Mode::People, "item{Smith,part:Am}"},
        {"line one\nPTO", Mode::People, "item{line one} status:Pto"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, c.mode)), c.want) << c.text;
}

// A time written before a name with no end is when that work begins; a number that is no clock
// time (a house number, a count) stays in the name.
TEST(CellsParse, AStartTimeBeforeTheName) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"7:00 Summerlin Hosp - RTU-4", Mode::Sites, "item{Summerlin Hosp,start:420,note:RTU-4}"},
        {"6:30 Summerlin Hosp\n10:00 Boulder Hwy Walmart\n2:00 Red Rock", Mode::Sites,
         "item{Summerlin Hosp,start:390} item{Boulder Hwy Walmart,start:600} item{Red Rock,start:840}"},
        {"then 1:00 Red Rock Office Pk", Mode::Sites, "item{Red Rock Office Pk,start:780}"},
        {"10am Oak St", Mode::Sites, "item{Oak St,start:600}"},
        {"7:30 Mike", Mode::People, "item{Mike,start:450}"},
        {"12 Oak St", Mode::Sites, "item{12 Oak St}"},
        {"3rd St garage", Mode::Sites, "item{3rd St garage}"},
        {"7:00-3:30 Oak St", Mode::Sites, "item{Oak St,span:420-930}"},
        {"then Oak St", Mode::Sites, "item{then Oak St}"},
        // A time alone in brackets after the names is when they begin; a bracket of words stays a note.
        {"Pili (16:00)", Mode::People, "item{Pili,start:960}"},
        {"Andrés, Pili (4pm)", Mode::People, "item{Andrés,start:960} item{Pili,start:960}"},
        {"Andrés, Pili (16)", Mode::People, "item{Andrés,note:16} item{Pili,note:16}"},
        {"Pili (after 16:00)", Mode::People, "item{Pili,note:after 16:00}"},
        // A time alone before a dash starts the job after it.
        {"1:30 PM - Garza res faucet", Mode::Sites, "item{Garza res faucet,start:810}"},
        {"10am - Oak St", Mode::Sites, "item{Oak St,start:600}"},
        {"12 - Oak St", Mode::Sites, "item{12,note:Oak St}"},
        // A customer in one word, then the street address of the job: one job.
        {"7:30 Hinojosa, 1142 W Mistletoe - WH leaking", Mode::Sites,
         "item{Hinojosa, 1142 W Mistletoe,start:450,note:WH leaking}"},
        {"Ruiz, 8810 Datapoint", Mode::Sites, "item{Ruiz, 8810 Datapoint}"},
        // The kind of work first, then the customer, whose job it is; what is fitted or who goes
        // with it is the job's detail.
        {"INSTALL - Dunbar 3T + coil\n(day 1 of 2)", Mode::Sites, "item{Dunbar,note:INSTALL 3T + coil; day 1 of 2}"},
        {"INSTALL - Dunbar w/ Trey & Sonny", Mode::Sites, "item{Dunbar,note:INSTALL w/ Trey & Sonny}"},
        {"Service - Fulton Family Dentistry", Mode::Sites, "item{Fulton Family Dentistry,note:Service}"},
        {"Reparación - Ruiz", Mode::Sites, "item{Ruiz,note:Reparación}"},
        {"Dunbar - install", Mode::Sites, "item{Dunbar,note:install}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, c.mode)), c.want) << c.text;
}

// A kind of work before a dash, then a job named with a capital: the job is what follows, one job up
// to what is fitted, and the kind is its note; anything else before a dash stays the job.
TEST(CellsParse, AKindOfWorkBeforeTheJobItNames) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Install - Ridgeway patio + plantings", Mode::Sites, "item{Ridgeway patio + plantings,note:Install}"},
        {"INSTALL - Barlow 4T + coil", Mode::Sites, "item{Barlow,note:INSTALL 4T + coil}"},
        {"Mantenimiento - Jardines del Sur", Mode::Sites, "item{Jardines del Sur,note:Mantenimiento}"},
        {"Entretien - Parc Lafontaine", Mode::Sites, "item{Parc Lafontaine,note:Entretien}"},
        // The work itself after the kind, in lower case, is no job of its own.
        {"Repair - leaking tap", Mode::Sites, "item{Repair,note:leaking tap}"},
        {"Ridgeway patio - install", Mode::Sites, "item{Ridgeway patio,note:install}"},
        {"Install - Repair", Mode::Sites, "item{Install,note:Repair}"},
        {"Ridgeway - Barlow", Mode::Sites, "item{Ridgeway,note:Barlow}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, c.mode)), c.want) << c.text;
}

TEST(CellsParse, LinesNotesAndParts) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        // Carriage returns vanish; each line is read on its own.
        {"Carlos\r\nRosa 6-2", Mode::People, "item{Carlos} item{Rosa,span:360-840}"},
        {"Ca\rrlos", Mode::People, "item{Carlos}"},
        // A later status line overrides an earlier one; the first part of the day stays.
        {"Off\nSick", Mode::People, "status:Sick"},
        {"Lopez (am)\nRosa - pm", Mode::People, "item{Lopez} item{Rosa} part:Am"},
        {"Lopez am\nRosa (pm)", Mode::People, "item{Lopez,part:Am} item{Rosa} part:Pm"},
        // "1/2 day" and "½" read as half day.
        {"1/2 day PTO", Mode::People, "status:Pto/HalfDay"},
        {"PTO ½", Mode::People, "status:Pto/HalfDay"},
        {"Lopez ½ day", Mode::People, "item{Lopez,part:HalfDay}"},
        // A note after a dash belongs to the line; with items it lives in their notes.
        {"Carlos - bring ladder", Mode::People, "item{Carlos,note:bring ladder}"},
        // Work in lower case before the dash and a name after it: the name is the person.
        {"snag - Tommy", Mode::People, "item{Tommy,note:snag}"},
        {"touch up - Ana Ruiz", Mode::People, "item{Ana Ruiz,note:touch up}"},
        {"Oak St (call first) — gate code 1234", Mode::Sites, "item{Oak St,note:call first; gate code 1234}"},
        {"Lopez (late) -- after lunch", Mode::People, "item{Lopez,note:late; after lunch}"},
        // A bracket after several names is the line's, but «(sub)» after a firm named last is the firm's.
        {"Wayne, Ash (360)", Mode::People, "item{Wayne,note:360} item{Ash,note:360}"},
        {"Hamish + Tyson + Mid Canterbury Post Driving (sub)", Mode::People,
         "item{Hamish} item{Tyson} item{Mid Canterbury Post Driving,note:sub}"},
        {"Dylan, Lewis, Wiltshire Kerbing (sub)", Mode::People,
         "item{Dylan} item{Lewis} item{Wiltshire Kerbing,note:sub}"},
        {"Tom, Dan (agency)", Mode::People, "item{Tom,note:agency} item{Dan,note:agency}"},
        // A firm whose name joins two words by «y», «and» is one name; two people so joined are two.
        {"Efrén, Fausto\n+ Tubos y Conexiones Angelópolis (sub)", Mode::People,
         "item{Efrén} item{Fausto} item{Tubos y Conexiones Angelópolis,note:sub}"},
        {"Hamish + Barr and Stroud Drainage (sub)", Mode::People,
         "item{Hamish} item{Barr and Stroud Drainage,note:sub}"},
        {"Efrén y Fausto (sub)", Mode::People, "item{Efrén,note:sub} item{Fausto,note:sub}"},
        // Names listed by commas after «less» are all left out of the crew; «+» adds one.
        {"Gang B less Kyle, Bradley", Mode::People, "item{Gang B less Kyle, Bradley}"},
        {"Gang C less Luke + Scott", Mode::People, "item{Gang C less Luke} item{Scott}"},
        // Where names before it carry brackets of their own, the last bracket is its own name's.
        {"Marc T (training), Dylan (exam), Jenn (dr appt AM)", Mode::People,
         "item{Marc T,note:training} item{Dylan,note:exam} item{Jenn,note:dr appt,part:Am}"},
        {"Joe (lead), Ann, Bo (pm)", Mode::People, "item{Joe,note:lead} item{Ann} item{Bo,part:Pm}"},
        {"Lopez - off", Mode::People, "item{Lopez} status:Off"},
        // A line that names nobody keeps its note for the cell; a later such line wins.
        {"Off - sick kid\nPTO - dentist", Mode::People, "status:Pto note:dentist"},
        // Open slots and inactive markers, alone on a line or within a list.
        {"Carlos, TBD", Mode::People, "item{Carlos} open"},
        {"need a guy\nCarlos", Mode::People, "item{Carlos} open"},
        {"Oak St\non hold", Mode::Sites, "item{Oak St} inactive"},
        {"Done", Mode::Sites, "inactive"},
        {"-", Mode::People, "status:Off inactive"},
        {"Oak St 7-3 (rain delay)", Mode::Sites, "item{Oak St,span:420-900,note:rain delay}"},
        {"@ Oak St, 7-3:30", Mode::Sites, "item{Oak St,span:420-930}"},
        // Two spans and a name without one: it keeps none.
        {"Carlos 7-11, Rosa 12-4, Pedro", Mode::People,
         "item{Carlos,span:420-660} item{Rosa,span:720-960} item{Pedro}"},
        // A part of the day alone in a parenthesis or a segment goes to the cell.
        {"Carlos (pm)", Mode::People, "item{Carlos} part:Pm"},
        {"Carlos, am", Mode::People, "item{Carlos} part:Am"},
        // Among a job's people, a line wholly in brackets is the day's note, never a person.
        {"Tony M.\nMike D.\n(wall lift)", Mode::People, "item{Tony M.} item{Mike D.} note:wall lift"},
        {"(wall lift)", Mode::People, "note:wall lift"},
        {"NEED 3 FRAMERS", Mode::People, "open"},
        // A remark in brackets that opens or closes with a part of the day gives that part.
        {"Mark / Stuart (visit am)", Mode::People, "item{Mark,note:visit} item{Stuart,note:visit} part:Am"},
        {"Pancho, Chente, Dave (PM walk-thru)", Mode::People,
         "item{Pancho,note:walk-thru} item{Chente,note:walk-thru} item{Dave,note:walk-thru} part:Pm"},
        {"Stuart (site visit pm)", Mode::People, "item{Stuart,note:site visit,part:Pm}"},
        // Under a job, a line wholly in brackets remarks on the job above it, never a second job.
        {"Brooks - no cool\n(callback)", Mode::Sites, "item{Brooks,note:no cool; callback}"},
        {"Oak St\n(day 1 of 2)\nElm Rd", Mode::Sites, "item{Oak St,note:day 1 of 2} item{Elm Rd}"},
        // A street address alone under a job named otherwise is where the job is; two addresses are two jobs.
        {"Henderson - no cool\n4112 Belt Line Rd", Mode::Sites, "item{Henderson,note:no cool; 4112 Belt Line Rd}"},
        {"12 Oak St\n14 Elm Rd", Mode::Sites, "item{12 Oak St} item{14 Elm Rd}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, c.mode)), c.want) << c.text;
}

// What an office writes beside a job's name: its number, or which kind of time off it is.
TEST(CellsParse, JobNumbersAndStatusesAfterADash) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        // A job number after a dash, in brackets or before the name stays with the job.
        {"Jones - 4522", Mode::Sites, "item{Jones - 4522}"},
        {"Jones \u2013 #4522", Mode::Sites, "item{Jones \u2013 #4522}"},
        {"Jones - job #4522", Mode::Sites, "item{Jones - job #4522}"},
        {"Smith (4521)", Mode::Sites, "item{Smith (4521)}"},
        {"Smith (#4521) 7-3", Mode::Sites, "item{Smith (#4521),span:420-900}"},
        {"4521 - Smith", Mode::Sites, "item{4521 - Smith}"},
        {"Jones - 4522 - bring ladder", Mode::Sites, "item{Jones - 4522,note:bring ladder}"},
        {"Jones - 4522, Smith - 4521", Mode::Sites, "item{Jones - 4522} item{Smith - 4521}"},
        // Short numbers are no job numbers; under a job, a number beside a person stays a note.
        {"Oak St (12)", Mode::Sites, "item{Oak St,note:12}"},
        {"Oak St - 40", Mode::Sites, "item{Oak St,note:40}"},
        {"Carlos - 4522", Mode::People, "item{Carlos,note:4522}"},
        // A status after a dash names the kind of time off a status before it gives.
        {"Time Off - Sick", Mode::Sites, "status:Sick"},
        {"Time off", Mode::Sites, "status:Off"},
        {"Off - vacation", Mode::People, "status:Vacation"},
        {"Time Off - dentist", Mode::Sites, "status:Off note:dentist"},
        {"Oak St - sick", Mode::Sites, "item{Oak St} status:Sick"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, c.mode)), c.want) << c.text;
}

// Cells that used to lose their span, cut names wrongly or could not be read.
TEST(CellsParse, MendedFaults) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        // A lone «a» before a word is no am marker: the span stays.
        {"Smith 7-3 at shop", Mode::People, "item{Smith at shop,span:420-900}"},
        {"Oak St 6-2 arriba", Mode::Sites, "item{Oak St arriba,span:360-840}"},
        {"Oak St 6-2 a ladder", Mode::Sites, "item{Oak St ladder,span:360-120}"},  // a lone «a» is still am
        {"Rosa 7-3 pickup", Mode::People, "item{Rosa pickup,span:420-900}"},
        // The part-of-day phrase goes whole, however its letters are stored.
        {"Juan Mañana", Mode::People, "item{Juan,part:Am}"},
        {"Juan Man\u0303ana", Mode::People, "item{Juan,part:Am}"},
        {"Juan Man\u0303ana, Ana tarde", Mode::People, "item{Juan,part:Am} item{Ana,part:Pm}"},
        // Digits of other scripts are no time; the text stays as written.
        {"Carlos ٧-٣", Mode::People, "item{Carlos ٧-٣}"},
        {"Carlos ７-３:３０", Mode::People, "item{Carlos ７-３:３０}"},
        // A span alone in brackets takes its brackets with it.
        {"Oak St (7-3:30)", Mode::Sites, "item{Oak St,span:420-930}"},
        {"Dana [7-3]", Mode::People, "item{Dana,span:420-900}"},
        {"Dana (from 7-3 ok)", Mode::People, "item{Dana,span:420-900,note:from ok}"},
        // A remark in brackets before the part of the day stays off the name.
        {"COX (360) am", Mode::People, "item{COX,note:360,part:Am}"},
        {"Oak St (phase 2) pm", Mode::Sites, "item{Oak St,note:phase 2,part:Pm}"},
    };
    for (const auto& c : cases) {
        auto parsed = cells::parse_cell(c.text, c.mode);
        EXPECT_EQ(describe(parsed), c.want) << c.text;
        expect_valid_utf8(parsed, c.text);
    }
}

// A crew-mate named after a job says who the person works beside, and a job written in two
// languages is still one job: neither is a second job.
TEST(CellsParse, CompanionsAndTwoLanguageNamesKeepOneJob) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Bishopthorpe Rd w/ Craig", "item{Bishopthorpe Rd,note:w/ Craig}"},
        {"Oak St with Dave", "item{Oak St,note:with Dave}"},
        {"Obra Norte con Paco", "item{Obra Norte,note:con Paco}"},
        {"Chantier Laval avec Luc", "item{Chantier Laval,note:avec Luc}"},
        {"Oak St w/ dave", "item{Oak St,note:w/ dave}"},
        {"Oak St w/ Dave (bring ladder)", "item{Oak St,note:bring ladder; w/ Dave}"},
        // Two sites still part at a slash; a phrase after «with» is no crew-mate.
        {"Oak St / Pine Rd", "item{Oak St} item{Pine Rd}"},
        {"Oak St with the crane at the back", "item{Oak St with the crane at the back}"},
        {"Reparación con andamio", "item{Reparación con andamio}"},
        // The same work word in two languages, as bilingual offices write their sheets.
        {"Tourn\u00e9e / Rounds (PO, TP, CH)", "item{Tourn\u00e9e / Rounds,note:PO, TP, CH}"},
        {"Entrep\u00f4t / Warehouse", "item{Entrep\u00f4t / Warehouse}"},
        {"Taller / Shop", "item{Taller / Shop}"},
        {"Bureau / Office", "item{Bureau / Office}"},
        {"Yard / Oak St", "item{Yard} item{Oak St}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::Sites)), c.want) << c.text;
}

// Appointments, leave and half days are what the day holds besides its job, never a second job.
TEST(CellsParse, AppointmentsLeaveAndHalfDays) {
    struct Case {
        std::string text;
        Mode mode;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Maple / DR APPT 10-12", Mode::Sites, "item{Maple,note:DR APPT 10-12}"},
        {"Oak St (dentist 2pm)", Mode::Sites, "item{Oak St,note:dentist 2pm}"},
        {"Luis, Sam / training", Mode::People, "item{Luis,note:training} item{Sam,note:training}"},
        {"DR APPT 10-12", Mode::Sites, "status:Out note:DR APPT 10-12"},
        {"Dr. appt", Mode::People, "status:Out note:Dr. appt"},
        {"1/2 day - Oak AM", Mode::Sites, "item{Oak,part:Am} part:HalfDay"},
        {"1/2 DAY - Elm St", Mode::Sites, "item{Elm St} part:HalfDay"},
        {"A/L", Mode::Sites, "status:Vacation"},
        {"s/l", Mode::People, "status:Sick"},
        {"TRAINING", Mode::Sites, "status:Out"},
        {"TAFE", Mode::Sites, "status:Out"},
        {"Comp day", Mode::Sites, "status:Off"},
        {"Bereavement", Mode::Sites, "status:Out"},
        {"Cita médica", Mode::Sites, "status:Out note:Cita médica"},
        // A dash or a comma inside a remark in brackets is the remark's own: the names around it stand.
        {"Danny, Tomás (llega 11am - dentista), Ángel", Mode::People,
         "item{Danny} item{Tomás,note:llega 11am - dentista} item{Ángel}"},
        // Words that only look alike stay what they were.
        {"Casa/Loma", Mode::Sites, "item{Casa} item{Loma}"},
        {"Training Center remodel", Mode::Sites, "item{Training Center remodel}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, c.mode)), c.want) << c.text;
}

// Where a cell names jobs, an appointment or course word makes a status only when the text reads as
// the appointment (the word alone, or with a time, the kind of visit, whom it is for, a note after a
// dash); a job named after a dentist, a doctor, a funeral home or a training centre stays the job.
TEST(CellsParse, AppointmentWordsInsideJobNames) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Oak Dentist", "item{Oak Dentist}"},
        {"Dentist office", "item{Dentist office}"},
        {"Funeral home", "item{Funeral home}"},
        {"Training Center", "item{Training Center}"},
        {"Smith Appt Bldg", "item{Smith Appt Bldg}"},
        {"Doctor Ramos", "item{Doctor Ramos}"},
        {"Westside Doctors 7-3", "item{Westside Doctors,span:420-900}"},
        {"Oak Dentist / Elm St", "item{Oak Dentist} item{Elm St}"},
        {"Funeral Home (roof)", "item{Funeral Home,note:roof}"},
        {"dentist", "status:Out note:dentist"},
        {"dentist 2pm", "status:Out note:dentist 2pm"},
        {"training day", "status:Out note:training day"},
        {"Doctor's appt 9am", "status:Out note:Doctor's appt 9am"},
        {"Eye doctor @ 2", "status:Out note:Eye doctor @ 2"},
        {"Dr appt w/ kid", "status:Out note:Dr appt w/ kid"},
        {"Dr appt for Maria", "status:Out note:Dr appt for Maria"},
        {"Dentist (Maria)", "status:Out note:Dentist (Maria)"},
        {"Training Center for Kids", "item{Training Center for Kids}"},
        {"OSHA training (all day)", "status:Out note:OSHA training (all day)"},
        {"Funeral - family", "status:Out note:Funeral - family"},
        {"Dr appt - knee", "status:Out note:Dr appt - knee"},
        {"Maple / dentist 2pm", "item{Maple,note:dentist 2pm}"},
        {"Oak Dentist - dentist 2pm", "item{Oak Dentist,note:dentist 2pm}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::Sites)), c.want) << c.text;
}

// A course, a class or a certification test named by its scheme's initials, a number or its subject
// is a day away from the job in any of the languages; what follows a dash or stands in brackets is
// its note. Site work named with the same words («soakaway test», «golf course») stays a job.
TEST(CellsParse, CourseAndTestDaysAreTimeAway) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"CISRS course", "status:Out note:CISRS course"},
        {"CPCS 360 test", "status:Out note:CPCS 360 test"},
        {"NVQ2 assessment", "status:Out note:NVQ2 assessment"},
        {"CEU class - pesticide license (Raleigh)", "status:Out note:CEU class - pesticide license (Raleigh)"},
        {"OSHA 10 class", "status:Out note:OSHA 10 class"},
        {"First aid course (all day)", "status:Out note:First aid course (all day)"},
        {"Forklift refresher", "status:Out note:Forklift refresher"},
        {"curso de PRL", "status:Out note:curso de PRL"},
        {"Examen de manejo", "status:Out note:Examen de manejo"},
        {"Curso prevención riesgos laborales", "status:Out note:Curso prevención riesgos laborales"},
        {"formation CACES", "status:Out note:formation CACES"},
        {"Thorney - soakaway test", "item{Thorney,note:soakaway test}"},
        {"Pressure test", "item{Pressure test}"},
        {"Pine Valley golf course", "item{Pine Valley golf course}"},
        {"Test pit", "item{Test pit}"},
        {"Class", "item{Class}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::Sites)), c.want) << c.text;
}

// An arrow between two sites is a day begun at one and carried on at the other: the first holds the
// morning, the second the afternoon, so the day is split and never a double booking.
TEST(CellsParse, ARouteFromOneSiteToTheNext) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"WPT\u2192GTC", "item{WPT,part:Am} item{GTC,part:Pm}"},
        {"Oak St -> Elm St", "item{Oak St,part:Am} item{Elm St,part:Pm}"},
        {"SSL \u2192 CMP (lock up)", "item{SSL,note:lock up,part:Am} item{CMP,note:lock up,part:Pm}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::Sites)), c.want) << c.text;
}

// A stop's number on a crew's route, with or without the arrow that goes on to it, is the order of
// the day's stops: it leaves the site's name and makes no route of its own. A number that is the
// site's own («12 Oak St», «Unit 4») or a line that is only a number stays as written.
TEST(CellsParse, TheNumberOfAStopOnTheDaysRoute) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"1. Oak Hills HOA", "item{Oak Hills HOA}"},
        {"2. -> Smith res.", "item{Smith res.}"},
        {"3) \u2192 Parque Norte", "item{Parque Norte}"},
        {"#2 => Maple Court", "item{Maple Court}"},
        {"2. -> Smith res. - front beds", "item{Smith res.,note:front beds}"},
        {"12 Oak St", "item{12 Oak St}"},
        {"#12 Oak St", "item{#12 Oak St}"},
        {"Oak St -> Elm St", "item{Oak St,part:Am} item{Elm St,part:Pm}"},
        {"123. Main", "item{123. Main}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::Sites)), c.want) << c.text;
}

// «Lee, John» is one person written surname first by one rule for every reader: a word that is only
// a surname begins such a name anywhere; a common surname that is a first name too begins one when
// its list or its sheet says so; a common first name («Tom») never does. A time, a note or a part of
// the day may follow the first name, and a list may hold several such names.
TEST(CellsParse, NamesWrittenSurnameFirst) {
    cells::SurnameFirst none;
    cells::SurnameFirst export_sheet;
    export_sheet.sheet_wide = true;
    cells::SurnameFirst both_ways;
    both_ways.elsewhere = {"john lee"};
    cells::SurnameFirst initials_sheet;
    initials_sheet.initials = true;
    struct Case {
        std::string text;
        const cells::SurnameFirst* sheet;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"Ng, Ana", &none, "item{Ng, Ana}"},
        {"Ng, Ana 7-3", &none, "item{Ng, Ana,span:420-900}"},
        {"Ng, Ana (late)", &none, "item{Ng, Ana,note:late}"},
        {"Ruiz, Ana am", &none, "item{Ruiz, Ana,part:Am}"},
        {"Ruiz, Ana - pm", &none, "item{Ruiz, Ana} part:Pm"},
        {"Lee, John 7-3", &none, "item{Lee,span:420-900} item{John,span:420-900}"},
        {"Lee, John 7-3", &export_sheet, "item{Lee, John,span:420-900}"},
        {"Lee, John 7-3", &both_ways, "item{Lee, John,span:420-900}"},
        {"Lee, John, Ng, Ana", &none, "item{Lee, John} item{Ng, Ana}"},
        {"Ruiz, Ana, Ng, Ben", &none, "item{Ruiz, Ana} item{Ng, Ben}"},
        {"Lee, John 7-11, Ng, Ana 12-4", &none, "item{Lee, John,span:420-660} item{Ng, Ana,span:720-960}"},
        {"Ruiz, Ana / Ng, Ben", &none, "item{Ruiz, Ana} item{Ng, Ben}"},
        {"Ruiz, Ana w/ Ben", &none, "item{Ruiz} item{Ana} item{Ben}"},
        {"Carlos, Rosa w/ Pedro", &export_sheet, "item{Carlos} item{Rosa} item{Pedro}"},
        {"Tom, Luis", &export_sheet, "item{Tom} item{Luis}"},
        {"Jose, Luis", &export_sheet, "item{Jose} item{Luis}"},
        {"Mike, Jose, Tom, Luis", &export_sheet, "item{Mike} item{Jose} item{Tom} item{Luis}"},
        {"Ana, Ben", &export_sheet, "item{Ana} item{Ben}"},
        {"Lopez, Maria & Rosa", &export_sheet, "item{Lopez} item{Maria} item{Rosa}"},
        {"Lopez, Maria, Ana", &none, "item{Lopez} item{Maria} item{Ana}"},
        {"Ng, Ana, Tom, Luis", &none, "item{Ng} item{Ana} item{Tom} item{Luis}"},
        // A surname and the initial of the first name, as dispatch sheets write operators.
        {"Proulx, D.", &none, "item{Proulx, D.}"},
        {"Lee, J", &none, "item{Lee, J}"},
        {"Cyr, M., Roy, Y.", &none, "item{Cyr, M.} item{Roy, Y.}"},
        {"Tom, J.P.", &none, "item{Tom, J.P.}"},
        {"Crew A, B.", &none, "item{Crew A} item{B.}"},
        // A sheet that writes «Murray, K.» would write a pair of its own so too: whole words between
        // commas there are one surname a person; a lone pair and initials keep their reading.
        {"Lavoie, Grant, Leblanc, Reid", &initials_sheet, "item{Lavoie} item{Grant} item{Leblanc} item{Reid}"},
        {"Ruiz, Ana, Ng, Ben", &initials_sheet, "item{Ruiz} item{Ana} item{Ng} item{Ben}"},
        {"Ruiz, Ana, Ng, Ben", &none, "item{Ruiz, Ana} item{Ng, Ben}"},
        {"Ng, Ana", &initials_sheet, "item{Ng, Ana}"},
        {"Cyr, M., Roy, Y.", &initials_sheet, "item{Cyr, M.} item{Roy, Y.}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::People, *c.sheet)), c.want) << c.text;
}

// What a sheet says about «Lee, John»: most of its names written surname first (an export), or the
// same person written first name first elsewhere. Two first names around a comma say the opposite.
TEST(CellsParse, SheetJudgementOfNamesWrittenSurnameFirst) {
    auto judge = [](std::vector<std::string_view> keys) { return cells::SurnameFirst::of(keys); };
    EXPECT_TRUE(judge({"lee, john", "scott, mary", "ana ruiz"}).sheet_wide);
    EXPECT_TRUE(judge({"lee, john 7-3", "ng, ana", "crew 2: lee, john, ng, ana", "dana park"}).sheet_wide);
    EXPECT_FALSE(judge({"maple: mike, jose\noak: tom, luis"}).sheet_wide);
    EXPECT_FALSE(judge({"oak: tom, luis", "maple: lee, john", "elm: jose, carlos"}).sheet_wide);
    EXPECT_FALSE(judge({"lee, john", "ana ruiz", "ben cole", "dana park"}).sheet_wide);
    // One name written surname first beyond doubt shows how the sheet writes names, unless first-name
    // pairs around commas are as many.
    EXPECT_TRUE(judge({"lee, john 7-3", "ng, ana", "ana ruiz", "ben cole", "dana park", "sam reed"}).sheet_wide);
    EXPECT_FALSE(judge({"lee, john", "ng, ana", "tom, luis", "ana, ben", "dana park"}).sheet_wide);
    const auto mixed = judge({"williams, joe", "joe williams", "mia okafor", "tom davis", "ben cole"});
    EXPECT_FALSE(mixed.sheet_wide);
    EXPECT_EQ(mixed.elsewhere, (std::unordered_set<std::string>{"joe williams"}));
    EXPECT_EQ(judge({"oak st", "elm st"}), cells::SurnameFirst{});
    // A first name given as its initial, anywhere on the sheet.
    EXPECT_TRUE(judge({"murray, k.", "lavoie, grant, leblanc, reid"}).initials);
    EXPECT_TRUE(judge({"crew 2: cyr, m, roy, y"}).initials);
    EXPECT_FALSE(judge({"lee, john", "ng, ana", "p-02, t-12"}).initials);
}

TEST(CellsParse, ArbitraryTextNeverBreaksUtf8) {
    // Odd mixtures of accents, dashes, parentheses and digits: every text the reading gives back is whole UTF-8.
    const std::vector<std::string> parts = {"Mañana", "man\u0303ana", " ", "(", ")", " - ", "–", "am", "7-3",
                                            "½",      ",",              "İ", "ß", "\u0301", "\n", "PTO", "Øy"};
    for (const auto& a : parts)
        for (const auto& b : parts)
            for (const auto& c : parts) {
                const std::string s = a + b + c;
                for (Mode mode : {Mode::People, Mode::Sites}) expect_valid_utf8(cells::parse_cell(s, mode), s);
                EXPECT_TRUE(unicode::is_valid_utf8(cells::strip_part(s).text)) << s;
            }
}

TEST(CellsParse, BrokenOrHugeTextIsReadWithoutHarm) {
    // Invalid UTF-8, stray continuation bytes and a very long cell: read, never crashed on.
    const std::vector<std::string> texts = {
        "\xff\xfe Carlos 7-3", "Lopez \xc3", "\x80\x80(\x80)", "Man\xcc ana", "(\xe2\x80)", "7-3 \xe2\x80\x93",
        std::string(5000, '('), std::string(5000, ')'), std::string(2000, ',') + "Carlos",
    };
    for (const auto& t : texts) {
        cells::parse_cell(t, Mode::People);
        cells::parse_cell(t, Mode::Sites);
        cells::strip_part(t);
        cells::trailing_paren(t);
    }
    std::string many;
    for (int i = 0; i < 2000; ++i) many += "Carlos 7-3, Oak St & Elm St (late) - am\n";
    const auto parsed = cells::parse_cell(many, Mode::People);
    ASSERT_EQ(parsed.items.size(), 6000u);  // Carlos, Oak St and Elm St on every line
    EXPECT_EQ(parsed.items[0], (cells::Item{"Carlos", std::nullopt, times::Span{420, 900}, std::nullopt}));
    EXPECT_EQ(parsed.items[2], (cells::Item{"Elm St", "late", times::Span{420, 900}, std::nullopt}));
    EXPECT_EQ(parsed.part, Part::Am);
}

// A lone letter with its slash before a space shortens a word of an address («C/ Sueca 32»: calle), and
// a slash between two words of one name joins them («kitchen/diner»): the site stays whole, while a
// slash between two things still parts them.
TEST(CellsParse, OneLetterAbbreviationKeepsTheSiteWhole) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"C/ Sueca 32", "item{C/ Sueca 32}"},
        {"c/ Mayor 4 (bajantes)", "item{c/ Mayor 4,note:bajantes}"},
        {"C/ Cuba 21 / Almacén", "item{C/ Cuba 21} item{Almacén}"},
        {"Oak St / Pine Rd", "item{Oak St} item{Pine Rd}"},
        {"Oak St/Pine Rd", "item{Oak St} item{Pine Rd}"},
        // A slash between a word and a small letter joins two words of one name.
        {"Leckhampton kitchen/diner", "item{Leckhampton kitchen/diner}"},
        {"Prestbury hall/stairs - BA", "item{Prestbury hall/stairs,note:BA}"},
        {"Shop/dispatch", "item{Shop/dispatch}"},
        {"Maple / dentist 2pm", "item{Maple,note:dentist 2pm}"},
        // Two lone letters about a slash are one short form («O/T»: overtime), not two sites.
        {"O/T Crookes", "item{O/T Crookes}"},
        {"Crookes (O/T)", "item{Crookes,note:O/T}"},
        {"A / B", "item{A} item{B}"},
        {"Oak St/Pine Rd", "item{Oak St} item{Pine Rd}"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(cells::parse_cell(c.text, Mode::Sites)), c.want) << c.text;
}
