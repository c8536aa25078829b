// A job's life as a board writes it beside or in place of its crews: put on hold, finished, called
// off, starting on a later day, or worked only on some days. Whatever the language, the reader learns
// on which days of the week nobody is expected on the job.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/dates.hpp"
#include "crewlark/lexicon.hpp"

namespace crewlark::lexicon {

namespace {

using namespace std::string_view_literals;

// Words that stop a job: on hold, finished, called off, in the languages the other tables speak.
constexpr std::array kHalt = {
    "hold"sv, "done"sv, "complete"sv, "completed"sv, "finished"sv, "cancelled"sv, "canceled"sv, "cxl"sv,
    "canx"sv, "postponed"sv, "suspended"sv, "paused"sv, "stopped"sv, "terminado"sv, "terminada"sv,
    "finalizado"sv, "finalizada"sv, "completado"sv, "completada"sv, "acabado"sv, "acabada"sv,
    "suspendido"sv, "suspendida"sv, "cancelado"sv, "cancelada"sv, "pausado"sv, "pausada"sv, "parado"sv,
    "parada"sv, "detenido"sv, "detenida"sv, "aplazado"sv, "aplazada"sv, "pospuesto"sv, "pospuesta"sv,
    "termine"sv, "terminee"sv, "fini"sv, "finie"sv, "acheve"sv, "achevee"sv, "annule"sv, "annulee"sv,
    "suspendu"sv, "suspendue"sv};
// Two words that stop a job together, whatever follows them («ON HOLD awaiting survey»).
constexpr std::array kHaltPairs = {"on hold"sv, "en espera"sv, "en pausa"sv, "en suspenso"sv, "en attente"sv,
                                   "en pause"sv, "called off"sv};
// Words after which a day is the job's last: «done Tue», «Finish Thurs», «termina el jueves».
constexpr std::array kFinish = {
    "done"sv, "finish"sv, "finishes"sv, "finished"sv, "finishing"sv, "complete"sv, "completed"sv,
    "completes"sv, "ends"sv, "ending"sv, "until"sv, "till"sv, "til"sv, "thru"sv, "through"sv, "termina"sv,
    "terminamos"sv, "terminado"sv, "terminada"sv, "acaba"sv, "acabamos"sv, "finaliza"sv, "hasta"sv,
    "fini"sv, "finie"sv, "finit"sv, "termine"sv, "jusqu'a"sv, "jusqu'au"sv};
// Words after which a day is the job's first: «starts Thu», «empieza el jueves», «commence jeudi».
constexpr std::array kStart = {"start"sv, "starts"sv, "starting"sv, "begin"sv, "begins"sv, "beginning"sv,
                               "commence"sv, "commences"sv, "commencing"sv, "empieza"sv, "empezamos"sv,
                               "comienza"sv, "comenzamos"sv, "inicia"sv, "iniciamos"sv, "arranca"sv,
                               "debut"sv, "debute"sv, "demarre"sv};
// Small words between such a word and its day.
constexpr std::array kBeforeDay = {"on"sv, "by"sv, "the"sv, "el"sv, "le"sv, "de"sv, "del"sv, "al"sv};
// Words that keep a job to the days written beside them: «Tue/Wed only», «solo lunes».
constexpr std::array kOnly = {"only"sv, "solo"sv, "solamente"sv, "unicamente"sv, "seulement"sv,
                              "uniquement"sv};
// Words that join the days of a list.
constexpr std::array kAnd = {"and"sv, "y"sv, "e"sv, "et"sv};

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& words, std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// One word of a key, and whether a dash joins it to the word before («Mon-Wed»).
struct LifeWord {
    std::string_view text;
    bool dashed = false;
    std::size_t end = 0;
};

std::vector<LifeWord> life_words(std::string_view key) {
    std::vector<LifeWord> out;
    bool dash = false;
    std::size_t i = 0;
    while (i < key.size()) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80 || c == '\'';
        if (!letter) {
            if (c == '-') dash = true;
            else if (c != ' ') dash = false;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < key.size()) {
            const unsigned char d = static_cast<unsigned char>(key[j]);
            // The dashes of other scripts end a word as «-» does.
            if (d == 0xe2 && key.substr(j).starts_with("\u2013")) break;
            if (d == 0xe2 && key.substr(j).starts_with("\u2014")) break;
            if (!((d >= 'a' && d <= 'z') || (d >= '0' && d <= '9') || d >= 0x80 || d == '\'')) break;
            ++j;
        }
        if (j == i) {  // a dash of another script
            dash = true;
            i += 3;
            continue;
        }
        out.push_back({key.substr(i, j - i), dash && !out.empty(), j});
        dash = false;
        i = j;
    }
    return out;
}

// The weekday a word names; the two-letter codes are everyday words here.
std::optional<int> weekday_of(std::string_view w) {
    if (w.size() < 3) return std::nullopt;
    const auto day = dates::weekday_word(w);
    if (!day) return std::nullopt;
    return static_cast<int>(*day);
}

// The day named at word `at`, past the small words before it.
std::optional<int> day_at(const std::vector<LifeWord>& words, std::size_t at) {
    while (at < words.size() && one_of(kBeforeDay, words[at].text)) ++at;
    if (at >= words.size()) return std::nullopt;
    return weekday_of(words[at].text);
}

uint8_t bit(int day) { return static_cast<uint8_t>(1u << day); }

// The days of a run of weekdays from word `at` («Tue/Wed», «Mon-Wed», «martes y jueves»), and the
// word after it.
std::pair<uint8_t, std::size_t> day_run(const std::vector<LifeWord>& words, std::size_t at) {
    uint8_t days = 0;
    std::optional<int> last;
    while (at < words.size()) {
        if (last && one_of(kAnd, words[at].text) && at + 1 < words.size() && weekday_of(words[at + 1].text)) {
            ++at;
            continue;
        }
        const auto day = weekday_of(words[at].text);
        if (!day) break;
        if (last && words[at].dashed && *day > *last)
            for (int d = *last; d <= *day; ++d) days |= bit(d);
        days |= bit(*day);
        last = day;
        ++at;
    }
    return {days, at};
}

}  // namespace

