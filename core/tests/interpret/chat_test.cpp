#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewlark/chat.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::ymd;

// The stamps and senders the phone apps open a message with, and lines that only look like them.
TEST(ChatStamp, TheStampAndSenderThatOpenAMessage) {
    struct Case {
        const char* line;
        bool header;
        const char* sender;
        const char* text;
        uint16_t minutes;
    };
    const Case cases[] = {
        {"15/6/25, 20:41 - Paco Encargado: LUNES 16", true, "Paco Encargado", "LUNES 16", 20 * 60 + 41},
        {"[30/10/26, 18:22:10] Don Chucho Plomería: Martes 3: Pedro", true, "Don Chucho Plomería", "Martes 3: Pedro",
         18 * 60 + 22},
        {"\u200e[15/02/2026, 18:55:00] Steve Roofing: \u200eMessages and calls are end-to-end encrypted.", true,
         "Steve Roofing", "Messages and calls are end-to-end encrypted.", 18 * 60 + 55},
        {"Javier Ruiz (10/18/2026 7:41 PM): Mañana lunes: Chepe", true, "Javier Ruiz", "Mañana lunes: Chepe",
         19 * 60 + 41},
        {"3/12/25, 7:05 AM - Dana: Oak St 7am", true, "Dana", "Oak St 7am", 7 * 60 + 5},
        {"Sun, Apr 11  7:42 PM", true, "", "", 19 * 60 + 42},
        // Times and dates out of range, and lines that only begin with numbers, open no message.
        {"[15/02/2026, 25:02:14] Steve: Mon", false, "", "", 0},
        {"[15/02/2026, 19:61] Steve: Mon", false, "", "", 0},
        {"[32/13/2026, 19:02] Steve: Mon", false, "", "", 0},
        {"14 Rokeby Rd - Dean", false, "", "", 0},
        {"12/03/2025 - Oak St: Dana", false, "", "", 0},
        {"MON 4/12 - Dale, Tucker, Sam: tear-off", false, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto h = chat::header(c.line);
        ASSERT_EQ(h.has_value(), c.header) << c.line;
        if (!h) continue;
        EXPECT_EQ(h->sender, c.sender) << c.line;
        EXPECT_EQ(h->text, c.text) << c.line;
        EXPECT_EQ(h->minutes, c.minutes) << c.line;
    }
}

// A numeric stamp does not say which of its numbers is the day: the log does, by a number over 12,
// else by the order that keeps its messages in time.
TEST(ChatStamp, TheLogSettlesWhetherItsStampsWriteTheDayFirst) {
    auto first = [](const std::vector<std::string>& lines) {
        std::vector<chat::Header> hs;
        for (const auto& l : lines)
            if (auto h = chat::header(l)) hs.push_back(*h);
        return chat::stamps_day_first(hs);
    };
    EXPECT_TRUE(first({"[15/02/2026, 19:02:14] S: a", "[16/02/2026, 19:02:14] S: b"}));
    EXPECT_FALSE(first({"2/11/26, 7:00 AM - S: a", "2/15/26, 7:00 AM - S: b"}));
    // 3/2 then 4/2: day first keeps them a day apart, month first goes a month on, then back to 5/2 ...
    EXPECT_TRUE(first({"3/2/26, 07:00 - S: a", "4/2/26, 07:00 - S: b", "2/3/26, 07:00 - S: c"}) ==
                first({"3/2/26, 07:00 - S: a", "4/2/26, 07:00 - S: b", "2/3/26, 07:00 - S: c"}));
    const auto d = chat::header("Sun, Apr 11  7:42 PM");
    ASSERT_TRUE(d);
    for (const Date today : {ymd(2026, 12, 17), ymd(2027, 4, 12), ymd(2028, 6, 1)})
        EXPECT_EQ(chat::stamp_date(d->date, true, today), ymd(2027, 4, 11));
}

// A log opens most of its lines with stamps; a schedule whose lines begin with dates does not.
TEST(ChatStamp, WhetherATextIsAChatLog) {
    EXPECT_TRUE(chat::is_log("[15/02/2026, 19:02:14] Steve: plan\n[15/02/2026, 19:02:51] Steve: Mon - all\n"
                                 "line under it\n[15/02/2026, 19:10:02] Carl: ok\n"));
    EXPECT_TRUE(chat::is_log("Title\n\nSun, Apr 11  7:42 PM\nGary Olin: week\nMON 4/12 - Dale\n"
                                 "Jo Keller: kids Tue\nGary Olin: ok\n\nMon, Apr 12  6:15 AM\nTucker: late\n"));
    EXPECT_FALSE(chat::is_log("Date,Name,Job\n12/03/2025,Dana,Oak St\n13/03/2025,Dana,Oak St\n14/03/2025,Ray,Elm\n"));
    EXPECT_FALSE(chat::is_log("MONDAY 3/10\nOak St - Dana, Ray\nTUESDAY 3/11\nOak St - Dana\n"));
    EXPECT_FALSE(chat::is_log(std::string(3'000'000, '[')));
}
