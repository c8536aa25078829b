// The fixed word tables and the word tests over them. Each test compares whole texts with a short
// table of string views, so none of them allocates.

#include <algorithm>
#include <iterator>
#include <span>
#include <cctype>
#include <cstring>
#include <type_traits>
#include <vector>
#include <utility>

#include "interpret/lexicon/internal.hpp"
#include "crewlark/pattern.hpp"
#include "crewlark/text.hpp"
#include "crewlark/unicode.hpp"

namespace crewlark::lexicon {

namespace {

using namespace std::string_view_literals;
using model::Part;
using model::Status;

template <typename T>
using Entry = std::pair<std::string_view, T>;

// A table's words grouped by length, each group in table order. A test compares the argument's length
// first and then its bytes against the few words of that length only; nothing allocates and nothing
// is hashed. Built once per table on first use.
class ByLength {
public:
    template <typename Words, typename WordOf>
    ByLength(const Words& words, WordOf word_of) {
        std::size_t longest = 0;
        for (const auto& w : words) longest = std::max(longest, word_of(w).size());
        start_.assign(longest + 2, 0);
        for (const auto& w : words) ++start_[word_of(w).size() + 1];
        for (std::size_t n = 1; n < start_.size(); ++n) start_[n] += start_[n - 1];
        order_.resize(std::size(words));
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        std::size_t i = 0;
        for (const auto& w : words) order_[next[word_of(w).size()]++] = {word_of(w), i++};
    }