std::optional<JobLife> job_life(std::string_view key) {
    const std::vector<LifeWord> words = life_words(key);
    if (words.empty()) return std::nullopt;

    // «Tue/Wed only», «solo lunes y martes».
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!weekday_of(words[i].text)) continue;
        const auto [days, next] = day_run(words, i);
        const bool only_after = next < words.size() && one_of(kOnly, words[next].text);
        const bool only_before = i > 0 && one_of(kOnly, words[i - 1].text);
        if (only_after || only_before) return JobLife{JobLife::Kind::Only, days};
        i = next;
    }

    // At the head: «ON HOLD - awaiting survey», «DONE - passed 9/3», «— SUSPENDIDA —»; put on hold
    // until a day, the job starts again that day.
    const bool pair = words.size() >= 2 &&
                      one_of(kHaltPairs, std::string(words[0].text) + " " + std::string(words[1].text));
    if (pair || one_of(kHalt, words[0].text)) {
        const std::size_t next = pair ? 2 : 1;
        if (next < words.size() && one_of(kFinish, words[next].text) && words[next].text != "done")
            if (const auto day = day_at(words, next + 1)) return JobLife{JobLife::Kind::From, bit(*day)};
        if (const auto day = day_at(words, next); day && !pair) return JobLife{JobLife::Kind::Until, bit(*day)};
        // A lone word must stand apart from what follows («Done - passed 9/3», not «Complete roof»).
        const std::string_view rest = key.substr(words[next - 1].end);
        const std::size_t first = rest.find_first_not_of(' ');
        const bool set_off = first == std::string_view::npos ||
                             std::string_view("-:(,;/[.").find(rest[first]) != std::string_view::npos ||
                             rest.substr(first).starts_with("\u2013") || rest.substr(first).starts_with("\u2014");
        if (pair || set_off) return JobLife{JobLife::Kind::Halted, 0};
    }

    // Anywhere: «Roofer done Tue», «Finish Thurs - Part P cert», «Starts Thurs - need 2».
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words[i].text;
        if (one_of(kStart, w))
            if (const auto day = day_at(words, i + 1)) return JobLife{JobLife::Kind::From, bit(*day)};
        if (one_of(kFinish, w))
            if (const auto day = day_at(words, i + 1)) return JobLife{JobLife::Kind::Until, bit(*day)};
    }
    return std::nullopt;
}

}  // namespace crewlark::lexicon
