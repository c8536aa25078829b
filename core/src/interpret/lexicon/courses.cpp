// The words of a course, a class or a certification test that takes a person away from the job for
// the day: the kind of sitting and what it is about, in English, Spanish and French.

#include <algorithm>
#include <string_view>

#include "crewlark/lexicon.hpp"

namespace crewlark::lexicon {

namespace {

using namespace std::string_view_literals;

// A sitting of a course or a test. «test» and «assessment» alone name site work as often («pressure
// test», «soakaway test»): the cell reader asks for the scheme or subject beside each of these words.
constexpr std::string_view kCourseWords[] = {
    "assessment", "capacitacion", "certification", "clase", "clases", "class", "classes", "cours", "course",
    "courses", "cursillo", "curso", "cursos", "exam", "examen", "examenes", "examination", "exams",
    "formacion", "formation", "induction", "reassess", "reassessment", "recert", "recertification",
    "recyclage", "refresher", "renewal", "seminar", "taller", "test", "tests", "training", "workshop"};
static_assert(std::is_sorted(std::begin(kCourseWords), std::end(kCourseWords)));

// What a course is about or who runs it, where no scheme's initials say it: a licence, a card, a
// ticket, the machine or the hazard it covers.
constexpr std::string_view kCourseSubjects[] = {
    "altura", "alturas", "apprenticeship", "asbestos", "auxilios", "awareness", "banksman", "card",
    "carretilla", "carretillero", "conducir", "confined", "crane", "driver's", "drivers", "driving", "drug",
    "dumper", "electrical", "excavator", "fire", "gas", "habilitation", "handling", "harness", "laborales",
    "licence", "licencia", "license", "licenses", "licensing", "loader", "manejo", "manual", "permis",
    "pesticide", "pesticides", "plataforma", "prevencion", "primeros", "riesgos", "rigging", "scaffold",
    "scaffolding", "secourisme", "securite", "seguridad", "slinger", "space", "spaces", "telehandler",
    "ticket", "tickets", "trade", "warden"};
static_assert(std::is_sorted(std::begin(kCourseSubjects), std::end(kCourseSubjects)));

}  // namespace

bool is_course_word(std::string_view word) {
    return std::binary_search(std::begin(kCourseWords), std::end(kCourseWords), word);
}

bool is_course_subject(std::string_view word) {
    return std::binary_search(std::begin(kCourseSubjects), std::end(kCourseSubjects), word);
}

}  // namespace crewlark::lexicon
