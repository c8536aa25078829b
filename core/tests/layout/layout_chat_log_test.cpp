#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewlark/lib.hpp"
#include "support/support.hpp"

using namespace crewlark;
using crewlark::testing::fixture_bytes;
using crewlark::testing::ymd;

namespace {

// Every entry of a chat log's reading as «person job y-m-d», sorted; the read error's name when none.
std::vector<std::string> chat_entries(const std::string& name, const std::string& bytes, Date today) {
    settings::Settings s;
    s.today = today;
    const auto result = read_schedule_with(model::FileInput{name, bytes}, s, {}, matching::NoModel{});
    if (const auto* e = std::get_if<model::ReadError>(&result)) return {std::string(model::debug_name(*e))};
    std::vector<std::string> out;
    for (const auto& a : std::get<model::Reading>(result).assignments)
        out.push_back(a.person.value_or("-") + " " + (a.status ? "(off)" : a.job.value_or("-")) + " " +
                      calendar::format(a.date, "%Y-%m-%d"));
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// A plan sent to a group chat: the stamps and senders are no plan lines, the stamps date the yearless
// day headings whatever day the check runs, a later message heading a day again replaces what it
// gives a person that day and nothing else, and the writer's «me» is the writer.
TEST(ChatLog, ThePlanIsTheMessagesTextDatedByTheirStampsAndChangedByLaterMessages) {
    struct Case {
        const char* fixture;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"chat_log_android.txt",
         {"Juanma Feria 42 2025-06-18", "Juanma Nave Store 2025-06-16", "Juanma Nave Store 2025-06-17",
          "Manolo Feria 42 2025-06-16", "Manolo Feria 42 2025-06-17", "Manolo Feria 42 2025-06-18",
          "Rafa Colegio 2025-06-18", "Rafa Feria 42 2025-06-16", "Rafa Nave Store 2025-06-17"}},
        {"chat_log_iphone.txt",
         {"Carl Aigburth 2026-02-18", "Carl Crosby 2026-02-16", "Carl Crosby 2026-02-17", "Jonno Aigburth 2026-02-18",
          "Jonno Crosby 2026-02-16", "Jonno Woolton 2026-02-17", "Steve Aigburth 2026-02-18"}},
    };
    for (const auto& c : cases)
        for (const Date today : {ymd(2025, 6, 16), ymd(2026, 2, 18), ymd(2028, 6, 1)})
            EXPECT_EQ(chat_entries(c.fixture, fixture_bytes(c.fixture), today), c.entries)
                    << c.fixture << " on " << calendar::format(today, "%Y-%m-%d");
}

// A group text copied with its stamps on lines of their own: each «Name: text» under a stamp opens a
// message; a stamp without its year is read in the year its weekday falls on that date; time off the
// office grants takes the person off the plan.
TEST(ChatLog, StampLinesWithoutYearsDateTheThreadUnderThem) {
    const std::string text =
            "CREW (group text)\n\nSun, Apr 11  7:42 PM\nGary Olin: Here's the week.\n"
            "MON 4/12 - Dale, Tucker: Pine St (Hanson). Jo: Elm St\nTUE 4/13 - same\nWED 4/14 - Dale, Tucker: Elm St\n\n"
            "Sun, Apr 11  8:03 PM\nJo Keller: I got my kids Tue, can't do Tue\nGary Olin: ok Jo off Tue\n\n"
            "Tue, Apr 13  4:50 PM\nGary Olin: Wed change - Tucker: Oak St\nDale P: 10-4\n";
    // «same» repeats Monday; the office's «ok Jo off Tue» takes Jo off Tuesday's plan.
    const std::vector<std::string> want = {"Dale Elm St 2027-04-14",   "Dale Pine St 2027-04-12", "Dale Pine St 2027-04-13",
                                           "Jo (off) 2027-04-13",      "Jo Elm St 2027-04-12",      "Tucker Oak St 2027-04-14",
                                           "Tucker Pine St 2027-04-12", "Tucker Pine St 2027-04-13"};
    for (const Date today : {ymd(2027, 4, 12), ymd(2026, 12, 17)})
        EXPECT_EQ(chat_entries("thread.txt", text, today), want) << calendar::format(today, "%Y-%m-%d");
}

// «Tomorrow», «hoy», «mañana» in a later message count from the day that message was sent, and what it
// gives a person the plan knows replaces the plan for that day; talk around it («running late», a reply
// that agrees) books nobody.
TEST(ChatLog, TodayAndTomorrowInALaterMessageChangeThatDaysPlan) {
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"[15/02/2026, 19:02:14] Steve: Mon - Carl, Jonno: Crosby\n"
         "[15/02/2026, 19:03:20] Steve: Tue - Carl, Jonno: Crosby\n"
         "[15/02/2026, 19:03:42] Steve: Wed - Carl, Jonno: Crosby\n"
         "[16/02/2026, 16:45:09] Steve: Change for tomorrow - Jonno go to Aigburth\n"
         "[17/02/2026, 07:02:40] Carl: running late 20 mins\n"
         "[17/02/2026, 18:30:22] Steve: Tomorrow - Carl: Woolton\n"
         "[17/02/2026, 18:31:05] Jonno: ok Carl Woolton then\n",
         {"Carl Crosby 2026-02-16", "Carl Crosby 2026-02-17", "Carl Woolton 2026-02-18", "Jonno Aigburth 2026-02-17",
          "Jonno Crosby 2026-02-16", "Jonno Crosby 2026-02-18"}},
        {"[30/10/26, 18:25:41] Chucho: Martes 3: Lalo y Pedro al hotel\n"
         "[30/10/26, 18:26:02] Chucho: Miércoles 4: Lalo y Pedro al hotel\n"
         "[03/11/26, 07:12:30] Chucho: Cambio hoy: Lalo se va a lo de la Sra. Ramírez\n"
         "[03/11/26, 07:13:30] Pedro: ok Lalo al Tule\n",
         {"Lalo hotel 2026-11-04", "Lalo lo de la Sra. Ramírez 2026-11-03", "Pedro hotel 2026-11-03", "Pedro hotel 2026-11-04"}},
    };
    for (const auto& c : cases)
        for (const Date today : {ymd(2026, 2, 18), ymd(2026, 12, 17), ymd(2028, 6, 1)})
            EXPECT_EQ(chat_entries("chat.txt", c.text, today), c.entries) << c.text << calendar::format(today, "%Y-%m-%d");
}

