// What a board writes of a job's life: stopped, until a day, from a day, only some days.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"

using namespace crewlark;

namespace {

using Life = lexicon::JobLife;
using Kind = lexicon::JobLife::Kind;

// Each day is one bit, so a set of days is its bits joined: Tue/Wed is 2 | 4 = 6 and Mon-Wed is 1
// | 2 | 4 = 7. A value that is not a power of two would read as several days.
constexpr uint8_t kMon = 1, kTue = 2, kWed = 4, kThu = 8, kFri = 16;

}  // namespace

// Board text goes through text::key before the lexicon reads it, so the rows keep capitals,
// accents and dashes as written. The second column is a kind with its day bits, or nullopt where
// the text says nothing of the job's life.
TEST(JobLife, WordsOfAJobsLifeInEveryLanguage) {
    // A weekday changes the reading: «ON HOLD» alone is Halted with 0, while «on hold till Thu» is
    // From with 8. The 9/3 in «DONE - passed 9/3» is no weekday, so that row stays Halted.
    const std::vector<std::pair<std::string, std::optional<Life>>> cases = {
            {"ON HOLD", Life{Kind::Halted, 0}},
            {"ON HOLD - awaiting asbestos survey", Life{Kind::Halted, 0}},
            {"On hold (county inspector)", Life{Kind::Halted, 0}},
            {"DONE - passed 9/3", Life{Kind::Halted, 0}},
            {"COMPLETE", Life{Kind::Halted, 0}},
            {"Cancelled - client", Life{Kind::Halted, 0}},
            {"\u2014 SUSPENDIDA \u2014", Life{Kind::Halted, 0}},
            {"en espera de licencia", Life{Kind::Halted, 0}},
            {"Terminé", Life{Kind::Halted, 0}},
            {"En attente du client", Life{Kind::Halted, 0}},
            {"on hold till Thu", Life{Kind::From, kThu}},
            {"Starts Thurs - need 2", Life{Kind::From, kThu}},
            {"empieza el miércoles", Life{Kind::From, kWed}},
            {"commence jeudi", Life{Kind::From, kThu}},
            {"Finish Thurs - Part P cert", Life{Kind::Until, kThu}},
            {"Roofer done Tue", Life{Kind::Until, kTue}},
            {"termina el martes", Life{Kind::Until, kTue}},
            {"Tue/Wed only, surgery shut 1-2pm", Life{Kind::Only, kTue | kWed}},
            {"Mon only", Life{Kind::Only, kMon}},
            {"Mon-Wed only", Life{Kind::Only, kMon | kTue | kWed}},
            {"solo lunes y viernes", Life{Kind::Only, kMon | kFri}},
            {"seulement mardi", Life{Kind::Only, kTue}},
            // Words of a job's name or of its people, not of its life.
            {"Complete roof strip", std::nullopt},
            {"Hold point inspection", std::nullopt},
            {"Sprayers - out of hours only", std::nullopt},
            {"Dave running. Gaz agency from Tue", std::nullopt},
            {"Handover 13/06", std::nullopt},
            {"Oak St", std::nullopt},
    };
    // The optionals compare whole, so the right kind with wrong days still fails.
    for (const auto& [written, life] : cases) EXPECT_EQ(lexicon::job_life(text::key(written)), life) << written;
}
