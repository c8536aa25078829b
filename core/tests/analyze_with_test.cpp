/*
 * Feeds inputs that may be unreadable through the reader and then the full analysis, and checks
 * that a failed read yields a report holding nothing but its error. The expected error comes from
 * read_schedule_with, so no particular error is written down here. A counting tiebreaker shows
 * whether name matching ran at all.
 */
#include <gtest/gtest.h>

#include "crewlark/lib.hpp"

using namespace crewlark;

namespace {

// A tiebreaker that counts how often name matching asks it.
class Counting final : public matching::Tiebreaker {
public:
    // Mutable because the overridden methods are const. Only same_person and same_site raise it;
    // questions about cells, columns or free text leave it alone.
    mutable int asked = 0;
    matching::Verdict same_person(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        ++asked;
        return matching::Verdict::NoOpinion;
    }
    matching::Verdict same_site(std::string_view, std::string_view, const std::vector<std::string>&) const override {
        ++asked;
        return matching::Verdict::NoOpinion;
    }
    std::optional<std::string> cell_meaning(std::string_view, std::string_view,
                                            const std::vector<std::string>&) const override {
        return std::nullopt;
    }
    std::optional<std::string> column_role(std::string_view, const std::vector<std::string>&) const override {
        return std::nullopt;
    }
    std::optional<std::vector<matching::TextEntry>> free_text(std::string_view, const std::vector<std::string>&,
                                                              const std::vector<std::string>&) const override {
        return std::nullopt;
    }
    bool available() const override { return false; }
};

}  // namespace

TEST(AnalyzeWith, ReadErrorGivesAnEmptyReportWithTheError) {
    // The noise is given with its length of 4, because a plain literal would end at its leading
    // zero byte and become an empty string.
    const std::vector<model::Input> inputs = {model::FileInput{"empty.csv", ""}, model::TextInput{""},
                                              model::FileInput{"noise.bin", std::string("\x00\x01\x02\xff", 4)}};
    int failed = 0;
    for (const auto& input : inputs) {
        const auto read = read_schedule_with(input, {}, {}, matching::NoModel{});
        if (!std::holds_alternative<model::ReadError>(read)) continue;  // only the failing inputs matter here
        ++failed;
        Counting tiebreaker;
        const auto report = analyze_with(input, {}, {}, tiebreaker);
        // Only the error is set, so the comparison also requires the rest of the report to keep
        // its defaults.
        model::Report expected;
        expected.error = std::get<model::ReadError>(read);
        EXPECT_EQ(report, expected);
        EXPECT_TRUE(report.reading.sheet.empty());
        EXPECT_FALSE(report.reading.layout);
        EXPECT_TRUE(report.week_view.dates.empty());
        EXPECT_TRUE(report.week_view.people.empty());
        EXPECT_EQ(tiebreaker.asked, 0);  // names are not matched when nothing was read
    }
    EXPECT_GE(failed, 2);  // an empty file and empty text never read
}