// What an attacker types never hangs the reader: a huge message, thousands of stamps, stamps whose
// numbers are no date or time.
TEST(ChatLog, HostileLogsAreReadOrRefusedInBoundedTime) {
    std::string huge = "[15/02/2026, 19:02:14] Steve: Mon - Carl: " + std::string(2'000'000, 'x') + "\n";
    huge += "[15/02/2026, 19:03:14] Steve: Tue - Carl: Crosby\n[15/02/2026, 19:04:14] Steve: Wed - Carl: Crosby\n";
    EXPECT_FALSE(chat_entries("huge.txt", huge, ymd(2026, 2, 18)).empty());

    std::string many;
    for (int i = 0; i < 20'000; ++i)
        many += "[" + std::to_string(i % 28 + 1) + "/02/2026, 19:0" + std::to_string(i % 10) + ":14] S" +
                std::to_string(i % 7) + ": " + (i % 3 == 0 ? "Mon - Carl: Crosby" : "ok") + "\n";
    EXPECT_FALSE(chat_entries("many.txt", many, ymd(2026, 2, 18)).empty());

    const std::string malformed =
            "[32/13/2026, 19:02:14] Steve: Mon - Carl: Crosby\n[15/02/2026, 25:61:00] Steve: Tue - Carl: Crosby\n"
            "[15/02/99999, 19:02] Steve: Wed - Carl: Crosby\n[//, :] : \n[15/02/2026, 19:02:14]\n";
    EXPECT_EQ(chat_entries("malformed.txt", malformed, ymd(2026, 2, 18)), std::vector<std::string>{"NotASchedule"});
}
