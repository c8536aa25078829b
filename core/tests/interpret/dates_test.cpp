/*
 * Checks the path from the text of a header cell or title to calendar dates. dates::parse turns a
 * cell into a DayTok, which may still be ambiguous: two numbers without an order, a weekday
 * letter, a date without its year. The resolving functions settle what is left from a run's
 * neighbours, an anchor date, a day-first hint and a `today` passed in by the test, so results do
 * not depend on the clock. Titles, sheet names and week numbers take a separate path through
 * week_title and its relatives. Most tests are tables run by a loop at the end, and tokens are
 * compared as text through show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/dates.hpp"
#include "interpret/dates.hpp"
#include "support/support.hpp"

using namespace crewlark;
using dates::Day;
using dates::DayTok;
using dates::Letter;
using crewlark::testing::ymd;

namespace {

// The numbers stay in the order they were written, and neither is called month or day yet. The
// year comes third here so that cases can leave it out, while NumericPair itself takes it first.
DayTok pair(uint32_t first, uint32_t second, std::optional<int32_t> year = std::nullopt,
            std::optional<Day> weekday = std::nullopt) {
    return dates::NumericPair{year, first, second, weekday};
}

// For dates whose month is known, from a month word or a year-first form. The year is optional
// rather than zero when absent, because year 0 is a real value in the cases below: cal(2, 29, 0)
// and cal(2, 29) are different tokens.
DayTok cal(uint32_t month, uint32_t day, std::optional<int32_t> year = std::nullopt,
           std::optional<Day> weekday = std::nullopt) {
    return dates::Calendar{year, month, day, weekday};
}

DayTok wd(Day d) { return dates::Weekday{d}; }
// A letter token stays undecided: T may be Tuesday or Thursday and S Saturday or Sunday, until
// weekday_sequence looks at the letters around it.
DayTok let(Letter l) { return dates::WeekdayLetter{l}; }

// Writes a token out with its fields, so that comparing two strings compares whole tokens and a
// failed expectation prints something readable. The kind comes first in the text, which keeps a
// Calendar and a NumericPair with the same numbers apart.
std::string show(const std::optional<DayTok>& tok) {
    if (!tok) return "none";
    // Prints a dash for an absent value, so a missing year ("-") and year 0 ("0") do not compare
    // equal. The cast to long lets the one lambda serve both the integer years and the Day
    // enumerators.
    auto opt = [](const auto& o) { return o ? std::to_string(static_cast<long>(*o)) : std::string("-"); };
    if (auto* c = std::get_if<dates::Calendar>(&*tok))
        return "Calendar " + opt(c->year) + "/" + std::to_string(c->month) + "/" + std::to_string(c->day) + " wd " +
               opt(c->weekday);
    if (auto* p = std::get_if<dates::NumericPair>(&*tok))
        return "NumericPair " + std::to_string(p->first) + "," + std::to_string(p->second) + " y " + opt(p->year) +
               " wd " + opt(p->weekday);
    if (auto* w = std::get_if<dates::Weekday>(&*tok)) return "Weekday " + std::to_string(dates::number(w->day));
    if (auto* l = std::get_if<dates::WeekdayLetter>(&*tok))
        return "Letter " + std::to_string(static_cast<int>(l->code));
    // Reached when none of the branches above matched. std::get throws std::bad_variant_access if
    // the token holds something other than a SerialDay, so a new alternative in DayTok needs a
    // branch of its own before this line.
    return "SerialDay " + std::to_string(std::get<dates::SerialDay>(*tok).days);
}

// The same for a resolved run. A run that failed gives "none" and an empty list gives an empty
// string, so the two cannot be mistaken for each other.
std::string show(const std::optional<std::vector<Date>>& ds) {
    if (!ds) return "none";
    std::string out;
    for (const auto& d : *ds) out += calendar::iso(d) + " ";
    return out;
}

}  // namespace

// Case, accents, surrounding white space, stars, full stops and colons do not matter, but the word
// must match whole: "lun" and "lunes" are Monday while "lune" is nothing. Weekday words are tried
// before letters, so "Sa" is already Saturday whereas "s." stays the undecided letter S.
TEST(DatesParse, WeekdaysAndLetters) {
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    // In "\x1cMon" the hex escape ends at the M because M is no hex digit. A word beginning with A
    // to F would be swallowed into the escape, so such a case would need its literal split in two.
    const std::vector<Case> cases = {
        {"Mon", wd(Day::Monday)},
        {"mon.", wd(Day::Monday)},
        {"Monday:", wd(Day::Monday)},
        {"*LUNES*", wd(Day::Monday)},
        {"Lun", wd(Day::Monday)},
        {" Miércoles ", wd(Day::Wednesday)},
        {"SÁB", wd(Day::Saturday)},
        {"M", let(Letter::M)},
        {"Th", let(Letter::Th)},
        {"R", let(Letter::Th)},
        {"u", let(Letter::Su)},
        {"s.", let(Letter::S)},
        {"Sa", wd(Day::Saturday)},  // a weekday word before it is a letter
        {"Su", wd(Day::Sunday)},
        {"x", std::nullopt},
        {"lune", std::nullopt},
        {"", std::nullopt},
        {" * : ", std::nullopt},
        {"\vMon\f", wd(Day::Monday)},   // ASCII white space of every kind
        {"\x1cMon", std::nullopt},        // a control character that is not white space
        {"\u00A0Mon\u2003", wd(Day::Monday)},
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
}

// A pair is kept if at least one order could make a date. 13/4 passes because 4 can be the month;
// 13/14 fails because neither number can. Which order holds is left to resolve and run_day_first,
// so the token keeps 13 first.
TEST(DatesParse, NumericDates) {
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    // A year settles a dash pair that is refused on its own: "15-3" is nothing, "15-3-2025" is a
    // date. Two-digit years have 2000 added, so 99 becomes 2099, and four-digit years must lie
    // from 1990 to 2100. Here a bad year rejects the whole text instead of being dropped.
    const std::vector<Case> cases = {
        {"3/4", pair(3, 4)},
        {"13/4", pair(13, 4)},
        {"13/14", std::nullopt},
        {"0/5", std::nullopt},
        {"3/32", std::nullopt},
        {"3 / 4", pair(3, 4)},
        {"3.4.25", pair(3, 4, 2025)},
        {"10-4", pair(10, 4)},
        {"3-15", pair(3, 15)},
        {"12-13", pair(12, 13)},
        {"3-4", std::nullopt},  // dash pairs that could be a count or a range are no dates
        {"15-3", std::nullopt},
        {"3-4-25", pair(3, 4, 2025)},
        {"15-3-2025", pair(15, 3, 2025)},
        {"3/4/99", pair(3, 4, 2099)},  // two-digit years are this century
        {"3/4/00", pair(3, 4, 2000)},
        {"3/4/1985", std::nullopt},  // a four-digit year out of range makes no date at all
        {"3/4/2101", std::nullopt},
        {"3/4/2100", pair(3, 4, 2100)},
        {"3/4/1990", pair(3, 4, 1990)},
        {"3/4/125", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
}

// These forms say which number is the month, so they give Calendar tokens and no day-first
// question arises later. With an ISO year the day is checked at once, which refuses 2024-02-30.
// "feb 31" has no year and passes with the loose limit of 31, to fail later in resolve.
TEST(DatesParse, IsoAndMonthWordDates) {
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    // The year rules differ by form. An ISO date takes 1850 as it stands, while a month-word date
    // with 1985 or 1989 keeps its day and month and loses the year, so that resolving it later
    // picks the year nearest today. A clock time after an ISO date is ignored.
    const std::vector<Case> cases = {
        {"2024-02-29 07:00", cal(2, 29, 2024)},
        {"2024-02-29T07:00:00", cal(2, 29, 2024)},
        {"2024-02-30", std::nullopt},
        {"2025-3-4", cal(3, 4, 2025)},
        {"0000-02-29", cal(2, 29, 0)},  // year 0 of the proleptic calendar is a leap year
        {"0001-02-29", std::nullopt},
        {"1850-01-02", cal(1, 2, 1850)},  // any four-digit year in an ISO date
        {"4 de marzo de 2025", cal(3, 4, 2025)},
        {"4th mar", cal(3, 4)},
        {"4-mar-25", cal(3, 4, 2025)},
        {"mar. 4th, 2025", cal(3, 4, 2025)},
        {"march4", cal(3, 4)},
        {"March 4", cal(3, 4)},
        {"sept. 30", cal(9, 30)},
        {"march 4 1985", cal(3, 4)},  // a year out of range only goes missing beside a month word
        {"4 mar 1989", cal(3, 4)},
        {"4 mar 89", cal(3, 4, 2089)},
        {"feb 31", cal(2, 31)},  // kept; resolving it gives no date
        {"mar 32", std::nullopt},
        {"mon 4", std::nullopt},
        {"bob 4", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
}

// The weekday may stand on either side of the date and is stored as written, without a check
// against the date. weekday_years later uses it to find the year. A word that is no weekday, such
// as Bob, makes the whole text no date, so a name beside numbers is not taken for a header.
TEST(DatesParse, DatesWithWrittenWeekday) {
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    const std::vector<Case> cases = {
        {"Tue 3/4", pair(3, 4, std::nullopt, Day::Tuesday)},
        {"tue, 3/4", pair(3, 4, std::nullopt, Day::Tuesday)},
        {"Tue. 3/4/25", pair(3, 4, 2025, Day::Tuesday)},
        {"3/4 Tue", pair(3, 4, std::nullopt, Day::Tuesday)},
        {"3/4, Tue.", pair(3, 4, std::nullopt, Day::Tuesday)},
        {"T 3/4", pair(3, 4)},  // the letter is not kept
        {"Monday March 3", cal(3, 3, std::nullopt, Day::Monday)},
        {"Lunes 3 de marzo", cal(3, 3, std::nullopt, Day::Monday)},
        {"Mon 2025-03-03", cal(3, 3, 2025, Day::Monday)},
        {"Mon 3-4", pair(3, 4, std::nullopt, Day::Monday)},  // beside a weekday a dash pair is a date
        {"Bob 3/4", std::nullopt},
        {"3/4 Bob", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
}

TEST(DatesParse, FrenchAndCatalanDays) {
    // The offices of Quebec and Catalonia write their days in their own words; «sam» is Sam, a name,
    // unless a date stands beside it, and «març» (key «marc») a month only beside a day.
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    // The order of a numeric pair is kept in these languages too: "sam 06/02" gives 6 then 2, not
    // a date already read day first. "Mer/Wed" names one day in two languages and counts as one
    // weekday.
    const std::vector<Case> cases = {
        {"Lundi", wd(Day::Monday)},
        {"MERCREDI", wd(Day::Wednesday)},
        {"jeu.", wd(Day::Thursday)},
        {"Dimanche", wd(Day::Sunday)},
        {"Dilluns", wd(Day::Monday)},
        {"dimecres", wd(Day::Wednesday)},
        {"DIVENDRES", wd(Day::Friday)},
        {"Diumenge", wd(Day::Sunday)},
        {"dj", wd(Day::Thursday)},
        {"Sam", std::nullopt},
        {"sam 06/02", pair(6, 2, std::nullopt, Day::Saturday)},
        {"lun 02/03", pair(2, 3, std::nullopt, Day::Monday)},
        {"Mer/Wed 07-01", pair(7, 1, std::nullopt, Day::Wednesday)},
        {"vendredi 6 mars 2026", cal(3, 6, 2026, Day::Friday)},
        {"mardi 1er juillet", std::nullopt},  // «1er» is no day number the date patterns know
        {"Dilluns 2 de març", cal(3, 2, std::nullopt, Day::Monday)},
        {"24 juny 2024", cal(6, 24, 2024)},
        {"2 août", cal(8, 2)},
        {"Marc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
    // weekday_and_day reads a weekday with a bare day number, and the number is enough to make
    // "sam" Saturday. The extra parentheses round the pair are needed because the preprocessor
    // would otherwise split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(dates::weekday_and_day("Dijous 27"), (std::pair{Day::Thursday, 27u}));
    EXPECT_EQ(dates::weekday_and_day("sam 7"), (std::pair{Day::Saturday, 7u}));
    EXPECT_TRUE(dates::is_day_not_name("Vendredi"));
    EXPECT_TRUE(dates::is_day_not_name("dissabte"));
    // Sam alone must not count as a day, or a person's name in a cell would be lost as a header.
    // The full words above carry no such doubt.
    EXPECT_FALSE(dates::is_day_not_name("Sam"));
}

// Brackets round the date are accepted when a weekday stands outside them, while "(3/10)" alone is
// refused. Year-first dates also work with slashes or dots and become Calendar tokens, with the
// day checked against the month as for ISO dates. Two weekday names must mean the same day, or the
// header is refused.
TEST(DatesParse, HeadersPeopleWrite) {
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    const std::vector<Case> cases = {
        {"Mon (3/10)", pair(3, 10, std::nullopt, Day::Monday)},
        {"(3/10) Mon", pair(3, 10, std::nullopt, Day::Monday)},
        {"Tue [3/11/2025]", pair(3, 11, 2025, Day::Tuesday)},
        {"2025/03/10", cal(3, 10, 2025)},
        {"2025.3.10", cal(3, 10, 2025)},
        {"2025/02/30", std::nullopt},
        {"2025/03-10", std::nullopt},  // one separator throughout
        {"Mon 3-10", pair(3, 10, std::nullopt, Day::Monday)},
        {"Mon 3-3", pair(3, 3, std::nullopt, Day::Monday)},
        {"3-10", std::nullopt},  // without a weekday a small dash pair stays no date
        {"3-4", std::nullopt},
        {"Mon 10", std::nullopt},  // a weekday and a number date only in a run of them
        {"mon 4", std::nullopt},
        {"(3/10)", std::nullopt},
        // A sheet kept in two languages names each weekday twice: one header.
        {"LUNES / MON 3/10", pair(3, 10, std::nullopt, Day::Monday)},
        {"Mon/Lun 3/10", pair(3, 10, std::nullopt, Day::Monday)},
        {"MIÉRCOLES - WED 3/12", pair(3, 12, std::nullopt, Day::Wednesday)},
        {"Jueves / Thu", wd(Day::Thursday)},
        {"Lunes / Tue 3/11", std::nullopt},  // two different days are no header
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
}

// Covers the headers parse turns down, such as "Mon 10". No month is known, so the number need
// only lie from 1 to 31: 0, 32 and 100 fail. "Mon 3/10" is refused here because it is a full date,
// which parse reads itself.
TEST(DatesParse, WeekdayAndDayOfMonth) {
    using Found = std::optional<std::pair<Day, uint32_t>>;
    const std::vector<std::pair<std::string, Found>> cases = {
        {"Mon 10", std::pair{Day::Monday, 10u}},
        {"Monday 10", std::pair{Day::Monday, 10u}},
        {"Thu 13th", std::pair{Day::Thursday, 13u}},
        {"fri, 1", std::pair{Day::Friday, 1u}},
        {"Mon 32", std::nullopt},
        {"Mon 0", std::nullopt},
        {"Mon 100", std::nullopt},
        {"Mon", std::nullopt},
        {"Bob 10", std::nullopt},
        {"Mon 3/10", std::nullopt},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(dates::weekday_and_day(in), out) << in;
}

// The limit is 40 characters, counted after trimming and after runs of white space are collapsed.
TEST(DatesParse, LongTextsAreNoDates) {
    // "2025-03-04t" has 11 characters and 29 more make 40, the longest text still read. What
    // follows the t is treated like a time and ignored, so the filler does not spoil the date; one
    // more x makes 41 and the text is refused.
    const std::string forty = "2025-03-04t" + std::string(29, 'x');
    ASSERT_EQ(forty.size(), 40u);
    EXPECT_EQ(show(dates::parse(forty)), show(cal(3, 4, 2025)));
    EXPECT_EQ(show(dates::parse(forty + "x")), "none");
    // Trimmed characters and collapsed white space do not count.
    EXPECT_EQ(show(dates::parse("**  " + forty + "  ::")), show(cal(3, 4, 2025)));
}

// Digits must be ASCII in each number that matters. Digit tests that follow Unicode would match
// these texts, and the conversion to a number would then meet characters it cannot use. The year
// beside a month word may be unreadable without losing the date, just as a year out of range may.
TEST(DatesParse, DigitsOfOtherScriptsNeverRead) {
    struct Case {
        std::string in;
        std::optional<DayTok> out;
    };
    const std::vector<Case> cases = {
        {"٣/٤", std::nullopt},          // Arabic-Indic
        {"３/４", std::nullopt},         // full-width
        {"3/٤", std::nullopt},
        {"3/4/٢٥", std::nullopt},
        {"٢٠٢٥-03-04", std::nullopt},
        {"2025-٠٣-04", std::nullopt},
        {"mar ٤", std::nullopt},
        {"٤ mar", std::nullopt},
        {"mar 4, ٢٠٢٥", cal(3, 4)},     // only the year of a month-word date goes missing
        {"Tue ٣/٤", std::nullopt},
        {"٣/٤ Tue", std::nullopt},
        {"४ de marzo", std::nullopt},  // Devanagari
    };
    for (const auto& c : cases) EXPECT_EQ(show(dates::parse(c.in)), show(c.out)) << c.in;
    EXPECT_FALSE(dates::year_of("٢٠٢٥"));
    EXPECT_FALSE(dates::year_of("٩٩"));
    EXPECT_FALSE(dates::is_day_not_name("٣/٤"));
    EXPECT_FALSE(dates::week_anchor("Week of ٣/٤", ymd(2025, 3, 1)));
}

// Tests the small readers directly. year_of wants exactly two or four digits, so "+1" fails
// although it has two characters and a lenient number parser would take it.
TEST(DatesWords, YearWeekdayWordAndLetter) {
    struct YearCase {
        std::string in;
        std::optional<int32_t> out;
    };
    const std::vector<YearCase> years = {
        {"1990", 1990}, {"2100", 2100}, {"1989", std::nullopt}, {"2101", std::nullopt}, {"99", 2099},
        {"00", 2000},   {"7", std::nullopt}, {"123", std::nullopt}, {"+1", std::nullopt}, {"", std::nullopt},
        {"20x5", std::nullopt},
    };
    for (const auto& c : years) EXPECT_EQ(dates::year_of(c.in), c.out) << c.in;

    // weekday_word expects text already lowered and stripped of accents, such as "sabado", and
    // removes only trailing punctuation itself. A caller that passes the raw "Mon" gets nothing,
    // so the folding has to come first.
    EXPECT_EQ(dates::weekday_word("mie."), Day::Wednesday);
    EXPECT_EQ(dates::weekday_word("wed:"), Day::Wednesday);
    EXPECT_EQ(dates::weekday_word("sabado,"), Day::Saturday);
    EXPECT_EQ(dates::weekday_word("do"), Day::Sunday);
    EXPECT_EQ(dates::weekday_word("th"), std::nullopt);
    EXPECT_EQ(dates::weekday_word("Mon"), std::nullopt);  // expects a key
    EXPECT_EQ(dates::weekday_word("mon day"), std::nullopt);
    EXPECT_EQ(dates::weekday_word(":"), std::nullopt);

    // letter takes the one- and two-letter codes that weekday_word leaves, "th" among them. "thu"
    // is refused because it is a word, and a lone full stop leaves nothing once it is stripped.
    EXPECT_EQ(dates::letter("th."), Letter::Th);
    EXPECT_EQ(dates::letter("su"), Letter::Su);
    EXPECT_EQ(dates::letter("h"), Letter::Th);
    EXPECT_EQ(dates::letter("t"), Letter::T);
    EXPECT_EQ(dates::letter("thu"), std::nullopt);
    EXPECT_EQ(dates::letter("x"), std::nullopt);
    EXPECT_EQ(dates::letter("."), std::nullopt);
}

// resolve handles one token without neighbours and obeys day_first strictly: 13/4 read month first
// gives nothing rather than being swapped. Bare weekdays and letters give nothing because they
// need a week to be placed in.
TEST(DatesResolve, TokensToDates) {
    const Date today = ymd(2025, 3, 1);
    struct Case {
        DayTok tok;
        bool day_first;
        std::optional<Date> out;
    };
    // Without a year the nearest one is taken: from 1 March 2025, 20 December 2024 is 71 days back
    // and 20 December 2025 is 294 days ahead, so 2024 wins. Serial 1 is 31 December 1899, and the
    // accepted range ends at 2958465, the last day of year 9999.
    const std::vector<Case> cases = {
        {pair(3, 4), false, ymd(2025, 3, 4)},
        {pair(3, 4), true, ymd(2025, 4, 3)},
        {pair(13, 4), false, std::nullopt},  // month 13
        {pair(13, 4), true, ymd(2025, 4, 13)},
        {pair(2, 30, 2025), false, std::nullopt},
        {pair(12, 31, 2099), false, ymd(2099, 12, 31)},
        {cal(2, 29, 2024), false, ymd(2024, 2, 29)},
        {cal(2, 29, 2025), false, std::nullopt},
        {cal(2, 29, 0), false, ymd(0, 2, 29)},
        {cal(2, 31), false, std::nullopt},
        {cal(12, 20), false, ymd(2024, 12, 20)},
        {dates::SerialDay{45292}, false, ymd(2024, 1, 1)},
        {dates::SerialDay{1}, false, ymd(1899, 12, 31)},
        {dates::SerialDay{2958465}, false, ymd(9999, 12, 31)},
        {dates::SerialDay{0}, false, std::nullopt},
        {dates::SerialDay{2958466}, false, std::nullopt},
        {dates::SerialDay{-5}, false, std::nullopt},
        {wd(Day::Monday), false, std::nullopt},
        {let(Letter::M), false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dates::resolve(c.tok, c.day_first, today), c.out) << show(std::optional<DayTok>(c.tok));
}

// Only the year of `today` and the years next to it are candidates. A date that exists in none of
// them, or in no year at all, gives nothing instead of being moved to a neighbouring day.
TEST(DatesResolve, ClosestYear) {
    EXPECT_EQ(dates::closest_year(2, 29, ymd(2025, 3, 1)), ymd(2024, 2, 29));
    EXPECT_EQ(dates::closest_year(2, 29, ymd(2027, 1, 1)), ymd(2028, 2, 29));
    // 2025, 2026 and 2027 all lack a 29 February. The two cases above succeed because a leap year
    // lies directly before 2025 and directly after 2027.
    EXPECT_EQ(dates::closest_year(2, 29, ymd(2026, 6, 1)), std::nullopt);  // no leap year near
    EXPECT_EQ(dates::closest_year(1, 1, ymd(2024, 7, 2)), ymd(2024, 1, 1));  // 183 days either way: earlier wins
    EXPECT_EQ(dates::closest_year(12, 31, ymd(2025, 1, 1)), ymd(2024, 12, 31));
    // The nearest year need not be the current one: 2 January 2026 is three days ahead, while 2
    // January 2025 is almost a year back.
    EXPECT_EQ(dates::closest_year(1, 2, ymd(2025, 12, 30)), ymd(2026, 1, 2));
    EXPECT_EQ(dates::closest_year(13, 1, ymd(2025, 1, 1)), std::nullopt);
    EXPECT_EQ(dates::closest_year(12, 32, ymd(2025, 1, 1)), std::nullopt);
    EXPECT_EQ(dates::closest_year(0, 5, ymd(2025, 1, 1)), std::nullopt);
    EXPECT_EQ(dates::closest_year(4, 31, ymd(2025, 1, 1)), std::nullopt);
}

// week_anchor returns the date the title names, not the first day of its week: "W/E 3-9-25" gives
// 9 March, the day the week ends. A date without a week or starting word before it, such as "3/4",
// is no anchor.
TEST(DatesWeekAnchor, Titles) {
    const Date today = ymd(2025, 3, 1);
    struct Case {
        std::string in;
        std::optional<Date> out;
    };
    // The words around the date may be long or in two languages, and of a span the first date
    // counts. "Week of 13/3" shows that a number over 12 sets the order for that title alone,
    // since no day-first hint is passed in.
    const std::vector<Case> cases = {
        {"Week of 3/4 - 3/10", ymd(2025, 3, 4)},  // the whole rest is no date; its first word is
        {"Semana del 4 de marzo", ymd(2025, 3, 4)},
        {"Week of 13/3", ymd(2025, 3, 13)},       // day first when the numbers say so
        {"W/E 3-9-25", ymd(2025, 3, 9)},
        {"WE 3/9", ymd(2025, 3, 9)},
        {"Wk of 3/4", ymd(2025, 3, 4)},
        {"WEEK OF: March 3, 2025", ymd(2025, 3, 3)},
        {"Week starting 3/3/25 to 3/9/25", ymd(2025, 3, 3)},
        {"Schedule for the week of 3/3", ymd(2025, 3, 3)},
        {"Crew schedule - week beginning 3/3", ymd(2025, 3, 3)},
        {"Starting 3/3", ymd(2025, 3, 3)},
        {"Semaine du 2025-03-03", ymd(2025, 3, 3)},
        {"Horaire \u2014 Semaine du / Week of 2025-03-03", ymd(2025, 3, 3)},  // the week words in two languages
        {"Setmana del 3 de març de 2025", ymd(2025, 3, 3)},
        {"Week of 2/30/2025", std::nullopt},  // a date token that names no day ends the search
        {"Week of mon", std::nullopt},
        {"Schedule", std::nullopt},
        {"3/4", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(dates::week_anchor(c.in, today), c.out) << c.in;
}

// "we" and "wk" are keywords, so surnames ending in "we" would turn into week titles if a match
// were allowed inside a word. A digit before the keyword blocks it too, as in "2wk". A rejected
// match must not end the search, or "Howe week of 3/10" would lose its real keyword.
TEST(DatesWeekAnchor, KeywordsOnlyAtTheStartOfAWord) {
    const Date today = ymd(2025, 3, 1);
    struct Case {
        std::string in;
        std::optional<Date> out;
    };
    const std::vector<Case> cases = {
        {"Rowe 3/4", std::nullopt},
        {"lowe 3/4", std::nullopt},
        {"LOWE 3/4", std::nullopt},
        {"Crowe 3/4", std::nullopt},
        {"Dwe 3/4", std::nullopt},
        {"restarting 3/10", std::nullopt},
        {"2wk 3/4", std::nullopt},
        {"Howe week of 3/10", ymd(2025, 3, 10)},  // a real keyword later in the text still counts
        {"Crowe - starting 3/10", ymd(2025, 3, 10)},
        {"(Week of 3/10", ymd(2025, 3, 10)},
        {"Semana: 3/10", ymd(2025, 3, 10)},
        {"Øwe 3/4", std::nullopt},  // letters of any script
    };
    for (const auto& c : cases) EXPECT_EQ(dates::week_anchor(c.in, today), c.out) << c.in;
}

// week_title gives more than the anchor. The WeekTitle values below hold, in order, the named
// date, whether it ends the week, whether the year was written, the week number, and the date
// under the other day-month order if that is still possible.
TEST(DatesWeekAnchor, WeekTitlesAndTheirWeeks) {
    const Date today = ymd(2025, 3, 1);
    struct Case {
        std::string in;
        std::optional<dates::WeekTitle> title;
        std::optional<Date> start;
    };
    // week_start goes back six days from a week's end, so 14 March gives 8 March, and otherwise
    // back to Monday, so Tuesday 2 September gives 1 September, but a Sunday stays put. With a
    // written year a single Monday reading wins: 02/03/2026 is Tuesday 3 February or Monday 2
    // March, so March is taken and no alternative kept. Without one, each reading finds its own
    // nearest year, which is why 3/10 keeps 3 October 2024 beside 10 March 2025.
    const std::vector<Case> cases = {
        {"W/E 3/14/2025", dates::WeekTitle{ymd(2025, 3, 14), true, true}, ymd(2025, 3, 8)},
        {"Week ending 3/14/2025", dates::WeekTitle{ymd(2025, 3, 14), true, true}, ymd(2025, 3, 8)},
        {"wk ending 3/16", dates::WeekTitle{ymd(2025, 3, 16), true}, ymd(2025, 3, 10)},
        {"w.e. 3/14", dates::WeekTitle{ymd(2025, 3, 14), true}, ymd(2025, 3, 8)},
        {"Week ended March 14, 2025", dates::WeekTitle{ymd(2025, 3, 14), true, true}, ymd(2025, 3, 8)},
        {"Week of 9/2/2025", dates::WeekTitle{ymd(2025, 9, 2), false, true, std::nullopt, ymd(2025, 2, 9)},
         ymd(2025, 9, 1)},  // a Tuesday
        {"Week of 3/10", dates::WeekTitle{ymd(2025, 3, 10), false, false, std::nullopt, ymd(2024, 10, 3)},
         ymd(2025, 3, 10)},
        {"Week of 3/9", dates::WeekTitle{ymd(2025, 3, 9), false, false, std::nullopt, ymd(2024, 9, 3)},
         ymd(2025, 3, 9)},  // a Sunday opens its week
        {"Weekend 3/15", std::nullopt, std::nullopt},
        {"Schedule", std::nullopt, std::nullopt},
        // A week number: weeks from Monday, week 1 holding 4 January; without a year, the nearest, and
        // only within eight weeks of today's.
        {"WEEK 11 - 2025", dates::WeekTitle{ymd(2025, 3, 10), false, true, 11}, ymd(2025, 3, 10)},
        {"Semana 11 de 2025", dates::WeekTitle{ymd(2025, 3, 10), false, true, 11}, ymd(2025, 3, 10)},
        {"2025 - Wk #11", dates::WeekTitle{ymd(2025, 3, 10), false, true, 11}, ymd(2025, 3, 10)},
        {"Week 1, 2026", dates::WeekTitle{ymd(2025, 12, 29), false, true, 1}, ymd(2025, 12, 29)},
        {"Week 53 - 2026", dates::WeekTitle{ymd(2026, 12, 28), false, true, 53}, ymd(2026, 12, 28)},
        {"Week 53 - 2025", std::nullopt, std::nullopt},  // 2025 has 52 weeks
        {"Week 11", dates::WeekTitle{ymd(2025, 3, 10), false, false, 11}, ymd(2025, 3, 10)},
        {"Wk 11", dates::WeekTitle{ymd(2025, 3, 10), false, false, 11}, ymd(2025, 3, 10)},
        {"Week 50", std::nullopt, std::nullopt},  // last December's is the nearest, but 12 weeks off
        {"Week 50 - 2024", dates::WeekTitle{ymd(2024, 12, 9), false, true, 50}, ymd(2024, 12, 9)},
        {"Week 3 of March", std::nullopt, std::nullopt},
        {"Week 0 - 2025", std::nullopt, std::nullopt},
        // After a week word two numbers with a dash are a date, as a tab's name must write one.
        {"Wk 3-10", dates::WeekTitle{ymd(2025, 3, 10), false, false, std::nullopt, ymd(2024, 10, 3)},
         ymd(2025, 3, 10)},
        // Week commencing and week beginning; of a date that reads both ways, the Monday it names.
        {"w/c 14/04/2025", dates::WeekTitle{ymd(2025, 4, 14), false, true}, ymd(2025, 4, 14)},
        {"W/C 02/03/2026", dates::WeekTitle{ymd(2026, 3, 2), false, true}, ymd(2026, 3, 2)},
        {"Week commencing 10/03/2025", dates::WeekTitle{ymd(2025, 3, 10), false, true}, ymd(2025, 3, 10)},
        {"w/b 3/10/25", dates::WeekTitle{ymd(2025, 3, 10), false, true}, ymd(2025, 3, 10)},
        {"wc 15.06.26", dates::WeekTitle{ymd(2026, 6, 15), false, true}, ymd(2026, 6, 15)},
        {"Labour w-c 14-04-25", dates::WeekTitle{ymd(2025, 4, 14), false, true}, ymd(2025, 4, 14)},
        // Both readings Mondays: month first, with the day-first reading kept for a day-first sheet.
        {"W/C 11/01/27", dates::WeekTitle{ymd(2027, 11, 1), false, true, std::nullopt, ymd(2027, 1, 11)},
         ymd(2027, 11, 1)},
        // Without its year the title's weekday is the year's guess: month first still, whatever day it is.
        {"Week of 3/2", dates::WeekTitle{ymd(2025, 3, 2), false, false, std::nullopt, ymd(2025, 2, 3)}, ymd(2025, 3, 2)},
        {"WC refit 3/10", std::nullopt, std::nullopt},
        {"Bowc 3/10", std::nullopt, std::nullopt},
        // A span of days before its month is the first of them, not a dash pair read as a date.
        {"Week 9-13 Mar 2026", dates::WeekTitle{ymd(2026, 3, 9), false, true}, ymd(2026, 3, 9)},
        {"Semana 9-13 de marzo de 2026", dates::WeekTitle{ymd(2026, 3, 9), false, true}, ymd(2026, 3, 9)},
        // ... also when the title goes on after a dash with the firm's name.
        {"Semana 9-13 diciembre 2024 - Cubiertas Naranco", dates::WeekTitle{ymd(2024, 12, 9), false, true},
         ymd(2024, 12, 9)},
    };
    for (const auto& c : cases) {
        const auto title = dates::week_title(c.in, today);
        EXPECT_EQ(title, c.title) << c.in;
        // week_start needs a title, so it is called only when there is one; a text without a title
        // must have no start in the table either.
        EXPECT_EQ(title ? std::optional<Date>(dates::week_start(*title)) : std::nullopt, c.start) << c.in;
        if (title) {
            // The two functions must agree on the named date. This is checked only where a title
            // was found, so the table says nothing about what week_anchor makes of the other
            // texts.
            EXPECT_EQ(dates::week_anchor(c.in, today), title->named) << c.in;
        }
    }
}

// Only a title that plainly counts the calendar's weeks dates a sheet by its week number; a week
// number that counts something else is no week title at all.
TEST(DatesWeekNumber, PlainWeekNumbersOnly) {
    // A Wednesday, so the week number is measured from the Monday of this week, 10 March, rather
    // than from the day itself.
    const Date today = ymd(2025, 3, 12);  // week 11
    struct Case {
        std::string in;
        std::optional<int> week;
        // Empty while `week` is set when the number was understood but its week lies too far from
        // today to be trusted without a year.
        std::optional<Date> monday;
    };
    // Three outcomes are told apart: no week number, a number without a Monday, and both. The
    // window is eight weeks either way: 10 March plus 56 days is 5 May, week 19, and minus 56 days
    // is 13 January, week 3. Weeks 2 and 20 are one beyond it, unless the year is written.
    const std::vector<Case> cases = {
        {"Week 11", 11, ymd(2025, 3, 10)},
        {"WK 11", 11, ymd(2025, 3, 10)},
        {"Week #11", 11, ymd(2025, 3, 10)},
        {"Week No. 11", 11, ymd(2025, 3, 10)},
        {"Week 11 - 2025", 11, ymd(2025, 3, 10)},
        {"Week 11 (2025)", 11, ymd(2025, 3, 10)},
        {"Week 11/2025", 11, ymd(2025, 3, 10)},
        {"WEEK: 11", 11, ymd(2025, 3, 10)},
        {"Week - 11", 11, ymd(2025, 3, 10)},
        {"Week 11 (3/10 - 3/14)", 11, ymd(2025, 3, 10)},  // its days beside it
        {"Sem 11", 11, ymd(2025, 3, 10)},
        {"Crew Schedule - Week 11", 11, ymd(2025, 3, 10)},
        {"Crew Schedule Week 11", 11, ymd(2025, 3, 10)},
        {"Week 11 Schedule", 11, ymd(2025, 3, 10)},
        {"Acme Plumbing | Week 11 | 2025", 11, ymd(2025, 3, 10)},  // beside its year, a firm's name is fine
        {"Week 19", 19, ymd(2025, 5, 5)},                          // eight weeks ahead: taken
        {"Week 3", 3, ymd(2025, 1, 13)},                           // eight weeks back: taken
        {"Week 2", 2, std::nullopt},                               // nine weeks back: not taken
        {"Week 20", 20, std::nullopt},
        {"Week 2 - 2025", 2, ymd(2025, 1, 6)},  // its year written: always taken
        {"Pay week 6", std::nullopt, std::nullopt},
        {"Week 2 of 6", std::nullopt, std::nullopt},
        {"Week 3 of job", std::nullopt, std::nullopt},
        {"Job week 3", std::nullopt, std::nullopt},
        {"Acme Plumbing - Week 11", std::nullopt, std::nullopt},  // other words, no year
        {"Week 3 of March", std::nullopt, std::nullopt},
        {"Weekly", std::nullopt, std::nullopt},
        {"Week of 3/10", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto n = dates::week_number(c.in, today);
        EXPECT_EQ(n ? std::optional<int>(n->week) : std::nullopt, c.week) << c.in;
        EXPECT_EQ(n ? n->monday : std::nullopt, c.monday) << c.in;
        // A week number not taken, or one that counts something else, names no week.
        const auto title = dates::week_title(c.in, today);
        // week_title must follow week_number: it carries the number only if a Monday was found.
        // "Week of 3/10" is a title as well, but it goes by its date, so its week field is empty
        // and the comparison still holds.
        EXPECT_EQ(title ? title->week : std::nullopt, c.monday ? c.week : std::nullopt) << c.in;
    }
}

// A sheet's name may name its week: a week title, or a day alone (a tab per week named by its Monday).
TEST(DatesWeekNumber, SheetNamesThatNameTheirWeek) {
    const Date today = ymd(2025, 3, 12);
    struct Case {
        std::string in;
        std::optional<Date> start;
    };
    // A sheet's name is read more freely than a cell: "3-10" alone counts here though parse
    // refuses it. Names that give only a month or a year do not name a week. "Week of 3-12" starts
    // on Monday the 10th because week_start goes back from Wednesday.
    const std::vector<Case> cases = {
        {"Week 11", ymd(2025, 3, 10)},
        {"Wk 3-10", ymd(2025, 3, 10)},
        {"3-10", ymd(2025, 3, 10)},
        {"3.10.25", ymd(2025, 3, 10)},
        {"Mar 10", ymd(2025, 3, 10)},
        {"Mar 10-14", ymd(2025, 3, 10)},
        {"3-10 to 3-14", ymd(2025, 3, 10)},
        {"Week of 3-12", ymd(2025, 3, 10)},
        {"Sheet1", std::nullopt},
        {"June 2025", std::nullopt},
        {"2025", std::nullopt},
        {"Week 2", std::nullopt},
        {"Crew", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto title = dates::name_title(c.in, today);
        EXPECT_EQ(title ? std::optional<Date>(dates::week_start(*title)) : std::nullopt, c.start) << c.in;
    }
}

// A week title without its year names the first day of the week of the weekdays under it, in the
// year that puts it there, when the year nearest today does not and the title is not this week's.
TEST(DatesWeekTitleYear, TheTitleNamesTheFirstDayOfItsWeek) {
    using dates::Day;
    struct Case {
        std::string label;
        Date named;
        // The weekdays on which the named date may fall; if the list is empty the date is returned
        // unchanged.
        std::vector<Day> fits;
        Date today;
        Date out;
    };
    // 10 March 2027 is the nearest to December 2026 but falls on a Wednesday, and 10 March 2025 is
    // a Monday, so the title moves back two years. The Tuesday case does not fit either, yet
    // stays, because its date lies in the same week as today and moving it would send a current
    // sheet into another year.
    const std::vector<Case> cases = {
        {"Monday 3/10, checked long after", ymd(2027, 3, 10), {Day::Monday}, ymd(2026, 12, 17), ymd(2025, 3, 10)},
        {"fits the nearest year already", ymd(2025, 3, 10), {Day::Monday}, ymd(2025, 9, 1), ymd(2025, 3, 10)},
        {"this week's sheet, a Tuesday after a holiday",
         ymd(2025, 3, 11),
         {Day::Monday},
         ymd(2025, 3, 12),
         ymd(2025, 3, 11)},
        {"a Sunday-first week", ymd(2027, 3, 9), {Day::Sunday}, ymd(2026, 12, 17), ymd(2025, 3, 9)},
        {"a week ending on Friday", ymd(2027, 3, 14), {Day::Friday}, ymd(2026, 12, 17), ymd(2025, 3, 14)},
        {"nothing to fit", ymd(2027, 3, 10), {}, ymd(2026, 12, 17), ymd(2027, 3, 10)},
    };
    for (const auto& c : cases) EXPECT_EQ(dates::fit_title_year(c.named, c.fits, c.today), c.out) << c.label;
}

// week_label recognises a title that stops where its date should be, and says whether that date
// will end the week. The result is an optional bool, so "Week of:" gives a present value that is
// false; a caller must test for presence first and read the value second. A title that already
// holds its date is no label.
TEST(DatesWeekAnchor, TitlesWithTheirDateInTheNextCell) {
    const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
        {"Week of:", false}, {"WEEK OF", false}, {"Week Ending:", true}, {"W/E", true}, {"w.e.", true},
        {"Wk of -", false},  {"Semana del:", false}, {"Week", std::nullopt}, {"Starting", std::nullopt},
        {"Week of 3/10", std::nullopt}, {"Weekly notes", std::nullopt}, {"Name", std::nullopt},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(dates::week_label(in), out) << in;
}

// Turns weekday tokens into days by their order alone. Letters take their meaning from their
// neighbours, and a token that carries a date makes the whole sequence fail.
TEST(DatesRuns, WeekdaySequence) {
    using L = Letter;
    struct Case {
        std::vector<DayTok> in;
        std::optional<std::vector<Day>> out;
    };
    // In M T W T F S S the first T follows Monday and is Tuesday, the second follows Wednesday and
    // is Thursday. T before F is Thursday, while a lone T is Tuesday and a lone S Sunday. Written
    // words may skip days, as in Mon, Wed, Fri, but letters may not. The step into the next week
    // goes from Sunday to Monday, so Fri, Mon fails while Fri, Sun, Mon holds.
    const std::vector<Case> cases = {
        {{let(L::M), let(L::T), let(L::W), let(L::T), let(L::F), let(L::S), let(L::S)},
         std::vector<Day>{Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday, Day::Saturday,
                          Day::Sunday}},
        {{let(L::S), let(L::S)}, std::vector<Day>{Day::Saturday, Day::Sunday}},
        {{let(L::S)}, std::vector<Day>{Day::Sunday}},
        {{let(L::T)}, std::vector<Day>{Day::Tuesday}},
        {{let(L::T), let(L::F)}, std::vector<Day>{Day::Thursday, Day::Friday}},
        {{let(L::S), let(L::M), let(L::T)}, std::vector<Day>{Day::Sunday, Day::Monday, Day::Tuesday}},
        {{let(L::Th), let(L::F)}, std::vector<Day>{Day::Thursday, Day::Friday}},
        {{wd(Day::Monday), wd(Day::Wednesday), wd(Day::Friday)},
         std::vector<Day>{Day::Monday, Day::Wednesday, Day::Friday}},
        {{wd(Day::Saturday), wd(Day::Sunday), wd(Day::Monday)},
         std::vector<Day>{Day::Saturday, Day::Sunday, Day::Monday}},
        {{wd(Day::Friday), wd(Day::Monday)}, std::nullopt},
        {{wd(Day::Monday), wd(Day::Monday)}, std::nullopt},
        {{wd(Day::Friday), wd(Day::Sunday), wd(Day::Monday)},  // a gap, then on into the next week
         std::vector<Day>{Day::Friday, Day::Sunday, Day::Monday}},
        {{wd(Day::Monday), let(L::T), wd(Day::Thursday)}, std::vector<Day>{Day::Monday, Day::Tuesday, Day::Thursday}},
        {{wd(Day::Monday), let(L::W)}, std::nullopt},  // a letter may not skip a day
        {{wd(Day::Monday), pair(3, 4)}, std::nullopt},
        {{pair(3, 4)}, std::nullopt},
        {{}, std::nullopt},
    };
    // The cases have no names, so a failure reports the position in the table, counted from zero.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(dates::weekday_sequence(cases[i].in), cases[i].out) << "case " << i;
}

// The second argument opens a window of seven days, and each weekday gets its one date inside it.
// Results keep the order of the input, so a Sunday-first list from Monday 3 March gives the 9th,
// 3rd and 4th, which is not ascending.
TEST(DatesRuns, WeekdaysInWeek) {
    const Date monday = ymd(2025, 3, 3);
    const std::vector<Day> sun_first = {Day::Sunday, Day::Monday, Day::Tuesday};
    EXPECT_EQ(dates::weekdays_in_week(sun_first, monday),
              (std::vector<Date>{ymd(2025, 3, 9), ymd(2025, 3, 3), ymd(2025, 3, 4)}));
    // The window need not open on a Monday: from Wednesday 5 March it runs to the 11th, so
    // Wednesday is the 5th and Monday the 10th.
    const std::vector<Day> mon = {Day::Monday, Day::Wednesday};
    EXPECT_EQ(dates::weekdays_in_week(mon, ymd(2025, 3, 5)), (std::vector<Date>{ymd(2025, 3, 10), ymd(2025, 3, 5)}));
}

// resolve_run reads a row of headers together and gives a date for each token or nothing at all.
// One impossible date fails the run, since a gap would leave the remaining dates out of step with
// their columns.
TEST(DatesRuns, ResolveRun) {
    struct Case {
        std::string name;
        std::vector<DayTok> tokens;
        // The week in which a run of bare weekdays is placed, as in weekdays_in_week. Without it
        // such a run has no dates.
        std::optional<Date> anchor;
        Date today;
        bool day_first;
        std::optional<std::vector<Date>> out;
    };
    const Date march = ymd(2025, 3, 10);
    // The first case reads month first as 3 January to 3 May, 120 days, and day first as 1 to 5
    // March, so the closer reading beats the hint. Across the new year, 1 January 2025 is nearest
    // to 1 July 2025 (181 days against 184), but it must follow 31 December 2025 and so moves to
    // 2026. In the case with a dated neighbour, 29 December moves from 2024 to 2025 to stand just
    // before 2 January 2026.
    const std::vector<Case> cases = {
        {"month first spans months, day first one week",
         {pair(1, 3), pair(2, 3), pair(3, 3), pair(4, 3), pair(5, 3)}, std::nullopt, march, false,
         std::vector<Date>{ymd(2025, 3, 1), ymd(2025, 3, 2), ymd(2025, 3, 3), ymd(2025, 3, 4), ymd(2025, 3, 5)}},
        {"month first", {pair(3, 1), pair(3, 2), pair(3, 3)}, std::nullopt, march, false,
         std::vector<Date>{ymd(2025, 3, 1), ymd(2025, 3, 2), ymd(2025, 3, 3)}},
        {"day-first preference", {pair(3, 4), pair(4, 4)}, std::nullopt, march, true,
         std::vector<Date>{ymd(2025, 4, 3), ymd(2025, 4, 4)}},
        {"a second number above 12 overrides the preference", {pair(3, 13), pair(3, 14)}, std::nullopt, march, true,
         std::vector<Date>{ymd(2025, 3, 13), ymd(2025, 3, 14)}},
        {"a first number above 12 reads day first", {pair(13, 3), pair(14, 3)}, std::nullopt, march, false,
         std::vector<Date>{ymd(2025, 3, 13), ymd(2025, 3, 14)}},
        {"day first no tighter: month first stays", {pair(1, 1), pair(5, 12)}, std::nullopt, march, false,
         std::vector<Date>{ymd(2025, 1, 1), ymd(2025, 5, 12)}},
        {"a second number above 12 keeps month first", {pair(1, 1), pair(2, 20)}, std::nullopt, march, false,
         std::vector<Date>{ymd(2025, 1, 1), ymd(2025, 2, 20)}},
        {"across the new year", {pair(12, 29), pair(12, 30), pair(12, 31), pair(1, 1), pair(1, 2)}, std::nullopt,
         ymd(2025, 7, 1), false,
         std::vector<Date>{ymd(2025, 12, 29), ymd(2025, 12, 30), ymd(2025, 12, 31), ymd(2026, 1, 1),
                           ymd(2026, 1, 2)}},
        {"a yearless date before a dated one moves on", {pair(12, 29), pair(1, 2, 2026)}, std::nullopt,
         ymd(2025, 1, 20), false, std::vector<Date>{ymd(2025, 12, 29), ymd(2026, 1, 2)}},
        {"serial days", {dates::SerialDay{45292}, dates::SerialDay{45293}}, std::nullopt, march, false,
         std::vector<Date>{ymd(2024, 1, 1), ymd(2024, 1, 2)}},
        {"month words", {cal(3, 3), cal(3, 4)}, std::nullopt, march, false,
         std::vector<Date>{ymd(2025, 3, 3), ymd(2025, 3, 4)}},
        {"an impossible date fails the run", {pair(2, 28, 2025), pair(2, 29, 2025)}, std::nullopt, march, false,
         std::nullopt},
        {"weekdays mixed with dates", {wd(Day::Monday), pair(3, 4)}, std::nullopt, march, false, std::nullopt},
        {"weekdays without an anchor", {wd(Day::Monday), wd(Day::Tuesday)}, std::nullopt, march, false,
         std::nullopt},
        {"weekdays in the anchor's week", {let(Letter::S), let(Letter::M), let(Letter::T)}, ymd(2025, 3, 3), march,
         false, std::vector<Date>{ymd(2025, 3, 9), ymd(2025, 3, 3), ymd(2025, 3, 4)}},
        {"weekdays that do not follow", {wd(Day::Friday), wd(Day::Monday)}, ymd(2025, 3, 3), march, false,
         std::nullopt},
        {"no tokens", {}, ymd(2025, 3, 3), march, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(dates::resolve_run(c.tokens, c.anchor, c.today, c.day_first)), show(c.out)) << c.name;
}

// run_day_first returns just the choice of order that a run calls for. Its third argument is the
// sheet's leaning, a hint that holds unless the numbers or the distances speak clearly against it.
TEST(DatesRuns, TwoNumberOrderFromHowCloseTheDatesLie) {
    struct Case {
        std::string name;
        std::vector<DayTok> tokens;
        bool leaning;
        bool day_first;
    };
    const Date today = ymd(2025, 3, 10);
    // For 1/2 and 2/3 the dates lie 32 days apart month first and 29 day first, too little
    // difference to overturn either leaning, so the same tokens appear with both answers. The run
    // from 3/3 to 3/6 spans 3 days month first and 92 day first, which does overturn it. A number
    // over 12 leaves only one order and overrides the leaning outright.
    const std::vector<Case> cases = {
        {"five weekdays day first", {pair(3, 3, 2025), pair(4, 3, 2025), pair(5, 3, 2025), pair(6, 3, 2025)}, false,
         true},
        {"a week month first", {pair(3, 3), pair(3, 4), pair(3, 5)}, false, false},
        {"a sheet leaning day first keeps it when month first is not much closer", {pair(1, 2), pair(2, 3)}, true, true},
        {"and a sheet leaning month first keeps that", {pair(1, 2), pair(2, 3)}, false, false},
        {"a sheet leaning day first reads a week month first", {pair(3, 3), pair(3, 4), pair(3, 5), pair(3, 6)}, true,
         false},
        {"nearly as far apart either way: the leaning holds", {pair(3, 1, 2025), pair(5, 3, 2025)}, false, false},
        {"an order that puts headers backwards loses", {pair(1, 1), pair(5, 12)}, false, false},
        {"a number over 12 decides", {pair(3, 13), pair(3, 14)}, true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(dates::run_day_first(c.tokens, today, c.leaning), c.day_first) << c.name;
}

// The year of yearless dates that write their weekdays: the whole years moved from the year nearest
// today, and the run read with them.
TEST(DatesYear, WrittenWeekdaysChooseTheYear) {
    struct Case {
        std::string name;
        std::vector<DayTok> tokens;
        Date today;
        // Whole years to add to the year nearest today; negative goes back. It is one shift for
        // the whole run, not a year number.
        int years;
        std::vector<Date> dates;  // the run read with those years
    };
    // Builds consecutive days, carrying over month ends: four days from 27 February 2020 end on 1
    // March. The result of calendar::make is dereferenced directly, so the starting date must
    // exist.
    auto week = [](int year, unsigned month, unsigned day, int count) {
        std::vector<Date> out;
        for (int i = 0; i < count; ++i) out.push_back(calendar::add_days(*calendar::make(year, month, day), i));
        return out;
    };
    const std::vector<DayTok> march_3 = {pair(3, 3, std::nullopt, Day::Monday), pair(3, 4, std::nullopt, Day::Tuesday),
                                         pair(3, 5, std::nullopt, Day::Wednesday),
                                         pair(3, 6, std::nullopt, Day::Thursday), pair(3, 7, std::nullopt, Day::Friday)};
    // From 5 December 2026 the nearest 3 March is in 2027, so the answer -2 means 2025, not 2024.
    // From September 2028 the nearest is 2029, hence -4. The leap-day run must work although 2025
    // to 2027 have no 29 February: its other dates start from 2026, and -6 reaches 2020. The run
    // across New Year starts from December 2026 and January 2027, and one shift of -1 keeps the
    // two parts together.
    const std::vector<Case> cases = {
        {"checked that week", march_3, ymd(2025, 3, 5), 0, week(2025, 3, 3, 5)},
        {"checked 21 months later", march_3, ymd(2026, 12, 5), -2, week(2025, 3, 3, 5)},
        // 2031 fits as well and lies nearer, but a year ahead counts as two behind.
        {"checked 3½ years later", march_3, ymd(2028, 9, 5), -4, week(2025, 3, 3, 5)},
        {"checked the year before", march_3, ymd(2024, 1, 10), 1, week(2025, 3, 3, 5)},
        {"one slip: the year that fits the rest, the slip still off",
         {pair(3, 3, std::nullopt, Day::Monday), pair(3, 4, std::nullopt, Day::Tuesday),
          pair(3, 5, std::nullopt, Day::Thursday), pair(3, 6, std::nullopt, Day::Thursday)},
         ymd(2026, 12, 5), -2, week(2025, 3, 3, 4)},
        {"no year fits every weekday: as many as today's own, so today's",
         {pair(3, 10, std::nullopt, Day::Monday), pair(3, 11, std::nullopt, Day::Wednesday),
          pair(3, 12, std::nullopt, Day::Friday)},
         ymd(2025, 3, 10), 0, week(2025, 3, 10, 3)},
        {"a tie between an earlier and a later year: the earlier",
         {pair(3, 2, std::nullopt, Day::Monday), pair(3, 3, std::nullopt, Day::Tuesday)}, ymd(2023, 3, 1), -3,
         week(2020, 3, 2, 2)},
        {"a later year a year ahead wins over one five behind",
         {pair(3, 2, std::nullopt, Day::Monday), pair(3, 3, std::nullopt, Day::Tuesday)}, ymd(2025, 3, 12), 1,
         week(2026, 3, 2, 2)},
        {"a leap day with no leap year near today",
         {cal(2, 27, std::nullopt, Day::Thursday), cal(2, 28, std::nullopt, Day::Friday),
          cal(2, 29, std::nullopt, Day::Saturday), cal(3, 1, std::nullopt, Day::Sunday)},
         ymd(2026, 6, 1), -6, week(2020, 2, 27, 4)},
        {"a run across New Year",
         {pair(12, 29, std::nullopt, Day::Monday), pair(12, 30, std::nullopt, Day::Tuesday),
          pair(1, 1, std::nullopt, Day::Thursday), pair(1, 2, std::nullopt, Day::Friday)},
         ymd(2027, 6, 20), -1,
         {ymd(2025, 12, 29), ymd(2025, 12, 30), ymd(2026, 1, 1), ymd(2026, 1, 2)}},
        {"Spanish weekday names", {cal(7, 7, std::nullopt, Day::Monday), cal(7, 8, std::nullopt, Day::Tuesday)},
         ymd(2027, 12, 1), -2, week(2025, 7, 7, 2)},
        {"dates that write no weekday follow today", {pair(3, 3), pair(3, 4)}, ymd(2026, 12, 5), 0,
         week(2027, 3, 3, 2)},
        {"a written year is kept", {pair(3, 3, 2025, Day::Monday), pair(3, 4, 2025, Day::Tuesday)}, ymd(2028, 9, 5), 0,
         week(2025, 3, 3, 2)},
    };
    for (const auto& c : cases) {
        // The last argument says the tokens form one run, whose dates must follow each other; with
        // false each date finds its nearest year alone.
        const int years = dates::weekday_years(c.tokens, false, c.today, true);
        EXPECT_EQ(years, c.years) << c.name;
        // The shift is fed back into resolve_run, which shows that both functions count from the
        // same starting year. If one of them changed how it picks that year, the shift would land
        // on the wrong dates.
        EXPECT_EQ(show(dates::resolve_run(c.tokens, std::nullopt, c.today, false, years)), show(c.dates)) << c.name;
    }
    // Dates read alone (a list's cells), each moved by the same years.
    EXPECT_EQ(dates::weekday_years(march_3, false, ymd(2026, 12, 5), false), -2);
    // The counterpart for a single date: 3 March resolves to 2027 from this `today`, and two years
    // back gives 2025.
    EXPECT_EQ(dates::resolve_moved(march_3[0], false, ymd(2026, 12, 5), -2), ymd(2025, 3, 3));
}

// is_day_not_name is stricter than parse, as it decides whether a cell could still be a person's
// name.
TEST(DatesNames, DayNotName) {
    for (std::string s : {"Monday", "wed.", "*Sunday*", "THURS:", "Miércoles", "M", "th", "3/4", "March 4", "Tue 3/4"})
        EXPECT_TRUE(dates::is_day_not_name(s)) << s;
    // "Lun" shows the difference: parse reads it as Monday, yet here it is no certain day, because
    // such short forms may also be names. A text with a further word, like "Mar Lopez", is not a
    // day either.
    for (std::string s : {"Dom", "Mo", "Mar", "Lun", "Vie", "Bob", "", "Mar Lopez"})
        EXPECT_FALSE(dates::is_day_not_name(s)) << s;
}

// What a title, a name or a stamp states of its own time: whole dates, months with their year, and
// (in titles and names) years alone; never a number that is part of a code, a phone number or a house.
TEST(DatesStated, WhatATextStatesOfItsTime) {
    using P = dates::Precision;
    struct Case {
        std::string in;
        bool years;
        std::vector<dates::Stated> out;
    };
    // Of a span the last date is reported, so 3/10 - 3/14/25 gives the 14th. A month stands as its
    // first day, a single year as its middle, 2 July, and a season 2025-26 as the turn of the
    // year, 1 January 2026. "Mon 3/10" gives nothing, since a date without a year does not state
    // its time. The final flag is true for 14/04/2025, which can only be read day first.
    const std::vector<Case> cases = {
        {"FIELD SCHEDULE 3/10 - 3/14/25", false, {{ymd(2025, 3, 14), P::Day, std::nullopt, false}}},
        {"Fortnight 2-15 Feb 2026", false, {{ymd(2026, 2, 15), P::Day}}},
        {"Monday, July 14, 2025", false, {{ymd(2025, 7, 14), P::Day}}},
        {"27 de diciembre de 2025", false, {{ymd(2025, 12, 27), P::Day}}},
        {"Schedule 10-Mar-25", false, {{ymd(2025, 3, 10), P::Day}}},
        {"Week of 2025-03-10", false, {{ymd(2025, 3, 10), P::Day}}},
        {"March 2026", false, {{ymd(2026, 3, 1), P::Month}}},
        {"mayo de 2026", false, {{ymd(2026, 5, 1), P::Month}}},
        // A day and its month take the year the text writes apart from them.
        {"Programa 2025 (del 14 al 19 de abril)", false, {{ymd(2025, 4, 19), P::Day}}},
        {"Date: Fri,Dec 27,2024 3:40 PM", false, {{ymd(2024, 12, 27), P::Day}}},
        // Day and month either way: month first unless asked, the other reading kept; one way only, said.
        {"Printed 11/04/2025", false, {{ymd(2025, 11, 4), P::Day, ymd(2025, 4, 11)}}},
        {"Printed 11/04/2025", true, {{ymd(2025, 11, 4), P::Day, ymd(2025, 4, 11)}}},
        {"w/c 14/04/2025", false, {{ymd(2025, 4, 14), P::Day, std::nullopt, true}}},
        // Years alone, only where asked: a title or a name.
        {"Labour 2025", true, {{ymd(2025, 7, 2), P::Year}}},
        {"Labour 2025", false, {}},
        {"Season 2025-26", true, {{ymd(2026, 1, 1), P::Year}}},
        {"Call 555-2025", true, {}},
        {"Unit 3.2.2025.1", true, {}},
        {"wk2025", true, {}},
        {"Mon 3/10", true, {}},
    };
    // The second argument is the day-first hint. Under it 11/04/2025 becomes 11 April with 4
    // November kept as the other reading, the reverse of the table, where the hint is false.
    for (const auto& c : cases) EXPECT_EQ(dates::stated_in(c.in, false, c.years), c.out) << c.in;
    // Read day first when the file's dates are.
    EXPECT_EQ(dates::stated_in("Printed 11/04/2025", true, false),
              (std::vector<dates::Stated>{{ymd(2025, 4, 11), P::Day, ymd(2025, 11, 4)}}));
}
