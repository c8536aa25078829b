#include "crewlark/example.hpp"

#include <array>
#include <string_view>

namespace crewlark::example {

namespace {

constexpr std::size_t kDays = 5;

// One crew line: the name, then Monday to Friday; an empty cell is an empty text.
struct CrewLine {
    std::string_view name;
    std::array<std::string_view, kDays> days;
};

// Each line sets up a situation for the check: a split day, a nickname of another line, a day off next
// to a job, an empty working day, the shop, two spellings of one site and a role placeholder.
constexpr std::array<CrewLine, 8> kCrew = {{
    {"Robert Hayes",
     {"1420 Johnson St", "1420 Johnson St", "1420 Johnson St / Smith remodel", "Smith remodel", "1420 Johnson Street"}},
    {"Bob H", {"", "", "", "Parker kitchen", ""}},
    {"Ramón Gómez", {"Oak Ridge Apts", "Oak Ridge Apts", "PTO", "PTO / Oak Ridge Apts", "Oak Ridge Apts"}},
    {"Omar Vargas", {"Smith remodel", "Smith remodel", "Smith remodel", "", "Smith remodel"}},
    {"Pete Lee", {"Parker kitchen", "Parker kitchen", "Parker kitchen", "Parker kitchen", "Parker kitchen"}},
    {"Eva Soto", {"Oak Ridge Apts", "Oak Ridge Apts", "Shop", "Oak Ridge Apts", "Oak Ridge Apts"}},
    {"Ray Shah", {"1420 Johnson St", "Johnson job", "1420 Johnson St", "1420 Johnson St", "1420 Johnson St"}},
    {"Helper 1", {"1420 Johnson St", "1420 Johnson St", "", "", ""}},
}};

}  // namespace

std::string text(Date today) {
    // A weekend shows the coming week rather than the one just ending.
    const int weekday = calendar::weekday(today);
    const Date monday = calendar::add_days(calendar::monday_of(today), weekday >= 5 ? 7 : 0);

    std::string out = "Crew";
    for (std::size_t day = 0; day < kDays; ++day) {
        out += '\t';
        out += calendar::format(calendar::add_days(monday, static_cast<long>(day)), "%a %-m/%-d");
    }
    for (const auto& line : kCrew) {
        out += '\n';
        out += line.name;
        for (const auto cell : line.days) {
            out += '\t';
            out += cell;
        }
    }
    out += '\n';
    return out;
}

}  // namespace crewlark::example
