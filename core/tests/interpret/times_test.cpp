#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "interpret/times.hpp"
#include "crewlark/unicode.hpp"

using namespace crewlark;
using times::Span;

namespace {

std::string show(const std::optional<Span>& s) {
    if (!s) return "none";
    return std::to_string(s->start) + "-" + std::to_string(s->end);
}

}  // namespace

// The am/pm rules, row for row: every text is one whole span as a cell would hold it.
TEST(Times, SpanTable) {
    struct Case {
        std::string text;
        std::optional<Span> span;
    };
    const std::vector<Case> cases = {
        {"7-3:30", Span{420, 930}},    {"8-5", Span{480, 1020}},      {"6-2", Span{360, 840}},
        {"1-4", Span{780, 960}},       {"3-11", Span{900, 1380}},     {"11-1", Span{660, 780}},
        {"12-4", Span{720, 960}},      {"4-4", Span{960, 240}},       {"12-12", std::nullopt},
        {"22-6", Span{1320, 360}},     {"24-8", Span{0, 480}},        {"9-5pm", Span{540, 1020}},
        {"1-5pm", Span{780, 1020}},    {"10-12pm", Span{600, 720}},   {"5-5pm", std::nullopt},
        {"12-4am", Span{0, 240}},      {"12am-12pm", Span{0, 720}},   {"7:30pm-11", Span{1170, 1380}},
        {"11pm-2", Span{1380, 120}},   {"13am-5", std::nullopt},      {"7:60-3", std::nullopt},
        {"0700-1530", Span{420, 930}}, {"2530-0600", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(show(times::parse_range(c.text)), show(c.span)) << c.text;
}

TEST(Times, SeparatorsAndMarkerSpellings) {
    struct Case {
        std::string text;
        std::optional<Span> span;
    };
    const std::vector<Case> cases = {
        {"9am - 5pm", Span{540, 1020}},     {"6a–2:30p", Span{360, 870}},   {"7 to 3", Span{420, 900}},
        {"7 TO 3", Span{420, 900}},         {"7 a 3", Span{420, 900}},      {"7 hasta 3", Span{420, 900}},
        {"7—3", Span{420, 900}},            {"7 thru 3", Span{420, 900}},   {"7:00 A.M.-3:30 P.M.", Span{420, 930}},
        {" 6am-2:30pm ", Span{360, 870}},   {"0700 to 1530", Span{420, 930}}, {"2400-0800", Span{0, 480}},
        {"0700 TO 1530", std::nullopt},  // military times take "to" only in lower case
        {"7-3:30 Smith", std::nullopt},     {"Lot 7-3", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(show(times::parse_range(c.text)), show(c.span)) << c.text;
}

TEST(Times, FindRangeOffsetsAndBoundaries) {
    auto f = times::find_range("Smith 7-3 (late)");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->span(), (Span{420, 900}));
    EXPECT_EQ(f->from, 6u);
    EXPECT_EQ(f->to, 9u);  // just after the «3», not after the space

    for (std::string s : {"#12-3", "Job12-3", "3-4x", "2024-01-05", "A1-2", "1/2-3", "7-3x", "7-3/4", "Lot 3.5-6"})
        EXPECT_FALSE(times::find_range(s)) << s;

    // A match that does not resolve lets the search go on to the next one.
    auto later = times::find_range("12-12 then 7-3");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->span(), (Span{420, 900}));
    EXPECT_EQ(later->from, 11u);

    // Military times only when no word-style span is found; an hour past 24 ends that search.
    auto mil = times::find_range("shift 0630-1500 crew");
    ASSERT_TRUE(mil);
    EXPECT_EQ(mil->span(), (Span{390, 900}));
    EXPECT_EQ(mil->from, 6u);
    EXPECT_EQ(mil->to, 15u);
    EXPECT_FALSE(times::find_range("2530-0600 0700-1530"));
}

// A lone «a» or «p» directly before a letter starts a word, not a marker.
TEST(Times, LoneMarkerLetterBeforeAWordIsNoMarker) {
    struct Case {
        std::string text;
        std::optional<Span> span;
        std::size_t to;
    };
    const std::vector<Case> cases = {
        {"Smith 7-3 at shop", Span{420, 900}, 9},
        {"7-3 pickup truck", Span{420, 900}, 3},
        {"7 a 3 arriba", Span{420, 900}, 5},
        {"7-3 añadir", Span{420, 900}, 3},
        {"7-3 a\u0301rbol", Span{420, 900}, 3},  // decomposed «á»
        {"7-3 a shop", Span{420, 180}, 5},        // a lone «a» before a space is still am
        {"7-3p crew", Span{420, 900}, 4},
    };
    for (const auto& c : cases) {
        auto f = times::find_range(c.text);
        EXPECT_EQ(show(f ? std::optional<Span>(f->span()) : std::nullopt), show(c.span)) << c.text;
        if (f) {
            EXPECT_EQ(f->to, c.to) << c.text;
        }
    }
}

TEST(Times, DigitsOfOtherScriptsAreNotRead) {
    // Arabic-Indic, Devanagari and full-width digits match \d but are never read as a time.
    for (std::string s : {"٧-٣", "७-३", "７-３", "٧-3", "7-٣", "٠٧٠٠-١٥٣٠", "7:٣٠-3", "12-12 ٧-٣"}) {
        EXPECT_FALSE(times::find_range(s)) << s;
        EXPECT_FALSE(times::parse_range(s)) << s;
    }
    for (std::string s : {"٧", "７", "7:٣٠", "١٢pm"}) EXPECT_FALSE(times::parse_single(s)) << s;
    EXPECT_FALSE(times::from_pair("٧", "3"));
    // An unreadable match is passed over, and a readable one after it is still found.
    auto f = times::find_range("٧-٣ then 7-3");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->span(), (Span{420, 900}));
}

TEST(Times, ParseSingle) {
    struct Case {
        std::string text;
        std::optional<times::Minutes> minutes;
    };
    const std::vector<Case> cases = {
        {"7", 420},   {"3", 900},     {"3am", 180},    {"12am", 0},        {"12pm", 720},  {"12", 720},
        {"24", 0},    {"0", 0},       {"15:45", 945},  {" 7:30 a.m. ", 450}, {"4:59", 1019}, {"5", 300},
        {"25", {}},   {"13pm", {}},   {"7:75", {}},    {"7-3", {}},        {"x", {}},      {"", {}},
        {"24:30", 30}, {"0pm", 720},
    };
    for (const auto& c : cases) {
        auto got = times::parse_single(c.text);
        EXPECT_EQ(got.has_value(), c.minutes.has_value()) << c.text;
        if (got && c.minutes) {
            EXPECT_EQ(*got, *c.minutes) << c.text;
        }
    }
}

TEST(Times, FromPair) {
    EXPECT_EQ(show(times::from_pair("7", "3:30")), "420-930");
    EXPECT_EQ(show(times::from_pair("7am", "3pm")), "420-900");
    EXPECT_EQ(show(times::from_pair(" 1 ", "5pm")), "780-1020");
    EXPECT_EQ(show(times::from_pair("x", "3")), "none");
    EXPECT_EQ(show(times::from_pair("7", "")), "none");
    EXPECT_EQ(show(times::from_pair("8", "8")), "480-1200");  // the same hour again means twelve hours on
    EXPECT_EQ(show(times::from_pair("12", "12")), "none");
}

TEST(Times, ResolveLimits) {
    using times::Marker;
    EXPECT_EQ(show(times::resolve(24, 0, Marker::Absent, 8, 59, Marker::Absent)), "0-539");
    EXPECT_EQ(show(times::resolve(7, 59, Marker::Absent, 25, 0, Marker::Absent)), "none");
    EXPECT_EQ(show(times::resolve(7, 0, Marker::Absent, 3, 60, Marker::Absent)), "none");
    EXPECT_EQ(show(times::resolve(7, 0, Marker::Absent, 13, 0, Marker::Pm)), "none");
    EXPECT_EQ(show(times::resolve(12, 0, Marker::Absent, 5, 0, Marker::Pm)), "720-1020");
    EXPECT_EQ(show(times::resolve(0, 30, Marker::Absent, 14, 0, Marker::Absent)), "30-840");
}

TEST(Times, ResultsAreInRangeForAnyText) {
    // A sweep over short texts: nothing throws and every time stays within the day.
    const std::vector<std::string> parts = {"0", "7", "12", "24", "25", ":30", ":99", "-", " to ", "a", "p",
                                            "am", "pm", " ", "x", "/", "٧", "—", "99", "1530"};
    for (const auto& a : parts)
        for (const auto& b : parts)
            for (const auto& c : parts) {
                const std::string s = a + b + c;
                if (auto f = times::find_range(s)) {
                    EXPECT_LT(f->start, 1440) << s;
                    EXPECT_LT(f->end, 1440) << s;
                    EXPECT_NE(f->start, f->end) << s;
                    EXPECT_LE(f->from, f->to) << s;
                    EXPECT_LE(f->to, s.size()) << s;
                }
                if (auto m = times::parse_single(s)) {
                    EXPECT_LT(*m, 1440) << s;
                }
            }
}

// A time stamp is a date and then a clock time; the time's offset is given, and nothing else is one.
TEST(Times, TimeAfterDateFindsTheClockTimeOfATimeStamp) {
    const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases = {
        {"2025-03-10 06:58", 11},
        {"3/10/2025 3:32 PM", 10},
        {" 3/10/2025  15:32 ", 12},
        {"Mon 3/10 7:00", 9},
        {"3/10/2025", std::nullopt},
        {"7:00-3:30", std::nullopt},
        {"Oak St 7:00", std::nullopt},
        {"3/10/2025 7", std::nullopt},  // a bare number is no clock time
        {"", std::nullopt},
    };
    for (const auto& [text, from] : cases) EXPECT_EQ(times::time_after_date(text), from) << text;
}
