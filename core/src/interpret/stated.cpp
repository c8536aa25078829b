// What a text states of its own time: the dates with their year that a title, a tab's name, a file's
// name or a date cell writes. A file that states its dates this way is read by them, never by the
// day it is checked on.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "crewlark/dates.hpp"
#include "crewlark/lexicon.hpp"
#include "crewlark/text.hpp"
#include "interpret/dates.hpp"

namespace crewlark::dates {

namespace {

// One piece of a key: a run of digits, a run of letters (bytes of other scripts count as letters),
// or one mark. Spaces part pieces and are remembered as the gap before a piece.
struct Piece {
    enum class Kind : uint8_t { Number, Word, Mark } kind = Kind::Mark;
    std::string_view text;
    bool spaced = false;  // white space stands before it
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

std::vector<Piece> pieces_of(std::string_view k) {
    std::vector<Piece> out;
    bool spaced = false;
    for (std::size_t i = 0; i < k.size();) {
        const char c = k[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            spaced = true;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        Piece::Kind kind = Piece::Kind::Mark;
        if (is_digit(c)) {
            kind = Piece::Kind::Number;
            while (j < k.size() && is_digit(k[j])) ++j;
        } else if (is_letter(c)) {
            kind = Piece::Kind::Word;
            while (j < k.size() && is_letter(k[j])) ++j;
        }
        out.push_back({kind, k.substr(i, j - i), spaced});
        spaced = false;
        i = j;
    }
    return out;
}

std::optional<uint32_t> number_of(std::string_view s) {
    uint32_t n = 0;
    if (s.empty() || s.size() > 4) return std::nullopt;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

// Words that may stand between a day, its month and its year: «27 de diciembre de 2025», «14th of
// March», «the 3rd».
bool is_filler(std::string_view w) {
    return w == "de" || w == "del" || w == "of" || w == "the" || w == "st" || w == "nd" || w == "rd" || w == "th" ||
           w == "er" || w == "o";
}

bool is_number(const Piece& p, std::size_t min_digits, std::size_t max_digits) {
    return p.kind == Piece::Kind::Number && p.text.size() >= min_digits && p.text.size() <= max_digits;
}

// A whole year written with four digits, in the range years are read in.
std::optional<int32_t> four_digit_year(const Piece& p) {
    if (!is_number(p, 4, 4)) return std::nullopt;
    return year_of(p.text);
}

class Reader {
public:
    Reader(std::string_view key, bool day_first, bool years) : p_(pieces_of(key)), used_(p_.size(), 0), day_first_(day_first), years_(years) {}

    std::vector<Stated> read() {
        for (std::size_t i = 0; i < p_.size(); ++i) {
            if (used_[i]) continue;
            if (numeric_at(i)) continue;
            if (p_[i].kind == Piece::Kind::Word) month_at(i);
        }
        if (years_ || !yearless_.empty())
            for (std::size_t i = 0; i < p_.size(); ++i)
                if (!used_[i]) year_at(i);
        date_yearless();
        std::stable_sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
        std::vector<Stated> out;
        out.reserve(found_.size());
        for (auto& f : found_) out.push_back(f.stated);
        return out;
    }

private:
    struct Found {
        std::size_t at = 0;
        Stated stated;
        std::optional<int32_t> year_alone = std::nullopt;  // a year written alone, not a span of two
    };

    const Piece* piece(std::size_t i) const { return i < p_.size() ? &p_[i] : nullptr; }
    // Whether piece i is a mark that joins what stands either side of it with no space («3/14»).
    bool joining_mark(std::size_t i, std::string_view marks) const {
        const Piece* p = piece(i);
        return p && p->kind == Piece::Kind::Mark && !p->spaced && marks.find(p->text) != std::string_view::npos &&
               piece(i + 1) && !p_[i + 1].spaced;
    }
    void take(std::size_t from, std::size_t to, Stated s) {
        for (std::size_t i = from; i < to && i < used_.size(); ++i) used_[i] = 1;
        found_.push_back({from, s});
    }

    // «3/14/25», «14.03.2025», «2025-03-14»: three numbers joined by one mark, written without spaces.
    bool numeric_at(std::size_t i) {
        if (!is_number(p_[i], 1, 4) || !joining_mark(i + 1, "/.-") || !is_number(p_[i + 2], 1, 2) ||
            !joining_mark(i + 3, p_[i + 1].text) || !piece(i + 4) || !is_number(p_[i + 4], 1, 4))
            return false;
        // Part of a longer chain of numbers («1.2.3.2025», a version, a phone number) is no date.
        if (i >= 2 && joining_mark(i - 1, "/.-") && p_[i - 2].kind == Piece::Kind::Number) return false;
        if (joining_mark(i + 5, "/.-") && p_[i + 6].kind == Piece::Kind::Number) return false;
        const auto a = number_of(p_[i].text), b = number_of(p_[i + 2].text), c = number_of(p_[i + 4].text);
        if (!a || !b || !c) return false;
        std::optional<Stated> s;
        if (p_[i].text.size() == 4) {
            if (p_[i + 4].text.size() > 2) return false;
            if (const auto y = year_of(p_[i].text))
                if (const auto d = calendar::make(*y, *b, *c)) s = Stated{*d, Precision::Day, std::nullopt};
        } else if (p_[i + 4].text.size() == 2 || p_[i + 4].text.size() == 4) {
            const auto y = year_of(p_[i + 4].text);
            if (!y) return false;
            const auto month_first = calendar::make(*y, *a, *b), day_first = calendar::make(*y, *b, *a);
            if (month_first && day_first && *month_first != *day_first)
                s = Stated{day_first_ ? *day_first : *month_first, Precision::Day,
                           day_first_ ? month_first : day_first};
            else if (month_first || day_first)
                s = Stated{month_first ? *month_first : *day_first, Precision::Day, std::nullopt,
                           a != b ? std::optional<bool>(!month_first) : std::nullopt};
        }
        if (!s) return false;
        take(i, i + 5, *s);
        return true;
    }

    // A month word with its year: «March 2026», «mayo de 2026», «feb-2025», with a day before or
    // after it for a whole date: «July 14, 2025», «27 de diciembre de 2025», «19th March 2027».
    void month_at(std::size_t i) {
        const auto month = lexicon::is_month_word(p_[i].text);
        if (!month) return;
        // «10-Mar-25», as a date cell shows it: a two-digit year only so, joined to the day and month.
        if (i >= 2 && joining_mark(i - 1, "-/") && is_number(p_[i - 2], 1, 2) && joining_mark(i + 1, p_[i - 1].text) &&
            is_number(p_[i + 2], 2, 2) && !(joining_mark(i + 3, "-/.") && p_[i + 4].kind == Piece::Kind::Number)) {
            const auto year = year_of(p_[i + 2].text);
            const auto day = number_of(p_[i - 2].text);
            if (year && day)
                if (const auto d = calendar::make(*year, static_cast<unsigned>(*month), *day)) {
                    take(i - 2, i + 3, Stated{*d, Precision::Day, std::nullopt});
                    return;
                }
        }
        // The day and year after the month: skip fillers and marks between.
        std::size_t j = i + 1;
        auto skip = [&](std::size_t& at) {
            while (at < p_.size() && !used_[at] &&
                   ((p_[at].kind == Piece::Kind::Mark && std::string_view(".,-'/").find(p_[at].text) != std::string_view::npos) ||
                    (p_[at].kind == Piece::Kind::Word && is_filler(p_[at].text))))
                ++at;
        };
        skip(j);
        std::optional<uint32_t> day_after;
        std::size_t end = j;
        if (j < p_.size() && !used_[j] && is_number(p_[j], 1, 2)) {
            day_after = number_of(p_[j].text);
            end = j + 1;
            skip(end);
        }
        // A day before the month: «27 december», «19 de abril», «14th of March».
        std::optional<uint32_t> day_before;
        std::size_t from = i;
        if (!day_after) {
            std::size_t k = i;
            while (k > 0 && !used_[k - 1] &&
                   ((p_[k - 1].kind == Piece::Kind::Mark && std::string_view(".,-").find(p_[k - 1].text) != std::string_view::npos) ||
                    (p_[k - 1].kind == Piece::Kind::Word && is_filler(p_[k - 1].text))))
                --k;
            if (k > 0 && !used_[k - 1] && is_number(p_[k - 1], 1, 2)) {
                day_before = number_of(p_[k - 1].text);
                from = k - 1;
            }
        }
        const auto day = day_after ? day_after : day_before;
        const auto year = end < p_.size() && !used_[end] ? four_digit_year(p_[end]) : std::nullopt;
        if (!year) {
            // «2025 (del 14 al 19 de abril)»: the day and month take the year the text writes apart.
            if (day) yearless_.push_back({from, static_cast<unsigned>(*month), *day});
            return;
        }
        if (day) {
            if (const auto d = calendar::make(*year, static_cast<unsigned>(*month), *day)) {
                take(from, end + 1, Stated{*d, Precision::Day, std::nullopt});
                return;
            }
        }
        if (const auto d = calendar::make(*year, static_cast<unsigned>(*month), 1))
            take(i, end + 1, Stated{*d, Precision::Month, std::nullopt});
    }

    // Days written with their month but no year, in a text that writes one year alone: that year's.
    // Years the text states only for this are not statements of their own unless asked for.
    void date_yearless() {
        std::optional<int32_t> year;
        std::size_t years = 0;
        for (const auto& f : found_)
            if (f.year_alone) {
                year = f.year_alone;
                ++years;
            }
        if (years == 1)
            for (const auto& y : yearless_)
                if (const auto d = calendar::make(*year, y.month, y.day)) found_.push_back({y.at, Stated{*d, Precision::Day}});
        if (!years_)
            std::erase_if(found_, [](const Found& f) { return f.stated.precision == Precision::Year; });
    }

    // A year alone, or a span of two («2025-26», «2025/2026»): standing apart from other numbers.
    void year_at(std::size_t i) {
        const auto year = four_digit_year(p_[i]);
        if (!year) return;
        // A number joined to others by marks is a phone number, a code or an address.
        if (i >= 2 && joining_mark(i - 1, "/.-:") && p_[i - 2].kind == Piece::Kind::Number) return;
        if (i > 0 && !p_[i].spaced && p_[i - 1].kind != Piece::Kind::Mark) return;  // «wk2025», «a2025»
        int32_t second = *year;
        std::size_t end = i + 1;
        if (joining_mark(i + 1, "/-") && is_number(p_[i + 2], 2, 4)) {
            const auto n = number_of(p_[i + 2].text);
            const int32_t next = p_[i + 2].text.size() == 2 ? (*year / 100) * 100 + static_cast<int32_t>(*n)
                                                            : static_cast<int32_t>(*n);
            if (next != *year + 1) return;
            second = next;
            end = i + 3;
        }
        if (end < p_.size() && !p_[end].spaced && p_[end].kind != Piece::Kind::Mark) return;
        // A span is read from the day it turns; a year alone from the day from which every day of that
        // year lies nearer than the same day of another.
        const auto d = second != *year ? calendar::make(second, 1, 1) : calendar::make(*year, 7, 2);
        if (!d) return;
        take(i, end, Stated{*d, Precision::Year, std::nullopt});
        if (second == *year) found_.back().year_alone = *year;
    }

    std::vector<Piece> p_;
    std::vector<char> used_;
    bool day_first_ = false;
    bool years_ = false;
    std::vector<Found> found_;
    struct Yearless {
        std::size_t at = 0;
        unsigned month = 0;
        uint32_t day = 0;
    };
    std::vector<Yearless> yearless_;  // days written with their month and no year beside them
};

}  // namespace

std::vector<Stated> stated_in(std::string_view text, bool day_first, bool years) {
    // Every statement holds a run of at least two ASCII digits; most texts have none.
    bool two = false;
    for (std::size_t i = 0; i + 1 < text.size() && !two; ++i) two = is_digit(text[i]) && is_digit(text[i + 1]);
    if (!two || text.size() > 200) return {};
    return Reader(text::key(text), day_first, years).read();
}

}  // namespace crewlark::dates
