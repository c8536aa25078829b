#pragma once
// The schedule vocabulary: the first-name and surname lists, the word tables (street suffixes, job
// words, unstaffed markers, nicknames) and the word tests every reader and scorer leans on.
//
// Every test takes a text key (text::key) or one token of it (text::tokens): lower-case, accents
// folded, white space collapsed. No test lower-cases or folds its argument; callers pass keys.
// The fixed-word tests allocate nothing. Sets, maps and patterns are built once per process on first
// use and only read afterwards, so every function here may be called from any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "crewlark/model.hpp"

namespace crewlark::lexicon {

// ---- Sets and maps ----

// Hashes std::string and std::string_view alike, so lookups with a view allocate nothing.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
// A read-only set of words or keys with lookups by std::string_view.
using WordSet = std::unordered_set<std::string, WordHash, std::equal_to<>>;
// Nickname -> the full first names it can stand for (a full name may have two words).
using NicknameMap = std::unordered_map<std::string, std::vector<std::string>, WordHash, std::equal_to<>>;

// A process-wide set built on its first use; `contains` is the usual way in.
struct SharedWordSet {
    const WordSet& (*build)();
    const WordSet& get() const { return build(); }
    bool contains(std::string_view word) const { return build().contains(word); }
};

// The process-wide nickname map, built on its first use.
struct SharedNicknames {
    const NicknameMap& (*build)();
    const NicknameMap& get() const { return build(); }
    // The full names `nickname` can stand for, or nullptr when it is no nickname (byte for byte).
    const std::vector<std::string>* find(std::string_view nickname) const;
};

namespace detail {
const WordSet& street_suffixes();
const WordSet& job_words();
const NicknameMap& nicknames();
}  // namespace detail

// Street-suffix words ("st", "ave", "calle", ...), as stored.
inline constexpr SharedWordSet STREET_SUFFIXES{&detail::street_suffixes};
// Words that mark a text as a job site, a kind of job or a kind of building, as stored.
inline constexpr SharedWordSet JOB_WORDS{&detail::job_words};
// Nickname -> full first names, from the nickname table inserted in order.
inline constexpr SharedNicknames NICKNAMES{&detail::nicknames};

// ---- Word tests ----

// The role a column header names.
enum class HeaderRole : uint8_t { Person, Job, Date, Weekday, TimeRange, Start, End, Status, Note, Crew, Hours, JobNumber };

// Whether the key is in the first-name list.
bool is_first_name(std::string_view key);
// Whether the key is in the surname list.
bool is_surname(std::string_view key);
// Whether the key is among the kCommonSurnames most common surnames of the list (which stands most
// common first): «lee» and «williams» are, «tom» and «luis», surnames only now and then, are not.
bool is_common_surname(std::string_view key);
inline constexpr std::size_t kCommonSurnames = 1000;
// The role a header key names ("start time:" -> Start, "job #:" -> JobNumber, "crew 2" -> Person).
std::optional<HeaderRole> header_role(std::string_view key);
// Whether a job header says where the job is («Address», «Location») rather than which job it is.
bool is_place_header(std::string_view key);
// The status a key says, after stripping "!", "*" and "." at both ends ("off!", "*pto*", "vac").
std::optional<model::Status> status_word(std::string_view key);
// The part of the day a key says ("am", "tarde", "1/2 day"); nothing is stripped.
std::optional<model::Part> part_word(std::string_view key);
// The month a key names, after stripping trailing dots ("sept." -> September, "enero" -> January).
std::optional<std::chrono::month> is_month_word(std::string_view key);
// A month word, or a word that names a month only beside a day number: Catalan «març», whose key
// «marc» is far more often a name («2 de març», «Jean-Marc»).
std::optional<std::chrono::month> month_beside_day(std::string_view key);
// Whether a token names a building trade ("roofing", "hvac").
bool is_trade_word(std::string_view token);
// Whether a token marks a company name ("llc", "supply", "roofing").
bool is_company_token(std::string_view token);
// Whether a token is a legal-form suffix ("llc", "inc", "corp").
bool is_legal_suffix(std::string_view token);
// Whether a key labels a total ("total", "headcount", "total: 12", "# of men").
bool is_total_label(std::string_view key);
// Whether a key says every working day of the week, as a Days column writes it ("all week",
// "every day", "toda la semana").
bool is_whole_week(std::string_view key);
// Whether a key titles a list of people ("employees:", "roster").
bool is_roster_title(std::string_view key);
// Whether a key titles a list of crews ("crews:", "crew roster").
bool is_crew_roster_title(std::string_view key);
// Whether a key marks a job as not worked ("done", "on hold", "rain day").
bool is_inactive_marker(std::string_view key);
// Whether a key says nobody works that day: a public holiday by its name or as a holiday («MEMORIAL
// DAY», «GOOD FRIDAY BANK HOL», «Día de la Independencia», «STAT»), the premises closed («SHOP
// CLOSED», «cerrado») or the weather («RAINED OUT», «lluvia»). Whole words, anywhere in the key.
bool says_closure(std::string_view key);
// Whether a key says the weather stops the work («RAINED OUT», «snow day», «lluvia»): a day lost, not
// a day off. Whole words, anywhere in the key.
bool says_weather(std::string_view key);
// The own premises (the key's word, «almacen», «yard», «depot») where a banner's words send the whole
// crew: the crew in a word or phrase («todos», «everyone», «tout le monde») then, after at most a few
// small words of going, the place («todos al almacén», «all back to the yard», «tous à l'entrepôt»).
std::optional<std::string> everyone_sent_to_own_place(std::string_view key);
// «INSPECTIONS», «Deliveries», «Visitas»: work done by going round several places in a day.
bool names_a_round_of_visits(std::string_view key);
// Whether a key begins by naming who is on call after hours («ON CALL», «On-call (after hrs)», «de
// guardia»): no job, and no booking.
bool is_on_call(std::string_view key);
// A note that says its person is not on the staff: a subcontractor, agency or hired labour
// («sub», «agency», «subbie», «subcontratista», «sous-traitant»), alone or first in the note.
bool marks_outside_worker(std::string_view key);
// Whether a key is one of those words alone («contractor», «agency»): a cell that says only that.
bool is_outside_worker_word(std::string_view key);
// Whether a bracket beside a person's name names only the heavy machine they come with («Rob
// (digger)», «Bob (crane)», «Paco (retroexcavadora)»): a plant operator hired in with his machine.
bool names_hired_plant(std::string_view key);
// Whether a key's first word names a vehicle or a machine («Truck 12 + Trl 3», «VAN 2 - Pete / Dom»,
// «F-550 dump», «Ute 3»).
bool names_vehicle(std::string_view key);
// Whom a people key names when it names the whole crew instead of a person: «ALL», «ALL HANDS»,
// «everyone», «TODOS», «RESTO DEL PERSONAL», «tout le monde», «tothom», «TODOS / ALL», with those it
// leaves out («everyone except Pierre», «todos menos Luis y Ana»), as keys. None when it names no group.
struct Everyone {
    std::vector<std::string> except;
    bool operator==(const Everyone&) const = default;
};
std::optional<Everyone> names_everyone(std::string_view key);
// Whether a key is a ditto mark: the cell repeats the cell it refers to («"», «same», «ditto», «idem»,
// «same / igual»). Which cell that is, the reader of the layout decides.
bool is_ditto_mark(std::string_view key);
// The name a key puts its cell's person beside («w/ Rob», «with Rob», «con Rob»): the person shares
// the named person's work that day. None when the key says more than the name.
std::optional<std::string_view> companion_of(std::string_view key);
// Whether two keys name the same kind of work in two languages («tournee» and «rounds», «taller»
// and «shop»): a bilingual office writes one job so, «Tournée / Rounds».
bool same_work_in_two_languages(std::string_view a, std::string_view b);
// Whether a key says work written there is not done that day after all: cancelled or postponed
// («CXL», «Oak St (cancelled)», «Cancelado», «aplazado al 15/09»), put on hold, or moved to another
// day («moved to Thu», «RESCHED to 3/30»); not when it is moved to another place or person.
bool is_called_off(std::string_view key);
// What a board writes of a job's life in a cell or beside its row: stopped (on hold, finished,
// called off: «ON HOLD - awaiting survey», «DONE - passed 9/3», «— SUSPENDIDA —»), running until a
// day («Finish Thurs», «Roofer done Tue»), from a day («Starts Thurs - need 2», «empieza el jueves»)
// or only on some days («Tue/Wed only», «solo lunes»). Days are weekday bits, Monday the lowest.
struct JobLife {
    enum class Kind : uint8_t { Halted, Until, From, Only };
    Kind kind = Kind::Halted;
    uint8_t days = 0;
    bool operator==(const JobLife&) const = default;
};
std::optional<JobLife> job_life(std::string_view key);
// Whether a key says nobody is on the job yet ("tbd", "need a guy", "needs 2 guys").
bool is_unstaffed_marker(std::string_view key);
// Whether a remark written after a piece of work says the job still lacks hands: a marker, or a
// count of people wanted followed by why ("need 1 to meet inspector", "need 2 for the pour").
bool says_hands_wanted(std::string_view key);
// Whether some word of a key names an appointment or a course that takes a person off the job for
// a while ("dr appt 10-12", "cita medica", "training"). Whether the text is one, or a name that holds
// the word («Oak Dentist»), the cell reader judges by the words around it (goes_with_appointment).
bool is_appointment(std::string_view key);
// Whether one word (lower case, punctuation stripped) is such an appointment or course word.
bool is_appointment_word(std::string_view word);
// Whether one word (lower case, punctuation stripped) may stand beside an appointment word in an
// appointment as offices write it: the kind of visit ("dr", "eye", "follow"), the course ("safety",
// "osha", "day"), whom it is for ("kid", "wife") and small words ("at", "for", "w/"). A name around
// the word («Oak Dentist», «Funeral home», «Doctor Ramos», «Training Center») has other words.
bool goes_with_appointment(std::string_view word);
// Whether one word (lower case, punctuation stripped) names the sitting of a course or a test
// ("course", "class", "exam", "test", "curso", "examen"), and whether it names what one is about
// ("license", "card", "asbestos", "seguridad"). The cell reader judges a whole text by them.
bool is_course_word(std::string_view word);
bool is_course_subject(std::string_view word);
// Whether a key names a post nobody holds yet in a person's place ("new hire (starts 1/5)",
// "new guy", "vacant x3", "puesto vacante"): work written on its row is work nobody is on.
bool is_unfilled_post(std::string_view key);
// Whether a key names a place that is no job site: the contractor's own premises or travel. A day
// spent there is work, yet no site anyone is booked to.
bool is_own_place(std::string_view key);
// Whether a key is a role standing in for a person ("helper #2", "new guy", "laborer 3").
bool is_placeholder(std::string_view key);
// Whether a key names a crew ("crew #3", "team a", "framing crew").
bool crew_name(std::string_view key);
// Whether a key is a job number on its own: three or more digits, possibly after "#", "no." or
// "job" ("4522", "#4522", "job #4522"). Hours and days of the month are shorter; a bare number
// with a leading zero is a clock time ("0700").
bool is_job_number(std::string_view key);

}  // namespace crewlark::lexicon
