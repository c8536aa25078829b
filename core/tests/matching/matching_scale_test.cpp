// Whole checks of large schedules made at test time: many people or sites that all look alike, or
// many that look alike to nobody. Matching must finish with a bounded number of questions and say
// how many possible matches it did not ask about; how long it takes is the benchmark's business.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "matching/resolve.hpp"

using namespace crewlark;

namespace {

constexpr std::size_t kBound = matching::kAskBound;

struct Row {
    std::string date, person, job;
};

// A list export: one row per assignment, 7:00 to 15:30.
std::string csv(const std::vector<Row>& rows) {
    std::string out = "Date,Employee,Job,Start,End\n";
    for (const auto& r : rows) out += fmt::format("{},{},{},7:00,15:30\n", r.date, r.person, r.job);
    return out;
}

model::Report check(const std::vector<Row>& rows) {
    settings::Settings s;
    s.today = *calendar::make(2026, 3, 1);
    return analyze_with(model::FileInput{"big.csv", csv(rows)}, s, {}, matching::NoModel{});
}

std::size_t count_questions(const model::Report& r, model::QuestionKind kind) {
    std::size_t n = 0;
    for (const auto& q : r.questions) n += q.kind() == kind;
    return n;
}

// The number a matching note starts with, for the kind named ("person" or "job"); 0 without a note.
std::size_t not_asked(const model::Report& r, std::string_view kind) {
    for (const auto& note : r.reading.notes)
        if (note.find("possible same-" + std::string(kind)) != std::string::npos) return std::stoull(note);
    return 0;
}

// The weekdays of March 2026 from the 2nd on, as the list writes them.
std::string weekday(std::size_t i) {
    static const std::vector<int> days = {2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27};
    return fmt::format("2026-03-{:02}", days[i % days.size()]);
}

// Three lower-case letters counting up from "aaa".
std::string letters(std::size_t i) {
    return {static_cast<char>('a' + i / 676 % 26), static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26)};
}

const std::vector<std::string> kFirst = {
    "Aaron", "Adam",   "Alan",    "Albert", "Alice",  "Amber",  "Amy",    "Andre",   "Angela", "Anita",
    "Arthur", "Beth",  "Brandon", "Brenda", "Brian",  "Bruce",  "Carla",  "Carlos",  "Carmen", "Cesar",
    "Chad",  "Cheryl", "Cody",    "Connie", "Craig",  "Dale",   "Dana",   "Darius",  "Dean",   "Denise",
    "Derek", "Diego",  "Donna",   "Doug",   "Duane",  "Dylan",  "Edgar",  "Eileen",  "Elena",  "Emil",
    "Erica", "Ernest", "Esther",  "Felix",  "Fiona",  "Floyd",  "Gail",   "Gavin",   "Gene",   "Gloria",
    "Grant", "Gwen",   "Hank",    "Hazel",  "Hector", "Helen",  "Hugo",   "Ingrid",  "Irene",  "Ivan",
    "Jade",  "Jamal",  "Jared",   "Jasmine", "Jesse", "Joan",   "Joel",   "Jorge",   "Joyce",  "Julia",
    "Karen", "Keith",  "Kendra",  "Kirk",   "Kyle",   "Lance",  "Laura",  "Leon",    "Lionel", "Lydia",
    "Malik", "Marcus", "Marisol", "Megan",  "Miles",  "Mona",   "Nadia",  "Nathan",  "Neil",   "Nora",
    "Omar",  "Opal",   "Oscar",   "Paula",  "Perry",  "Quinn",  "Raul",   "Regina",  "Roland", "Ruth",
};