    // The table position of the first entry equal to `s`.
    std::optional<std::size_t> find(std::string_view s) const {
        if (s.size() + 1 >= start_.size()) return std::nullopt;
        for (std::size_t k = start_[s.size()]; k < start_[s.size() + 1]; ++k)
            if (std::memcmp(order_[k].first.data(), s.data(), s.size()) == 0) return order_[k].second;
        return std::nullopt;
    }

private:
    std::vector<std::size_t> start_;                             // by length: first place in order_
    std::vector<std::pair<std::string_view, std::size_t>> order_;  // words by length, with their positions
};

template <const auto& Words>
bool in(std::string_view s) {
    static const ByLength index(Words, [](std::string_view w) { return w; });
    return index.find(s).has_value();
}

// The first entry of a word wins, as in a scan of the table.
template <const auto& Table>
auto look_up(std::string_view s) -> std::optional<typename std::remove_cvref_t<decltype(Table[0])>::second_type> {
    static const ByLength index(Table, [](const auto& entry) { return std::string_view(entry.first); });
    if (const auto at = index.find(s)) return Table[*at].second;
    return std::nullopt;
}

bool starts_with_any(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    for (auto p : prefixes)
        if (s.starts_with(p)) return true;
    return false;
}



constexpr std::string_view kStreetSuffixes[] = {
    "st", "street", "ave", "av", "avenue", "rd", "road", "blvd", "boulevard", "dr", "drive", "ln", "lane",
    "ct", "court", "way", "pl", "place", "hwy", "highway", "pkwy", "parkway", "cir", "circle", "ter", "terrace",
    "trl", "trail", "loop", "sq", "square", "pike", "calle", "avenida", "camino", "ste", "suite"};

constexpr std::string_view kJobWords[] = {
    "job", "jobs", "remodel", "reno", "renovation", "project", "kitchen", "bath", "bathroom", "addition", "deck",
    "roof", "reroof", "siding", "framing", "foundation", "basement", "garage", "fence", "patio", "porch", "demo",
    "demolition", "repair", "repairs", "service", "install", "installation", "punch", "punchlist", "ti",
    "buildout", "build", "new", "construction", "apartments", "apts", "apt", "plaza", "school", "church",
    "hospital", "clinic", "store", "mall", "center", "centre", "tower", "building", "bldg", "residence", "res",
    "house", "home", "homes", "condo", "condos", "townhomes", "townhouse", "unit", "units", "lot", "phase",
    "estates", "village", "ranch", "park", "bridge", "lofts", "suites", "hotel", "motel", "restaurant", "bank",
    "retail", "shell", "site", "jobsite", "obra", "casa", "proyecto", "cocina", "bano", "remodelacion",
    "subdivision", "lots", "elementary", "high", "middle", "library", "station", "dental", "medical", "office",
    "offices", "warehouse", "barn", "shed", "pool", "mansion", "manor", "commons", "crossing", "landing", "point",
    "heights", "hills", "ridge", "creek", "lake", "valley", "gardens", "court", "square", "dealership",
    "starbucks", "walgreens", "cvs", "target", "costco", "tenant", "improvement", "drywall", "paint", "painting",
    "tile", "flooring", "concrete", "slab", "pour", "excavation", "grading", "trim", "cabinets", "windows",
    "doors", "gutters", "stucco", "plumbing", "electrical", "hvac", "rough", "finish", "inspection",
    "walkthrough", "estimate", "bid"};

constexpr std::string_view kUnstaffedWords[] = {
    "tbd", "tba", "tbc", "t.b.d", "t.b.d.", "t.b.c", "t.b.c.", "open", "?", "??", "???", "\u00bf?", "\u00bf\u00bf??", "unassigned", "nobody", "no one", "vacant",
    "falta", "pendiente", "por asignar", "sin asignar", "need guy", "need a guy", "need help", "need crew", "need someone",
    "need man", "need body", "to fill", "to be filled", "por cubrir", "a cubrir", "por definir",
    "a combler", "a pourvoir", "a confirmer", "a determiner", "pendent", "per assignar", "per definir", "a cobrir",
    "uncovered", "not covered", "no cover", "unfilled", "open shift", "open shifts", "sin cubrir", "non couvert",
    "unallocated", "not allocated", "not assigned", "unstaffed", "unmanned", "open slot", "open spot", "turno abierto",
    "pendiente cubrir", "pendiente de cubrir", "pendiente asignar", "pendiente de asignar", "falta cubrir",
    "falta asignar", "vacante", "to be confirmed", "to be determined", "to be decided", "por confirmar", "a confirmar",
    "sin confirmar", "por decidir", "next available", "hold for next available", "for next available",
    "first available", "next tech", "primero disponible", "siguiente disponible", "prochain disponible"};

// Full-name lists of the nickname table; each nickname row points at one of these. A full name is
// listed with its Spanish form: a crew writes «Mike R.» for the Miguel Ramírez the office lists.
constexpr std::string_view kMichael[] = {"michael", "miguel"};
constexpr std::string_view kRobert[] = {"robert", "roberto"};
constexpr std::string_view kRobertAlbert[] = {"robert", "albert"};
constexpr std::string_view kWilliam[] = {"william", "guillermo"};
constexpr std::string_view kJames[] = {"james", "jaime"};
constexpr std::string_view kAnthony[] = {"anthony", "antonio"};
constexpr std::string_view kDavid[] = {"david"};
constexpr std::string_view kDaniel[] = {"daniel"};
constexpr std::string_view kThomas[] = {"thomas", "tomas"};
constexpr std::string_view kChris[] = {"christopher", "christian", "cristian", "christina", "christine"};
constexpr std::string_view kMatthew[] = {"matthew", "mateo"};
constexpr std::string_view kPat[] = {"patrick", "patricia"};
constexpr std::string_view kRichard[] = {"richard", "ricardo"};
constexpr std::string_view kSteve[] = {"steven", "stephen", "esteban"};
constexpr std::string_view kJoseph[] = {"joseph", "jose"};
constexpr std::string_view kJeffrey[] = {"jeffrey"};
constexpr std::string_view kJerry[] = {"gerald", "jerome"};
constexpr std::string_view kLawrence[] = {"lawrence", "lorenzo"};
constexpr std::string_view kTerrence[] = {"terrence"};
constexpr std::string_view kKenneth[] = {"kenneth"};
constexpr std::string_view kRonald[] = {"ronald"};
constexpr std::string_view kDonald[] = {"donald"};
constexpr std::string_view kAl[] = {"albert", "alan", "alfred", "alberto", "alfredo"};
constexpr std::string_view kAlexander[] = {"alexander", "alejandro"};
constexpr std::string_view kAndrew[] = {"andrew", "andres"};
constexpr std::string_view kBenjamin[] = {"benjamin"};
constexpr std::string_view kCharles[] = {"charles", "carlos"};
constexpr std::string_view kEdward[] = {"edward", "eduardo"};
constexpr std::string_view kFrancis[] = {"francis", "francisco"};
constexpr std::string_view kFrederick[] = {"frederick", "federico"};
constexpr std::string_view kGregory[] = {"gregory", "gregorio"};
constexpr std::string_view kHenry[] = {"henry", "enrique"};
constexpr std::string_view kJohn[] = {"john", "juan"};
constexpr std::string_view kJacob[] = {"jacob"};
constexpr std::string_view kJon[] = {"jonathan", "john", "juan"};
constexpr std::string_view kJoshua[] = {"joshua"};
constexpr std::string_view kKevin[] = {"kevin"};
constexpr std::string_view kLeonard[] = {"leonard", "leonardo"};
constexpr std::string_view kLouis[] = {"louis", "luis"};
constexpr std::string_view kManuel[] = {"manuel"};
constexpr std::string_view kMartin[] = {"martin"};
constexpr std::string_view kNate[] = {"nathan", "nathaniel"};
constexpr std::string_view kNicholas[] = {"nicholas", "nicolas"};
constexpr std::string_view kPeter[] = {"peter", "pedro"};
constexpr std::string_view kPhil[] = {"phillip", "philip", "felipe"};
constexpr std::string_view kRaymond[] = {"raymond", "ramon", "raymundo"};
constexpr std::string_view kRandall[] = {"randall"};
constexpr std::string_view kSamuel[] = {"samuel"};
constexpr std::string_view kStanley[] = {"stanley"};
constexpr std::string_view kTheodore[] = {"theodore", "teodoro"};
constexpr std::string_view kTimothy[] = {"timothy", "timoteo"};
constexpr std::string_view kVictor[] = {"victor"};
constexpr std::string_view kVincent[] = {"vincent", "vicente"};
constexpr std::string_view kWalter[] = {"walter"};
constexpr std::string_view kWesley[] = {"wesley"};
constexpr std::string_view kZachary[] = {"zachary", "zacarias"};
constexpr std::string_view kJose[] = {"jose"};
constexpr std::string_view kFrancisco[] = {"francisco"};
constexpr std::string_view kJesus[] = {"jesus"};
constexpr std::string_view kIgnacio[] = {"ignacio"};
constexpr std::string_view kEduardo[] = {"eduardo"};
constexpr std::string_view kGuillermo[] = {"guillermo"};
constexpr std::string_view kBeto[] = {"alberto", "roberto"};
constexpr std::string_view kAntonio[] = {"antonio"};
constexpr std::string_view kSalvador[] = {"salvador"};
constexpr std::string_view kJoseMaria[] = {"jose maria"};
constexpr std::string_view kGregorio[] = {"gregorio"};
constexpr std::string_view kGuadalupe[] = {"guadalupe"};
constexpr std::string_view kFernando[] = {"fernando"};
constexpr std::string_view kEnrique[] = {"enrique"};
constexpr std::string_view kRafael[] = {"rafael"};

constexpr NicknamePair kNicknames[] = {
    {"mike", kMichael},      {"mikey", kMichael},     {"mick", kMichael},       {"bob", kRobert},
    {"bobby", kRobert},      {"rob", kRobert},        {"robbie", kRobert},      {"bert", kRobertAlbert},
    {"bill", kWilliam},      {"billy", kWilliam},     {"will", kWilliam},       {"willy", kWilliam},
    {"liam", kWilliam},      {"jim", kJames},         {"jimmy", kJames},        {"jamie", kJames},
    {"tony", kAnthony},      {"dave", kDavid},        {"davey", kDavid},        {"dan", kDaniel},
    {"danny", kDaniel},      {"tom", kThomas},        {"tommy", kThomas},       {"chris", kChris},
    {"matt", kMatthew},      {"pat", kPat},           {"rick", kRichard},       {"ricky", kRichard},
    {"rich", kRichard},      {"dick", kRichard},      {"steve", kSteve},        {"joe", kJoseph},
    {"joey", kJoseph},       {"jeff", kJeffrey},      {"jerry", kJerry},        {"larry", kLawrence},
    {"terry", kTerrence},    {"ken", kKenneth},       {"kenny", kKenneth},      {"ron", kRonald},
    {"ronnie", kRonald},     {"don", kDonald},        {"al", kAl},              {"alex", kAlexander},
    {"andy", kAndrew},       {"ben", kBenjamin},      {"charlie", kCharles},    {"chuck", kCharles},
    {"ed", kEdward},         {"eddie", kEdward},      {"frank", kFrancis},      {"fred", kFrederick},
    {"greg", kGregory},      {"hank", kHenry},        {"jack", kJohn},          {"jake", kJacob},
    {"jon", kJon},           {"johnny", kJohn},       {"josh", kJoshua},        {"kev", kKevin},
    {"len", kLeonard},       {"lenny", kLeonard},     {"lou", kLouis},          {"manny", kManuel},
    {"marty", kMartin},      {"nate", kNate},         {"nick", kNicholas},      {"pete", kPeter},
    {"phil", kPhil},         {"ray", kRaymond},       {"randy", kRandall},      {"sam", kSamuel},
    {"stan", kStanley},      {"ted", kTheodore},      {"tim", kTimothy},        {"vic", kVictor},
    {"vince", kVincent},     {"walt", kWalter},       {"wes", kWesley},         {"zach", kZachary},
    {"pepe", kJose},         {"chepe", kJose},        {"paco", kFrancisco},     {"pancho", kFrancisco},
    {"chuy", kJesus},        {"chucho", kJesus},      {"nacho", kIgnacio},      {"lalo", kEduardo},
    {"memo", kGuillermo},    {"beto", kBeto},         {"tono", kAntonio},       {"chava", kSalvador},
    {"chema", kJoseMaria},   {"goyo", kGregorio},     {"lupe", kGuadalupe},     {"nando", kFernando},
    {"quique", kEnrique},    {"rafa", kRafael},
};

constexpr Entry<Status> kStatusWords[] = {
    {"-", Status::Off}, {"x", Status::Off}, {"xx", Status::Off}, {"--", Status::Off}, {"na", Status::Off},
    {"off", Status::Off}, {"\u2014", Status::Off}, {"\u2013", Status::Off}, {"n/a", Status::Off},
    {"rdo", Status::Off}, {"libre", Status::Off}, {"dayoff", Status::Off}, {"day off", Status::Off},
    {"no work", Status::Off}, {"descanso", Status::Off}, {"dia libre", Status::Off},
    {"descansa", Status::Off}, {"descansan", Status::Off}, {"descansar", Status::Off}, {"no labora", Status::Off},
    {"no laboran", Status::Off},
    {"not working", Status::Off}, {"time off", Status::Off}, {"time-off", Status::Off},
    {"pto", Status::Pto}, {"p.t.o", Status::Pto}, {"permiso", Status::Pto}, {"personal", Status::Pto},
    {"personal day", Status::Pto},
    {"vac", Status::Vacation}, {"vac.", Status::Vacation}, {"vacay", Status::Vacation},
    {"vacation", Status::Vacation}, {"vacacion", Status::Vacation}, {"vacaciones", Status::Vacation},
    {"ill", Status::Sick}, {"sick", Status::Sick}, {"enfermo", Status::Sick}, {"enferma", Status::Sick},
    {"sick day", Status::Sick}, {"incapacidad", Status::Sick},
    {"hol", Status::Holiday}, {"holiday", Status::Holiday}, {"feriado", Status::Holiday},
    {"festivo", Status::Holiday}, {"dia festivo", Status::Holiday},
    {"out", Status::Out}, {"loa", Status::Out}, {"away", Status::Out}, {"fuera", Status::Out},
    {"leave", Status::Out}, {"ausente", Status::Out}, {"funeral", Status::Out}, {"unavailable", Status::Out},
    {"jury duty", Status::Out},
    // Leave and absence as offices outside the first list write it: compensated days off, annual and
    // sick leave (also as «A/L», «S/L», which the cell reader spells out), courses. Appointments are
    // no status word: alone in a cell they take the person out, beside a job they are its note.
    {"comp day", Status::Off}, {"comp time", Status::Off}, {"day in lieu", Status::Off}, {"lieu day", Status::Off},
    {"toil", Status::Off}, {"flex day", Status::Off},
    {"personal leave", Status::Pto},
    {"annual leave", Status::Vacation}, {"hols", Status::Vacation}, {"holidays", Status::Vacation},
    {"sick leave", Status::Sick}, {"medical leave", Status::Sick},
    {"training", Status::Out}, {"tafe", Status::Out}, {"bereavement", Status::Out},
    // An apprentice's day at college, as British and Irish offices write it.
    {"college", Status::Out}, {"day release", Status::Out}, {"block release", Status::Out},
    // The same day as American and Mexican offices write it.
    {"school day", Status::Out}, {"trade school", Status::Out}, {"apprentice school", Status::Out},
    {"clase de aprendiz", Status::Out}, {"escuela de aprendices", Status::Out},
    {"bereavement leave", Status::Out}, {"compassionate leave", Status::Out}, {"parental leave", Status::Out},
    {"maternity leave", Status::Out}, {"paternity leave", Status::Out}, {"long service leave", Status::Out},
    {"unpaid leave", Status::Out}, {"lwop", Status::Out}, {"capacitacion", Status::Out}, {"lsl", Status::Out},
    {"carers leave", Status::Out}, {"carer's leave", Status::Out}, {"induction", Status::Out},
    {"workers comp", Status::Out}, {"injured", Status::Sick},
    {"public holiday", Status::Holiday}, {"bank holiday", Status::Holiday}, {"stat holiday", Status::Holiday},
    // The leave abbreviations above spelled out, as a payroll export writes them.
    {"paid time off", Status::Pto}, {"rostered day off", Status::Off}, {"time off in lieu", Status::Off},
    {"leave without pay", Status::Out}, {"leave of absence", Status::Out},
    // Sickness as a payroll or work-order system names the absence.
    {"sickness", Status::Sick}, {"illness", Status::Sick},
    // Leave as the Spanish, Mexican, French and Catalan offices write it: days off, holidays, sick
    // leave («IT»: incapacidad temporal), a rota's day off («libranza»), courses and time away.
    {"baja", Status::Sick}, {"de baja", Status::Sick}, {"baja medica", Status::Sick}, {"incapacitado", Status::Sick},
    {"baja laboral", Status::Sick}, {"incapacidad temporal", Status::Sick}, {"enfermedad", Status::Sick},
    {"libranza", Status::Off}, {"licencia", Status::Out},
    {"asuntos propios", Status::Pto}, {"dia personal", Status::Pto}, {"de vacaciones", Status::Vacation},
    {"fiesta", Status::Holiday}, {"curso", Status::Out}, {"ausencia", Status::Out},
    {"conge", Status::Off}, {"conges", Status::Vacation}, {"conge paye", Status::Vacation},
    {"conges payes", Status::Vacation}, {"vacances", Status::Vacation}, {"en vacances", Status::Vacation},
    {"repos", Status::Off}, {"jour de repos", Status::Off}, {"rtt", Status::Off}, {"malade", Status::Sick},
    {"maladie", Status::Sick}, {"arret maladie", Status::Sick}, {"conge maladie", Status::Sick},
    {"ferie", Status::Holiday}, {"jour ferie", Status::Holiday}, {"absent", Status::Out},
    {"absente", Status::Out}, {"formation", Status::Out}, {"conge personnel", Status::Pto},
    {"lliure", Status::Off}, {"dia lliure", Status::Off}, {"descans", Status::Off}, {"festa", Status::Holiday},
    {"festiu", Status::Holiday}, {"malalt", Status::Sick}, {"malalta", Status::Sick}, {"baixa", Status::Sick},
    {"de baixa", Status::Sick}, {"baixa medica", Status::Sick}, {"permis", Status::Pto},
    {"assumptes propis", Status::Pto}, {"formacio", Status::Out},
};

constexpr Entry<Part> kPartWords[] = {
    {"am", Part::Am}, {"a.m", Part::Am}, {"a.m.", Part::Am}, {"manana", Part::Am}, {"morning", Part::Am},
    {"am only", Part::Am}, {"mornings", Part::Am}, {"por la manana", Part::Am},
    {"pm", Part::Pm}, {"p.m", Part::Pm}, {"p.m.", Part::Pm}, {"tarde", Part::Pm}, {"pm only", Part::Pm},
    {"afternoon", Part::Pm}, {"por la tarde", Part::Pm},
    {"\u00bd", Part::HalfDay}, {"1/2", Part::HalfDay}, {"half", Part::HalfDay}, {"\u00bd day", Part::HalfDay},
    {"1/2 day", Part::HalfDay}, {"half day", Part::HalfDay}, {"half-day", Part::HalfDay},
    {"medio dia", Part::HalfDay},
    {"media jornada", Part::HalfDay}, {"matin", Part::Am}, {"le matin", Part::Am}, {"apres-midi", Part::Pm},
    {"apres midi", Part::Pm}, {"demi-journee", Part::HalfDay}, {"demi journee", Part::HalfDay},
    {"mati", Part::Am}, {"tarda", Part::Pm}, {"mig dia", Part::HalfDay}, {"mitja jornada", Part::HalfDay},
};

// English and Spanish, then French and Catalan. Catalan «març» (its key «marc») names a month only
// beside a day (month_beside_day); «des.» and «set.» are left out: French and English words far more
// often than months.
constexpr Entry<int> kMonthWords[] = {
    {"jan", 1}, {"ene", 1}, {"enero", 1}, {"january", 1},
    {"feb", 2}, {"febrero", 2}, {"february", 2},
    {"mar", 3}, {"march", 3}, {"marzo", 3},
    {"apr", 4}, {"abr", 4}, {"april", 4}, {"abril", 4},
    {"may", 5}, {"mayo", 5},
    {"jun", 6}, {"june", 6}, {"junio", 6},
    {"jul", 7}, {"july", 7}, {"julio", 7},
    {"aug", 8}, {"ago", 8}, {"august", 8}, {"agosto", 8},
    {"sep", 9}, {"sept", 9}, {"september", 9}, {"setiembre", 9}, {"septiembre", 9},
    {"oct", 10}, {"october", 10}, {"octubre", 10},
    {"nov", 11}, {"november", 11}, {"noviembre", 11},
    {"dec", 12}, {"dic", 12}, {"december", 12}, {"diciembre", 12},
    {"janv", 1}, {"janvier", 1}, {"fev", 2}, {"fevr", 2}, {"fevrier", 2}, {"mars", 3}, {"avr", 4},
    {"avril", 4}, {"mai", 5}, {"juin", 6}, {"juil", 7}, {"juillet", 7}, {"aout", 8}, {"septembre", 9},
    {"octobre", 10}, {"novembre", 11}, {"decembre", 12},
    {"gen", 1}, {"gener", 1}, {"febr", 2}, {"febrer", 2}, {"maig", 5}, {"juny", 6},
    {"juliol", 7}, {"agost", 8}, {"setembre", 9}, {"desembre", 12},
};

constexpr std::string_view kTradeWords[] = {
    "hvac", "solar", "paving", "roofing", "drywall", "masonry", "welding", "heating", "cooling", "glazing",
    "framing", "electric", "plumbing", "concrete", "painting", "builders", "flooring", "sprinkler",
    "electrical", "mechanical", "excavation", "excavating", "insulation", "sprinklers", "contractors",
    "contracting", "landscaping", "fabrication", "construction"};

constexpr std::string_view kCompanyTokens[] = {
    "co", "lp", "llc", "inc", "ltd", "llp", "corp", "pllc", "hvac", "bros", "sons", "glass", "steel", "solar",
    "group", "paving", "supply", "rental", "company", "roofing", "drywall", "service", "masonry", "welding",
    "heating", "cooling", "rentals", "electric", "plumbing", "concrete", "painting", "services", "builders",
    "flooring", "brothers", "and sons", "sprinkler", "electrical", "mechanical", "excavation", "excavating",
    "insulation", "corporation", "enterprises", "contractors", "contracting", "landscaping", "fabrication",
    "construction"};

constexpr std::string_view kLegalSuffixes[] = {"lp",  "co",  "llc",  "inc", "ltd",
                                                            "llp", "corp", "pllc", "corporation"};

constexpr std::string_view kTotalWords[] = {"sum",      "total",     "totals",     "count",
                                                         "subtotal", "headcount", "grand total"};

constexpr std::string_view kRosterTitles[] = {
    "team", "staff", "names", "roster", "people", "workers", "our crew", "personal", "employees", "crew list",
    "personnel", "empleados", "available", "crew members", "team members", "employee list", "all employees",
    "employee roster", "lista de empleados"};

constexpr std::string_view kCrewRosterTitles[] = {
    "crews", "teams", "equipos", "crew list", "cuadrillas", "crew roster", "crew members", "crew assignments",
    "who is on each crew"};

constexpr std::string_view kInactiveMarkers[] = {
    "-", "x", "xx", "--", "na", "no", "\u2014", "\u2013", "n/a", "done", "hold", "rain", "none", "closed",
    "no work", "on hold", "cerrado", "complete", "finished", "rain day", "completed", "terminado"};

// What a Days column writes for a person on every working day of the week, in the languages the
// weekday words cover.
constexpr std::string_view kWholeWeekWords[] = {
    "daily", "diario", "all days", "all week", "a diario", "every day", "everyday", "full week", "whole week",
    "entire week", "all week long", "the whole week", "toda la semana", "todos los dias", "semana completa",
    "tous les jours", "toute la semaine", "semaine complete"};

constexpr std::string_view kInternalLocations[] = {
    "shop", "yard", "office", "taller", "bodega", "oficina", "storage", "the yard", "warehouse", "shop/yard",
    "yard/shop", "main office", "home office", "almacen", "magatzem", "entrepot", "depot"};

// Marks that repeat another cell, in the forms offices type them: quotes of every kind, the word
// in English and Spanish, and the phrases that point at the line above or the day before.
constexpr std::string_view kDittoMarks[] = {
    "\"", "''", "\"\"", "\u201c", "\u201d", "\u201e", "\u2033", "\u3003", "\u201c\u201d", "ditto", "dito",
    "same", "same as above", "as above", "same again", "same as before", "same as yesterday",
    "same as day before", "same as the day before", "same as previous day", "same as prior day",
    "idem", "igual", "lo mismo", "mismo", "igual que arriba", "igual que ayer", "igual que el dia anterior",
    // An arrow alone carries the job on from the day before.
    "\u2192", "->", "-->", "--->", "=>", "\u27f6", "\u2014>", ">>", "cont", "cont'd", "contd", "continued"};

constexpr std::string_view kTravelWords[] = {"travel", "driving", "travel day", "en route"};

constexpr std::string_view kJobNumberHeaders[] = {
    "#", "no.", "job#", "wo #", "po #", "job #", "job no", "job no.", "job num", "job number"};

// Headers of a column that says where a job is rather than which job it is: beside a column headed
// by the job, the client or the subject, the address is a detail of the job.
constexpr std::string_view kPlaceHeaders[] = {"address", "location", "where", "direccion", "ubicacion", "lugar",
                                              "job address", "job location", "site address", "street address",
                                              "address line 1", "domicilio", "adresse"};

using R = HeaderRole;
constexpr Entry<HeaderRole> kHeaderWords[] = {
    {"emp", R::Person}, {"man", R::Person}, {"guy", R::Person}, {"who", R::Person}, {"name", R::Person},
    {"tech", R::Person}, {"lead", R::Person}, {"names", R::Person}, {"techs", R::Person}, {"staff", R::Person},
    {"quien", R::Person}, {"man 1", R::Person}, {"man 2", R::Person}, {"man 3", R::Person},
    {"worker", R::Person}, {"person", R::Person}, {"helper", R::Person}, {"nombre", R::Person},
    {"crew 1", R::Person}, {"crew 2", R::Person}, {"crew 3", R::Person}, {"crew 4", R::Person},
    {"tech 1", R::Person}, {"tech 2", R::Person}, {"people", R::Person}, {"workers", R::Person},
    {"tecnico", R::Person}, {"foreman", R::Person}, {"laborer", R::Person}, {"employee", R::Person},
    {"assigned", R::Person}, {"empleado", R::Person}, {"worker 1", R::Person}, {"worker 2", R::Person},
    {"worker 3", R::Person}, {"helper 1", R::Person}, {"helper 2", R::Person}, {"personal", R::Person},
    {"employees", R::Person}, {"installer", R::Person}, {"carpenter", R::Person}, {"technician", R::Person},
    {"installers", R::Person}, {"trabajador", R::Person}, {"employee 1", R::Person}, {"employee 2", R::Person},
    {"technicians", R::Person}, {"crew member", R::Person}, {"assigned to", R::Person},
    {"employee name", R::Person},
    {"job", R::Job}, {"jobs", R::Job}, {"site", R::Job}, {"obra", R::Job}, {"where", R::Job}, {"sitio", R::Job},
    {"lugar", R::Job}, {"client", R::Job}, {"jobsite", R::Job}, {"project", R::Job}, {"address", R::Job},
    {"trabajo", R::Job}, {"cliente", R::Job}, {"job site", R::Job}, {"customer", R::Job}, {"location", R::Job},
    {"job name", R::Job}, {"job/site", R::Job}, {"site/job", R::Job}, {"proyecto", R::Job},
    {"direccion", R::Job}, {"ubicacion", R::Job}, {"job / site", R::Job}, {"job address", R::Job},
    {"project name", R::Job}, {"job location", R::Job}, {"customer/job", R::Job}, {"subject", R::Job},
    {"asunto", R::Job}, {"building", R::Job}, {"bldg", R::Job}, {"property", R::Job}, {"edificio", R::Job},
    {"date", R::Date}, {"fecha", R::Date}, {"day/date", R::Date}, {"date/day", R::Date}, {"work date", R::Date},
    {"day", R::Weekday}, {"dia", R::Weekday}, {"weekday", R::Weekday}, {"day of week", R::Weekday},
    {"time", R::TimeRange}, {"hora", R::TimeRange}, {"shift", R::TimeRange}, {"turno", R::TimeRange},
    {"horario", R::TimeRange}, {"time slot", R::TimeRange}, {"start-end", R::TimeRange},
    {"start - end", R::TimeRange}, {"hours (time)", R::TimeRange},
    {"in", R::Start}, {"from", R::Start}, {"start", R::Start}, {"desde", R::Start}, {"begin", R::Start},
    {"inicio", R::Start}, {"begins", R::Start}, {"starts", R::Start}, {"arrive", R::Start},
    {"time in", R::Start}, {"entrada", R::Start}, {"arrival", R::Start}, {"start at", R::Start},
    {"clock in", R::Start}, {"comienzo", R::Start}, {"start time", R::Start}, {"hora de entrada", R::Start},
    {"to", R::End}, {"end", R::End}, {"fin", R::End}, {"ends", R::End}, {"stop", R::End}, {"quit", R::End},
    {"until", R::End}, {"hasta", R::End}, {"leave", R::End}, {"salida", R::End}, {"finish", R::End},
    {"depart", R::End}, {"termina", R::End}, {"end time", R::End}, {"time out", R::End},
    {"clock out", R::End}, {"hora de salida", R::End},
    {"off?", R::Status}, {"status", R::Status}, {"estado", R::Status}, {"availability", R::Status},
    {"note", R::Note}, {"memo", R::Note}, {"task", R::Note}, {"work", R::Note}, {"nota", R::Note},
    {"notes", R::Note}, {"tasks", R::Note}, {"scope", R::Note}, {"notas", R::Note}, {"tarea", R::Note},
    {"comment", R::Note}, {"remarks", R::Note}, {"details", R::Note}, {"comments", R::Note},
    {"description", R::Note}, {"comentarios", R::Note}, {"instructions", R::Note},
    // what each person does, beside the name: a role, never the people
    {"role", R::Note}, {"trade", R::Note}, {"position", R::Note}, {"job title", R::Note}, {"classification", R::Note},
    {"craft", R::Note}, {"oficio", R::Note}, {"puesto", R::Note}, {"cargo", R::Note}, {"categoria", R::Note},
    {"metier", R::Note}, {"poste", R::Note}, {"fonction", R::Note},
    {"crew", R::Crew}, {"team", R::Crew}, {"equipo", R::Crew}, {"cuadrilla", R::Crew},
    {"ot", R::Hours}, {"hrs", R::Hours}, {"reg", R::Hours}, {"hours", R::Hours}, {"horas", R::Hours},
    {"total hours", R::Hours}, {"hours worked", R::Hours},
    {"po", R::JobNumber}, {"wo", R::JobNumber}, {"job no", R::JobNumber}, {"job num", R::JobNumber},
    {"job number", R::JobNumber}, {"work order", R::JobNumber},
};

static_assert(std::size(kStreetSuffixes) == 37);
static_assert(std::size(kJobWords) == 147);
static_assert(std::size(kUnstaffedWords) == 79);
static_assert(std::size(kNicknames) == 98);
static_assert(std::size(kStatusWords) == 150);
static_assert(std::size(kPartWords) == 34);
static_assert(std::size(kMonthWords) == 68);
static_assert(std::size(kTradeWords) == 29);
static_assert(std::size(kCompanyTokens) == 49);
static_assert(std::size(kLegalSuffixes) == 9);
static_assert(std::size(kRosterTitles) == 19);
static_assert(std::size(kCrewRosterTitles) == 9);
static_assert(std::size(kInactiveMarkers) == 22);
static_assert(std::size(kInternalLocations) == 17);
static_assert(std::size(kWholeWeekWords) == 18);
static_assert(std::size(kDittoMarks) == 40);
static_assert(std::size(kHeaderWords) == 186);

}  // namespace

// ---- Tables ----

std::span<const std::string_view> street_suffix_words() { return kStreetSuffixes; }
std::span<const std::string_view> job_word_table() { return kJobWords; }
std::span<const std::string_view> unstaffed_word_table() { return kUnstaffedWords; }
std::span<const NicknamePair> nickname_table() { return kNicknames; }

// ---- Word tests ----

namespace {

// A header written as two header words («Obra / Cliente», «Customer Name», «Hora entrada»): the
// role its parts agree on. A word that only qualifies the other gives way to it: «name» to the job
// or client it names, a time to the start or end it is. Parts that name different roles, or any part
// that is no header word, give none.
std::optional<HeaderRole> composite_header_role(std::string_view key) {
    if (key.size() > 40) return std::nullopt;
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= key.size(); ++i) {
        const bool cut = i == key.size() || key[i] == ' ' || key[i] == '/' || key[i] == '&' || key[i] == '+';
        if (!cut) continue;
        if (i > from) parts.push_back(key.substr(from, i - from));
        from = i + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    std::optional<HeaderRole> strong, weak;
    for (const std::string_view part : parts) {
        if (part == "-" || part == "y" || part == "and" || part == "de" || part == "or" || part == "o") continue;
        const auto role = look_up<kHeaderWords>(part);
        if (!role) return std::nullopt;
        const bool qualifier = part == "name" || part == "names" || part == "nombre" || *role == HeaderRole::TimeRange;
        auto& slot = qualifier ? weak : strong;
        if (slot && *slot != *role) return std::nullopt;
        slot = role;
    }
    if (!strong) return weak;
    if (weak && *weak == HeaderRole::TimeRange && *strong != HeaderRole::Start && *strong != HeaderRole::End)
        return std::nullopt;
    return strong;
}

}  // namespace

std::optional<HeaderRole> header_role(std::string_view key) {
    // A header that is nothing but a number sign (or "job #:") is a job-number column; the second
    // trimming below would strip its "#" away, so these are caught on a lighter trim first.
    const std::string_view light = unicode::trim(text::strip_back(key, ": "));
    if (in<kJobNumberHeaders>(light)) return HeaderRole::JobNumber;
    const std::string_view word = unicode::trim(text::strip_back(key, " #.:"));
    if (const auto role = look_up<kHeaderWords>(word)) return role;
    return composite_header_role(word);
}

bool is_place_header(std::string_view key) {
    return in<kPlaceHeaders>(unicode::trim(text::strip_back(key, " #.:")));
}

std::optional<model::Status> status_word(std::string_view key) {
    return look_up<kStatusWords>(text::strip(key, "!*."));
}

std::optional<model::Part> part_word(std::string_view key) { return look_up<kPartWords>(key); }

std::optional<std::chrono::month> is_month_word(std::string_view key) {
    const auto number = look_up<kMonthWords>(text::strip_back(key, "."));
    if (!number) return std::nullopt;
    return std::chrono::month{static_cast<unsigned>(*number)};
}

std::optional<std::chrono::month> month_beside_day(std::string_view key) {
    if (text::strip_back(key, ".") == "marc") return std::chrono::March;
    return is_month_word(key);
}

bool is_trade_word(std::string_view token) { return in<kTradeWords>(token); }
bool is_company_token(std::string_view token) { return in<kCompanyTokens>(token); }
bool is_legal_suffix(std::string_view token) { return in<kLegalSuffixes>(token); }

bool is_total_label(std::string_view key) {
    return in<kTotalWords>(key) || starts_with_any(key, {"total "sv, "totals "sv, "total:"sv, "# of "sv, "number of "sv});
}

bool is_roster_title(std::string_view key) { return in<kRosterTitles>(text::strip_back(key, ":")); }
bool is_crew_roster_title(std::string_view key) { return in<kCrewRosterTitles>(text::strip_back(key, ":")); }
bool is_inactive_marker(std::string_view key) { return in<kInactiveMarkers>(key); }
bool is_whole_week(std::string_view key) { return in<kWholeWeekWords>(key); }

bool is_job_number(std::string_view key) {
    std::string_view s = key;
    if (s.starts_with("job")) s = text::strip_front(s.substr(3), " ");
    if (s.starts_with("#")) s = text::strip_front(s.substr(1), " ");
    else if (s.starts_with("no.")) s = text::strip_front(s.substr(3), " ");
    // A bare number with a leading zero is a clock time («0700») or a code, not a job's number.
    if (s.size() == key.size() && s.starts_with('0')) return false;
    return s.size() >= 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_unstaffed_marker(std::string_view key) {
    if (in<kUnstaffedWords>(key)) return true;
    // A note in brackets after the marker says who is wanted: «need 2 (temp labor)», «TBC (sparky)».
    if (key.size() > 2 && key.back() == ')')
        if (const std::size_t open = key.rfind('('); open != std::string_view::npos && open > 0 && key[open - 1] == ' ')
            return is_unstaffed_marker(key.substr(0, open - 1));
    // A sheet in two languages writes the marker twice: «À combler / To fill».
    if (const std::size_t slash = key.find(" / "); slash != std::string_view::npos)
        return in<kUnstaffedWords>(key.substr(0, slash)) && in<kUnstaffedWords>(key.substr(slash + 3));
    // Question marks before a marker only stress it: «?? need 2», «??? TBD».
    if (key.size() > 1 && key.front() == '?') {
        const std::size_t rest = key.find_first_not_of("? ");
        if (rest != std::string_view::npos && rest > 0) return is_unstaffed_marker(key.substr(rest));
    }
    // Nobody, said of the crew, of the one who runs the work or of the hands still wanting: «NO CREW»,
    // «NO OPERATOR», «sin gente», «FALTA GENTE», «faltan 2».
    if (key.starts_with("no ") || key.starts_with("sin ") || key.starts_with("falta")) {
        static const pattern::Regex NOBODY(
            R"(^(no|sin)\s+(crew|crews|staff|people|men|guys|techs?|cover|operators?|drivers?|workers?|hands|labou?rers?|foreman|gente|personal|cuadrilla|nadie|operarios?|conductor)$|^faltan?\s+(gente|personal|\d{1,2}|uno|una|dos|tres|cuatro)(\s+\p{L}+)?$)");
        return NOBODY.search(key);
    }
    if (!key.starts_with("need")) return false;  // spares the pattern for nearly every cell
    static const pattern::Regex NEED(
        R"(^needs?\s+(\d+|a|one|two|three|guy|guys|man|men|help|crew|someone|body|bodies|tech|techs|person|people|worker|workers)(\s+(guy|guys|man|men|more|people|techs?|workers?))?$)");
    // A count of hands of a trade: «need 3 framers», «needs 2 more labourers».
    static const pattern::Regex NEED_COUNT(R"(^needs?\s+(\d{1,2}|two|three|four|five|six)\s+(more\s+)?\p{L}+$)");
    return NEED.search(key) || NEED_COUNT.search(key);
}

bool says_hands_wanted(std::string_view key) {
    if (is_unstaffed_marker(key)) return true;
    if (!key.starts_with("need")) return false;
    // A count of people, then why they are wanted: «need 1 to meet inspector», «need 2 more for
    // the pour». Only a count is read so: «need to call the client» wants nobody.
    static const pattern::Regex NEED_FOR(
        R"(^needs?\s+(\d{1,2}|one|two|three|four|five|six)(\s+(more|extra))?(\s+(guys?|m[ae]n|people|persons?|techs?|workers?|hands?))?\s+(to|for|on|at|by|asap|from)\b)");
    return NEED_FOR.search(key);
}

namespace {
// The words and phrases of a day nobody works, as offices write them over a day: holidays by name
// in the countries the program is used in, holidays and closures as such, and the weather.
constexpr std::string_view kClosurePhrases[] = {
    // holidays as such
    "holiday", "holidays", "hol", "bank hol", "bank holiday", "public holiday", "stat", "stat holiday",
    "festivo", "feriado", "dia festivo", "ferie", "jour ferie", "puente", "fiesta", "fiesta local",
    "fiesta nacional", "dia de fiesta", "festa",
    // holidays by name
    "christmas", "xmas", "christmas day", "christmas eve", "boxing day", "new year", "new years", "new year's",
    "new years day", "new year's day", "thanksgiving", "memorial day", "labor day", "labour day",
    "independence day", "4th of july", "fourth of july", "july 4th", "good friday", "easter", "easter monday",
    "anzac", "anzac day", "australia day", "king's birthday", "kings birthday", "queen's birthday",
    "queens birthday", "canada day", "victoria day", "remembrance day", "civic holiday", "family day",
    "juneteenth", "mlk", "mlk day", "martin luther king", "presidents day", "president's day", "veterans day",
    "columbus day", "st patrick's day", "st patricks day", "st. patrick's day", "st brigid's day",
    "waitangi day", "matariki", "melbourne cup", "may day", "spring bank", "summer bank", "navidad",
    "nochebuena", "ano nuevo", "dia de reyes", "semana santa", "jueves santo", "viernes santo",
    "dia de la independencia", "dia de la revolucion", "dia del trabajo", "dia de muertos", "fete nationale",
    "saint-jean", "st-jean", "la toussaint", "todos los santos", "inmaculada", "hispanidad",
    "dia de la constitucion", "cinco de mayo", "epiphany", "epifania", "hogmanay", "diada",
    // days nobody works, as such
    "non-working", "non working", "non-working day", "non working day", "no laborable", "dia no laborable",
    "inhabil", "dia inhabil", "no feiner", "dia no feiner", "non ouvre", "jour non ouvre", "jour chome",
    // closures
    "closed", "closure", "shutdown", "shut down", "cerrado", "cerrada", "cierre", "ferme", "no work",
    "no trabajo", "no se trabaja", "no se trabajo", "sin trabajo", "office closed", "shop closed", "yard closed",
    "no access", "no site access", "sin acceso", "pas d'acces", "pas d acces"};
constexpr std::string_view kWeatherPhrases[] = {
    "rain", "rained out", "rain out", "rainout", "rained off", "rain day", "rain-out", "raining", "wet day",
    "wet weather", "bad weather", "weather day", "snow day", "lluvia", "llueve", "lloviendo"};

// Whether `phrase` stands in `key` as whole words.
bool has_phrase(std::string_view key, std::string_view phrase) {
    const auto word = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
    };
    for (std::size_t at = key.find(phrase); at != std::string_view::npos; at = key.find(phrase, at + 1)) {
        const bool starts = at == 0 || !word(key[at - 1]);
        const std::size_t end = at + phrase.size();
        if (starts && (end == key.size() || !word(key[end]))) return true;
    }
    return false;
}
}  // namespace

namespace {
// What a row of a board may stand for besides a person or a job: who answers the phone after hours,
// and the vehicles and machines the crews take.
constexpr std::string_view kOnCallPhrases[] = {"on call", "on-call", "oncall", "standby", "stand-by", "stand by",
                                               "de guardia", "guardia", "after hours", "after-hours"};
constexpr std::string_view kVehicleWords[] = {
    "truck", "trucks", "trk", "van", "vans", "ute", "utes", "trailer", "trailers", "trl", "vehicle", "vehicles",
    "equipment", "equip", "bobcat", "skid", "excavator", "digger", "dumper", "loader", "forklift", "f-550", "f550", "f-450", "f450", "f-350", "f350", "f-250", "f250", "f-150", "f150",
    "camion", "camioneta", "remolque", "grua", "maquinaria", "vehiculo", "vehiculos", "furgoneta", "furgon",
    "excavadora", "retroexcavadora", "carretilla",
    "equipement", "equipements", "materiel", "vehicule", "vehicules", "camionnette", "fourgon", "fourgonnette",
    "remorque", "chargeuse", "souffleuse", "niveleuse", "tracteur", "pelleteuse", "chariot"};
}  // namespace

namespace {
constexpr std::string_view kOutsideWorkerWords[] = {
    "sub", "subs", "subbie", "subby", "subcontractor", "sub-contractor", "sub contractor", "subcontracted",
    "contractor", "agency", "agency staff", "agency labour", "agency labor", "temp", "labour hire", "labor hire",
    "subcontrata", "subcontratista", "subcontratado", "subcontrato", "subcontratos", "subcontratas",
    "subcontratistas", "contratista", "eventual", "ett",
    "sous-traitant", "sous traitant", "soustraitant", "interim", "agence", "subcontractat",
    // Self-employed hands paid by the job are not on the staff either.
    "self employed", "self-employed", "selfemployed", "freelance", "freelancer", "autonomo", "autonoma",
    "autonomos", "autonomas", "travailleur autonome", "travailleuse autonome", "auto-entrepreneur",
    "auto entrepreneur"};
}  // namespace

bool marks_outside_worker(std::string_view key) {
    // «Kath (SE)»: self-employed, as UK offices shorten it; only as the whole bracket, for «se» starts
    // many words and sentences.
    if (key == "se" || key == "se)") return true;
    return std::any_of(std::begin(kOutsideWorkerWords), std::end(kOutsideWorkerWords), [key](std::string_view w) {
        return key.starts_with(w) && (key.size() == w.size() || !std::isalnum(static_cast<unsigned char>(key[w.size()])));
    });
}

bool names_hired_plant(std::string_view key) {
    // Machines that come with their own operator; a van or a truck is driven by the crew.
    static constexpr std::string_view kPlant[] = {
        "digger", "mini digger", "excavator", "mini excavator", "crane", "hiab", "plant", "plant hire",
        "excavadora", "retroexcavadora", "miniexcavadora", "grua", "pelleteuse", "mini pelle", "grue"};
    return std::find(std::begin(kPlant), std::end(kPlant), key) != std::end(kPlant);
}

bool is_outside_worker_word(std::string_view key) {
    return std::find(std::begin(kOutsideWorkerWords), std::end(kOutsideWorkerWords), key) != std::end(kOutsideWorkerWords);
}

bool is_on_call(std::string_view key) {
    return std::any_of(std::begin(kOnCallPhrases), std::end(kOnCallPhrases), [key](std::string_view p) {
        return key.starts_with(p) && (key.size() == p.size() || !std::isalnum(static_cast<unsigned char>(key[p.size()])));
    });
}

bool names_vehicle(std::string_view key) {
    const std::size_t end = key.find_first_of(" #:-+/(");
    std::string_view first = key.substr(0, end);
    // «F-550 dump»: a model number keeps its dash.
    if (end != std::string_view::npos && key[end] == '-' && end + 1 < key.size() && key[end + 1] >= '0' &&
        key[end + 1] <= '9')
        first = key.substr(0, key.find_first_of(" #:+/(", end));
    if (std::find(std::begin(kVehicleWords), std::end(kVehicleWords), first) == std::end(kVehicleWords)) return false;
    // «Van Buren St», «Van Dyke»: a van is one only with its number.
    if (first != "van") return true;
    const std::string_view rest = unicode::trim(key.substr(first.size()));
    return !rest.empty() && ((rest.front() >= '0' && rest.front() <= '9') || rest.front() == '#');
}

// Work one person does by going round several places in a day: whatever places a day of it lists
// are stops of the round, never places at once.
constexpr std::string_view kRoundsOfVisits[] = {
    "inspection", "inspections", "insp", "survey", "surveys", "surveying", "quote", "quotes", "quoting",
    "estimate", "estimates", "estimating", "snagging", "snags", "punch list", "delivery", "deliveries",
    "wagon", "lorry", "driver", "drops", "collections", "service calls", "call outs", "callouts",
    "site visits", "visits", "rounds", "walkthroughs", "walk throughs", "pickups", "pick ups",
    "inspeccion", "inspecciones", "visitas", "presupuestos", "entregas", "repartos", "reparto",
    "mediciones", "avisos", "visites", "devis", "livraisons", "tournee", "metres", "depannages"};

bool names_a_round_of_visits(std::string_view key) {
    if (key.empty() || key.size() > 200) return false;
    return std::any_of(std::begin(kRoundsOfVisits), std::end(kRoundsOfVisits),
                       [key](std::string_view p) { return has_phrase(key, p); });
}

bool says_weather(std::string_view key) {
    if (key.empty() || key.size() > 200) return false;
    return std::any_of(std::begin(kWeatherPhrases), std::end(kWeatherPhrases),
                       [key](std::string_view p) { return has_phrase(key, p); });
}

bool says_closure(std::string_view key) {
    if (key.empty() || key.size() > 200) return false;
    if (std::any_of(std::begin(kClosurePhrases), std::end(kClosurePhrases),
                    [key](std::string_view p) { return has_phrase(key, p); }))
        return true;
    if (says_weather(key)) return true;
    // «Presidents' Day», «Kings' Birthday»: the apostrophe where the list writes none.
    if (key.find('\'') == std::string_view::npos) return false;
    std::string bare(key);
    std::erase(bare, '\'');
    return says_closure(bare);
}

namespace {
// The whole crew as offices name it in a person's place, in the languages of the lexicon.
constexpr std::string_view kEveryone[] = {
    // English
    "all", "all hands", "everyone", "everybody", "every one", "everyone else", "all staff", "all crew", "all crews",
    "whole crew", "entire crew", "full crew", "all employees", "all personnel", "all workers", "all techs",
    "all men", "all guys", "all trades", "all of us", "all team", "whole team", "entire team", "the lot",
    "rest", "the rest", "rest of crew", "rest of the crew", "rest of team", "rest of the team", "company wide",
    "company-wide", "whole company", "all others", "everyone on site",
    // Spanish
    "todos", "todas", "todo el mundo", "todo el personal", "todo el equipo", "toda la cuadrilla",
    "todas las cuadrillas", "todos los empleados", "todos los trabajadores", "resto", "el resto",
    "resto del personal", "resto del equipo", "resto de la cuadrilla", "los demas", "demas",
    // French
    "tous", "toutes", "tout le monde", "toute l'equipe", "toute l equipe", "tout le personnel",
    "toutes les equipes", "le reste", "reste de l'equipe", "les autres",
    // Catalan
    "tothom", "tots", "totes", "tot el personal", "tot l'equip", "la resta", "resta del personal"};
// Words after which a group names whom it leaves out.
constexpr std::string_view kExceptWords[] = {" except for ", " except ", " excl ", " excl. ", " excluding ",
                                             " but ", " less ", " minus ", " other than ", " apart from ",
                                             " excepto ", " menos ", " salvo ", " sauf ", " excepte ", " menys "};

bool group_phrase(std::string_view key) {
    key = unicode::trim(text::strip(key, " .:;,!*-()"));
    return in<kEveryone>(key);
}
}  // namespace

std::optional<Everyone> names_everyone(std::string_view key) {
    if (key.empty() || key.size() > 80) return std::nullopt;
    std::string_view head = unicode::trim(text::strip(key, " .:;,!*-()"));
    std::string_view rest;
    for (std::string_view w : kExceptWords)
        if (const std::size_t at = head.find(w); at != std::string_view::npos) {
            rest = head.substr(at + w.size());
            head = head.substr(0, at);
            break;
        }
    // «TODOS / ALL»: one group written in two languages.
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = head.find('/', start);
        if (!group_phrase(head.substr(start, slash == std::string_view::npos ? head.npos : slash - start)))
            return std::nullopt;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    Everyone out;
    // «except Pierre», «menos Luis y Ana», «but Tom, Dick & Harry»: each name as a key.
    std::string names;
    names.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        bool joined = false;
        for (std::string_view joiner : {" and "sv, " y "sv, " et "sv, " i "sv})
            if (rest.substr(i).starts_with(joiner)) {
                names += ',';
                i += joiner.size() - 1;
                joined = true;
                break;
            }
        if (joined) continue;
        const char c = rest[i];
        names += c == '/' || c == '&' || c == '+' || c == ';' ? ',' : c;
    }
    std::size_t from = 0;
    while (from <= names.size() && out.except.size() < 16) {
        const std::size_t comma = names.find(',', from);
        const std::string_view one =
                unicode::trim(text::strip(std::string_view(names).substr(from, comma == std::string::npos ? names.npos : comma - from), " .:;!()"));
        if (!one.empty()) out.except.emplace_back(one);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (!rest.empty() && out.except.empty()) return std::nullopt;
    return out;
}

bool is_ditto_mark(std::string_view key) {
    if (key.empty() || key.size() > 30) return false;
    if (in<kDittoMarks>(text::strip(key, " .!"))) return true;
    // «same / igual»: a mark written in two languages is still one mark.
    if (key.find('/') == std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = key.find('/', start);
        const std::string_view part = unicode::trim(key.substr(start, slash == std::string_view::npos ? key.npos : slash - start));
        if (!in<kDittoMarks>(text::strip(part, " .!"))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

namespace {
// An apprentice riding along («ride w/ Mike», «ride along with Mike», «va con Paco», «accompagne Luc»):
// the verb only says how they share the named person's day, and goes before the name is read.
constexpr std::string_view kRideAlongLeads[] = {"ride along ", "rides along ", "riding along ", "ride-along ",
                                                "ridealong ", "ride ", "rides ", "riding ", "tag along ",
                                                "va ", "acompana a ", "accompagne "};
// The whole day said after the name («w/ Mike - all day», «con Paco todo el dia»): the companion holds
// for the whole day anyway.
constexpr std::string_view kWholeDayTails[] = {"all day", "whole day", "full day", "todo el dia",
                                               "dia completo", "toute la journee", "journee complete"};

std::string_view without_whole_day_tail(std::string_view rest) {
    const std::string_view body = unicode::trim(text::strip(rest, " .!)"));
    for (std::string_view tail : kWholeDayTails)
        if (body.size() > tail.size() && body.ends_with(tail))
            return unicode::trim(text::strip(body.substr(0, body.size() - tail.size()), " -.,:(){}"));
    return rest;
}
}  // namespace

std::optional<std::string_view> companion_of(std::string_view key) {
    if (key.size() < 4 || key.size() > 40) return std::nullopt;
    // The cheap first test: every lead begins with one of these letters.
    if (key[0] != 'w' && key[0] != 'c' && key[0] != 'a' && key[0] != 'r' && key[0] != 't' && key[0] != 'v')
        return std::nullopt;
    for (std::string_view verb : kRideAlongLeads)
        if (key.starts_with(verb)) {
            const std::string_view after = key.substr(verb.size());
            // «accompagne Luc», «acompana a Paco» name the person straight after the verb.
            if (verb == "accompagne "sv || verb == "acompana a "sv) {
                const std::string_view name = without_whole_day_tail(unicode::trim(text::strip(after, " .!")));
                if (name.empty() || name.find_first_of("0123456789/,;&+()") != std::string_view::npos ||
                    std::count(name.begin(), name.end(), ' ') > 1)
                    return std::nullopt;
                return name;
            }
            key = after;
            break;
        }
    std::string_view rest;
    for (std::string_view lead : {"w/ "sv, "w/"sv, "with "sv, "con "sv, "avec "sv})
        if (key.starts_with(lead)) {
            rest = key.substr(lead.size());
            break;
        }
    rest = without_whole_day_tail(unicode::trim(text::strip(rest, " .!")));
    if (rest.empty() || rest.find_first_of("0123456789/,;&+()") != std::string_view::npos) return std::nullopt;
    // A name of one or two words: more is a sentence («with the crane at Oak»).
    if (std::count(rest.begin(), rest.end(), ' ') > 1) return std::nullopt;
    return rest;
}

namespace {
// Kinds of work and places of one's own, each as offices write it in English, Spanish, French and
// Catalan: a group's words are one meaning.
constexpr std::string_view kRoundsWords[] = {"round", "rounds", "tournee", "tournees", "ronde", "rondes",
                                             "ronda", "rondas", "recorrido", "recorridos", "patrol", "patrouille"};
constexpr std::string_view kStoresWords[] = {"warehouse", "stores", "entrepot", "almacen", "magatzem", "bodega", "depot"};
constexpr std::string_view kOfficeWords[] = {"office", "bureau", "oficina", "despacho"};
constexpr std::string_view kShopWords[] = {"shop", "workshop", "atelier", "taller"};
constexpr std::string_view kYardWords[] = {"yard", "cour", "patio", "pati"};
constexpr std::string_view kTrainingWords[] = {"training", "formation", "formacion", "formacio", "capacitacion"};
constexpr std::string_view kCleaningWords[] = {"cleaning", "nettoyage", "menage", "limpieza", "neteja"};
constexpr std::string_view kMaintenanceWords[] = {"maintenance", "entretien", "mantenimiento", "manteniment"};
constexpr std::string_view kQuoteWords[] = {"quote",       "quotes",       "estimate",    "estimates",   "devis",
                                            "soumission",  "soumissions",  "presupuesto", "presupuestos",
                                            "cotizacion",  "cotizaciones", "pressupost"};
constexpr std::string_view kDeliveryWords[] = {"delivery", "deliveries", "livraison", "livraisons", "entrega",
                                               "entregas", "reparto"};
constexpr std::span<const std::string_view> kWorkInLanguages[] = {
        kRoundsWords, kStoresWords, kOfficeWords,      kShopWords,  kYardWords,
        kTrainingWords, kCleaningWords, kMaintenanceWords, kQuoteWords, kDeliveryWords};
}  // namespace

bool same_work_in_two_languages(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty() || a.size() > 16 || b.size() > 16) return false;
    for (std::span<const std::string_view> group : kWorkInLanguages) {
        const auto has = [&](std::string_view w) { return std::find(group.begin(), group.end(), w) != group.end(); };
        if (has(a)) return has(b);
    }
    return false;
}

bool is_internal_location(std::string_view key) {
    if (key.starts_with("the ")) key.remove_prefix(4);
    return in<kInternalLocations>(key);
}

bool is_travel(std::string_view key) {
    return in<kTravelWords>(key) ||
           starts_with_any(key, {"drive to "sv, "travel to "sv, "driving to "sv, "viaje"sv});
}

namespace {
constexpr std::string_view kAppointmentWords[] = {"appt",     "appts",   "appointment", "appointments",
                                                  "cita",     "dentist", "doctor",      "doctors",
                                                  "dentista", "medico",  "medica",
                                                  "training", "tafe",    "bereavement", "funeral"};
}  // namespace

bool is_appointment_word(std::string_view word) {
    return std::find(std::begin(kAppointmentWords), std::end(kAppointmentWords), word) != std::end(kAppointmentWords);
}

bool is_appointment(std::string_view key) {
    // Whole words only: «training» in «Training Center» counts, «tafe» inside another word does not.
    std::size_t start = 0;
    while (start < key.size()) {
        std::size_t end = key.find(' ', start);
        if (end == std::string_view::npos) end = key.size();
        const std::string_view raw = key.substr(start, end - start);
        start = end + 1;
        if (raw.size() < 4 || raw.size() > 16) continue;  // most words of a cell are no such word
        const char lead = raw.front() == '(' ? raw[1] : raw.front();
        if (lead != 'a' && lead != 'b' && lead != 'c' && lead != 'd' && lead != 'f' && lead != 'm' && lead != 't') continue;
        if (is_appointment_word(text::strip(raw, ".:,;()"))) return true;
    }
    return false;
}

bool goes_with_appointment(std::string_view word) {
    static constexpr std::string_view kWords[] = {
        // the visit
        "dr", "drs", "doc", "docs", "md", "gp", "medical", "med", "medica", "medico", "dental", "eye", "eyes", "vet",
        "physio", "chiro", "therapy", "specialist", "surgery", "checkup", "check", "up", "visit", "exam", "follow",
        "followup", "xray", "x-ray", "test", "tests", "blood", "shots",
        // the course
        "course", "class", "classes", "session", "day", "days", "safety", "osha", "first", "aid", "cpr", "forklift",
        "cert", "certification", "refresher", "orientation", "seminar", "workshop", "online", "all", "half", "full",
        "only",
        // the leave
        "leave", "service", "memorial", "wake", "personal", "out",
        // whom it is for
        "kid", "kids", "son", "daughter", "wife", "husband", "mom", "dad", "mother", "father", "child", "baby",
        // small words, in English and Spanish
        "at", "@", "for", "w", "w/", "with", "to", "the", "a", "an", "my", "his", "her", "and", "&", "+", "-", "in",
        "on", "until", "till", "til", "from", "after", "before", "then", "back", "by", "noon", "lunch", "early", "late",
        "con", "el", "la", "de", "del", "al", "para", "y", "dia"};
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

bool is_own_place(std::string_view key) { return is_internal_location(key) || is_travel(key); }

namespace {

// The trade and role titles a sheet writes in a person's place or beside a name, singular or
// plural, in each language of the lexicon, in byte order: a role, never a person.
constexpr std::string_view kRoleWords[] = {
    "albanile", "albaniles", "apprenti", "apprentice", "apprentices", "apprentis", "aprendices", "aprendiz",
    "arborist", "arborists", "ayudantes", "brickie", "brickies", "bricklayer", "bricklayers", "capataz",
    "carpenter", "carpenters", "carpintero", "carpinteros", "charge hand", "charge hands", "chargehand",
    "chargehands", "charpentier", "charpentiers", "chauffeur", "chauffeurs", "chippies", "chippy", "chippys",
    "chofer", "choferes", "conductor", "conductores", "contremaitre", "contremaitres", "custodian",
    "custodians", "deneigeur", "deneigeurs", "dogman", "dogmen", "driver", "drivers", "drywaller",
    "drywallers", "electrician", "electricians", "electricien", "electriciens", "electricista",
    "electricistas", "encargado", "encargados", "estimator", "estimators", "finisher", "finishers",
    "fontanero", "fontaneros", "foremen", "forewoman", "framer", "framers", "ganger", "gangers", "gardener",
    "gardeners", "glazier", "glaziers", "groundskeeper", "groundskeepers", "groundsman", "groundsmen",
    "groundworker", "groundworkers", "gruista", "gruistas", "hand", "hands", "helper", "helpers", "improver", "improvers",
    "installer", "installers", "insulator", "insulators", "ironworker", "ironworkers", "janitor", "janitors",
    "jardinero", "jardineros", "jefe de obra", "journalier", "journaliers", "journeymen", "laborer",
    "laborers", "labourer", "labourers", "landscaper", "landscapers", "leadhand", "leadhands", "limpiador",
    "limpiadora", "limpiadoras", "limpiadores", "manager", "managers", "manoeuvre", "manoeuvres", "menuisier",
    "menuisiers", "mudder", "mudders", "oficial", "oficial 1a", "oficial 2a", "oficial de primera",
    "oficial de segunda", "oficiales", "oficiales 1a", "oficiales 2a", "oficiales de primera",
    "oficiales de segunda", "operador", "operadores", "operario", "operarios", "operateur", "operateurs",
    "operator", "operators", "painter", "painters", "peintre", "peintres", "pelleteur", "pelleteurs", "peon", "peones",
    "pintor", "pintores", "pipefitter", "pipefitters", "plasterer", "plasterers", "plombier", "plombiers",
    "plomero", "plomeros", "plumber", "plumbers", "project manager", "project managers", "rigger", "riggers",
    "rodbuster", "rodbusters", "roofer", "roofers", "scaffolder", "scaffolders", "shingler", "shinglers",
    "site manager", "site managers", "soldador", "soldadores", "soudeur", "soudeurs", "sparkies", "sparky",
    "sparkys", "steamfitter", "steamfitters", "superintendent", "superintendents", "supervisor", "supervisors",
    "taper", "tapers", "technician", "technicians", "techs", "tiler", "tilers", "trades", "tradesman",
    "tradesmen", "trainee", "trainees", "welder", "welders"};
// Words a role title may open with: «general labourer», «site foreman», «shop hand».
constexpr std::string_view kRoleQualifiers[] = {
    "assistant", "cement", "chief", "concrete", "equipment", "general", "hvac", "junior", "lead", "leading",
    "machine", "plant", "senior", "service", "shop", "site", "trainee", "truck", "yard"};
constexpr std::string_view kRoleOrdinals[] = {"1st", "2nd", "3rd", "4th", "first", "second", "third", "fourth"};
static_assert(std::is_sorted(std::begin(kRoleWords), std::end(kRoleWords)));
static_assert(std::is_sorted(std::begin(kRoleQualifiers), std::end(kRoleQualifiers)));

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// «2nd-year », «first yr »: the apprentice's year a title may open with, or nothing.
std::size_t year_prefix(std::string_view key) {
    for (std::string_view ordinal : kRoleOrdinals) {
        if (!key.starts_with(ordinal)) continue;
        std::string_view rest = key.substr(ordinal.size());
        if (!rest.empty() && (rest.front() == ' ' || rest.front() == '-')) rest.remove_prefix(1);
        for (std::string_view year : {"year ", "yr "})
            if (rest.starts_with(year)) return key.size() - rest.size() + year.size();
    }
    return 0;
}

// The words a placeholder names in a person's place, alone or with a number after them.
constexpr std::string_view kPlaceholderWords[] = {
    "apprentice", "ayudante", "carpenter", "drywaller", "electrician", "extra", "extra guy", "extra man",
    "finisher", "foreman", "framer", "helper", "installer", "journeyman", "labor", "laborer", "laborers",
    "lead", "lead carpenter", "maestro", "mason", "new guy", "new hire", "operator", "painter", "peon",
    "plumber", "roofer", "sub", "tech", "technician", "temp", "temp worker", "trabajador"};
static_assert(std::is_sorted(std::begin(kPlaceholderWords), std::end(kPlaceholderWords)));

// The end of a title before the number written after it («labourer 2», «helper #3»): its ASCII
// digits, then the spaces and the one «#» before them; the whole key when it ends in no digit.
std::size_t before_number(std::string_view key) {
    std::size_t end = key.size();
    while (end > 0 && key[end - 1] >= '0' && key[end - 1] <= '9') --end;
    if (end < key.size()) {
        while (end > 0 && is_space(key[end - 1])) --end;
        if (end > 0 && key[end - 1] == '#') --end;
        while (end > 0 && is_space(key[end - 1])) --end;
    }
    return end;
}

// A trade or role title: «labourer», «2nd year apprentice», «site foreman #2», «oficial 1a»,
// «peones», «manoeuvres». The words are looked up rather than matched by one long pattern: a sheet
// asks this of every distinct text that may name a person.
bool role_title(std::string_view key) {
    const std::size_t end = before_number(key);
    const auto is_role = [](std::string_view words) {
        return std::binary_search(std::begin(kRoleWords), std::end(kRoleWords), words);
    };
    const auto with_qualifier = [&](std::string_view words) {
        if (is_role(words)) return true;
        const std::size_t space = words.find(' ');
        return space != std::string_view::npos &&
               std::binary_search(std::begin(kRoleQualifiers), std::end(kRoleQualifiers), words.substr(0, space)) &&
               is_role(words.substr(space + 1));
    };
    for (const std::string_view k : {key, key.substr(0, end)}) {
        if (with_qualifier(k)) return true;
        if (const std::size_t year = year_prefix(k); year > 0 && with_qualifier(k.substr(year))) return true;
    }
    return false;
}

}  // namespace

bool is_placeholder(std::string_view key) {
    if (key.empty() || key.size() > 60) return false;
    // An ASCII key (nearly every one) is looked up in the table; the pattern is kept for the others,
    // since its \s and \d also take the spaces and digits of other scripts.
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        if (std::binary_search(std::begin(kPlaceholderWords), std::end(kPlaceholderWords), key.substr(0, before_number(key))))
            return true;
    } else {
        static const pattern::Regex PLACEHOLDER(
            R"(^(helper|laborer|labor|laborers|foreman|apprentice|journeyman|carpenter|electrician|plumber|painter|operator|temp|temp worker|new guy|new hire|extra|extra guy|extra man|sub|ayudante|peon|maestro|trabajador|lead|lead carpenter|tech|technician|installer|framer|roofer|finisher|drywaller|mason)(\s*#?\s*\d+)?$)");
        if (PLACEHOLDER.search(key)) return true;
    }
    return role_title(key);
}

bool crew_name(std::string_view key) {
    // Every crew name holds one of these words; checking for them first spares the pattern for
    // nearly every cell.
    constexpr std::string_view kCrewWords[] = {"crew", "team", "cuadrilla", "equipo", "grupo"};
    if (std::none_of(std::begin(kCrewWords), std::end(kCrewWords),
                     [key](std::string_view w) { return key.find(w) != std::string_view::npos; }))
        return false;
    static const pattern::Regex CREW(
        R"(^((crew|team|cuadrilla|equipo|grupo)\s*#?\s*[a-z0-9]{1,8}|[a-z]{1,12}\s+(crew|team))$)");
    return !key.empty() && CREW.search(key);
}

}  // namespace crewlark::lexicon
