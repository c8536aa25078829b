// Pasted free text read end to end: the reading entry hands each piece of the message to the
// assistant and takes the weekday words it writes as the message writes them («Mon», not «mon»).

#include <gtest/gtest.h>

#include <variant>

#include "crewlark/calendar.hpp"
#include "crewlark/lib.hpp"
#include "scripted.hpp"

namespace crewlark::llm {
namespace {

TEST(FreeTextReading, PastedMessageThroughTheScriptedModel) {
    const testing::TinyModel model{testing::dana_and_ben_at_oak_on_mon()};
    const auto engine = testing::scripted_engine(model);
    settings::Settings s;
    s.today = *calendar::make(2025, 3, 12);

    const auto result = read_schedule_with(model::TextInput{"Mon Dana Ben Oak"}, s, {}, *engine);
    ASSERT_TRUE(std::holds_alternative<model::Reading>(result));
    const auto& reading = std::get<model::Reading>(result);
    EXPECT_TRUE(reading.questions.empty());  // no «paste a table instead»
    ASSERT_EQ(reading.assignments.size(), 2u);
    for (const auto& a : reading.assignments) {
        EXPECT_EQ(a.job, "Oak");
        EXPECT_EQ(a.date, *calendar::make(2025, 3, 10));
    }
    EXPECT_EQ(reading.assignments[0].person, "Dana");
    EXPECT_EQ(reading.assignments[1].person, "Ben");
}

}  // namespace
}  // namespace crewlark::llm