const std::vector<std::string> kLast = {
    "Abbott",   "Acosta",   "Aguilar",  "Alvarado", "Andersen", "Archer",   "Atkins",   "Ayala",    "Baird",    "Banks",
    "Barber",   "Barlow",   "Beasley",  "Benton",   "Bishop",   "Blevins",  "Boone",    "Bowers",   "Bradford", "Brennan",
    "Bryant",   "Buckley",  "Burgess",  "Cabrera",  "Calhoun",  "Camacho",  "Carver",   "Castillo", "Chambers", "Chandler",
    "Cisneros", "Clayton",  "Cochran",  "Colon",    "Conway",   "Cordova",  "Crane",    "Cuevas",   "Dalton",   "Delgado",
    "Dillard",  "Dorsey",   "Duffy",    "Durham",   "Eaton",    "Espinoza", "Estrada",  "Farley",   "Finch",    "Fleming",
    "Forbes",   "Fuentes",  "Gallegos", "Garner",   "Gibbs",    "Goodwin",  "Greer",    "Guerra",   "Hammond",  "Harmon",
    "Hawkins",  "Hendrix",  "Hobbs",    "Holloway", "Huffman",  "Ingram",   "Jarvis",   "Jimenez",  "Kemp",     "Kirby",
    "Lambert",  "Lancaster", "Lowery",  "Macias",   "Maddox",   "Marsh",    "Maynard",  "McBride",  "Mercado",  "Molina",
    "Montoya",  "Nash",     "Navarro",  "Nolan",    "Ochoa",    "Orozco",   "Pacheco",  "Padilla",  "Parsons",  "Pennington",
    "Quintero", "Ramsey",   "Rasmussen", "Rollins", "Salazar",  "Sampson",  "Serrano",  "Sheppard", "Sutton",   "Tanner",
    "Trujillo", "Underwood", "Valdez",  "Vaughn",   "Velasquez", "Wagner",  "Walton",   "Whitaker", "Yates",    "Zamora",
    "Ackerman", "Alston", "Ames", "Ashby", "Bancroft", "Barrera", "Baxter", "Becker", "Bentley", "Blackwell",
    "Bolton", "Bowman", "Brady", "Briggs", "Buchanan", "Burris", "Byrd", "Cain", "Carney", "Cervantes",
    "Chavez", "Clements", "Cobb", "Compton", "Corbin", "Crosby", "Cullen", "Dawson", "Decker", "Dixon",
    "Donovan", "Drake", "Dunlap", "Easton", "Elliott", "Emerson", "Farrell", "Fischer", "Fowler", "Frost",
    "Galloway", "Gentry", "Gilmore", "Glover", "Graves", "Griffin", "Hale", "Hancock", "Hardin", "Hayes",
    "Henson", "Hickman", "Horton", "Howell", "Hurst", "Irwin", "Jennings", "Keller", "Kendall", "Knox",
    "Larson", "Lester", "Lindsey", "Lucero", "Lynch", "Madden", "Mathis", "McCoy", "Medina", "Merritt",
    "Monroe", "Morrow", "Nielsen", "Norris", "Oneal", "Osborne", "Pope", "Preston", "Randall", "Reeves",
    "Rhodes", "Roach", "Rowe", "Sawyer", "Shaffer", "Sloan", "Stanton", "Strickland", "Thornton", "Vance",
};

}  // namespace

// Four thousand near-identical spellings ("Jon Ferrisaab", "Jon Ferrisaac", ...) on one day: millions
// of pairs may be one person, yet only the bound is asked and the note counts the rest.
TEST(MatchingScale, ThousandsOfSimilarPeopleOnOneDay) {
    constexpr std::size_t kPeople = 4000;
    std::vector<Row> rows;
    for (std::size_t i = 0; i < kPeople; ++i) rows.push_back({"2026-03-02", "Jon Ferris" + letters(i), "Elm St"});
    const auto r = check(rows);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(count_questions(r, model::QuestionKind::SamePerson), kBound);
    // Checking every pair, unbounded, made 3,130,430 questions of them: comparing only names that
    // share a key loses none.
    EXPECT_EQ(not_asked(r, "person"), 3'130'430u - kBound);
    EXPECT_EQ(not_asked(r, "job"), 0u);
}

// Five thousand job addresses on one street, each a different house: every pair shares the street.
TEST(MatchingScale, ThousandsOfAddressesOnOneStreet) {
    constexpr std::size_t kSites = 5000;
    std::vector<Row> rows;
    for (std::size_t i = 0; i < kSites; ++i)
        rows.push_back({weekday(i), kFirst[i % kFirst.size()] + " " + kLast[i / kFirst.size() % kLast.size()],
                        fmt::format("{} Main St", 100 + 2 * i)});
    const auto r = check(rows);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(count_questions(r, model::QuestionKind::SameSite), kBound);
    EXPECT_EQ(not_asked(r, "job"), kSites * (kSites - 1) / 2 - kBound);
}

// A realistic contractor's month: two hundred addresses on ten streets.
TEST(MatchingScale, TwoHundredAddressesOnTenStreets) {
    const std::vector<std::string> streets = {"Main St", "Oak Ave",    "Elm St",   "Maple Dr",  "Cedar Ln",
                                              "Pine Rd", "Birch Ct",  "Walnut St", "Spruce Way", "Hill Rd"};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < 200; ++i)
        rows.push_back({weekday(i), kFirst[i % 20] + " " + kLast[i % 20],
                        fmt::format("{} {}", 10 + 7 * (i / 10), streets[i % 10])});
    const auto r = check(rows);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(count_questions(r, model::QuestionKind::SameSite), kBound);
    EXPECT_GT(not_asked(r, "job"), 1000u);
}

// Twenty thousand people, no two alike: nothing is merged by mistake and nothing near the bound asked.
TEST(MatchingScale, TwentyThousandDistinctPeople) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < kFirst.size() * kLast.size(); ++i)
        rows.push_back({weekday(i), kFirst[i % kFirst.size()] + " " + kLast[i / kFirst.size()], "Shop"});
    ASSERT_EQ(rows.size(), 20000u);
    const auto r = check(rows);
    ASSERT_FALSE(r.error);
    EXPECT_TRUE(r.merges.empty());
    EXPECT_LE(count_questions(r, model::QuestionKind::SamePerson), kBound);
}
