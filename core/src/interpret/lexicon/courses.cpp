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
    "course", "courses", "class", "classes", "exam", "exams", "examination", "test", "tests", "assessment",
    "reassessment", "reassess", "refresher", "recert", "recertification", "certification", "seminar",
    "workshop", "induction", "training", "renewal", "curso", "cursos", "cursillo", "clase", "clases",
    "examen", "examenes", "formacion", "capacitacion", "taller", "cours", "formation", "recyclage"};

// What a course is about or who runs it, where no scheme's initials say it: a licence, a card, a
// ticket, the machine or the hazard it covers.
constexpr std::string_view kCourseSubjects[] = {
    "license", "licence", "licensing", "licencia", "licenses", "card", "ticket", "tickets", "driving", "driver's",
    "drivers", "manejo", "conducir", "permis", "pesticide", "pesticides", "asbestos", "awareness", "harness",
    "scaffold", "scaffolding", "excavator", "telehandler", "dumper", "loader", "crane", "rigging", "banksman",
    "slinger", "confined", "space", "spaces", "manual", "handling", "fire", "warden", "electrical", "gas", "trade",
    "apprenticeship", "prevencion", "riesgos", "laborales", "seguridad", "primeros", "auxilios", "altura",
    "alturas", "carretilla", "carretillero", "plataforma", "securite", "secourisme", "habilitation", "drug"};

}  // namespace

bool is_course_word(std::string_view word) {
    return std::find(std::begin(kCourseWords), std::end(kCourseWords), word) != std::end(kCourseWords);
}

bool is_course_subject(std::string_view word) {
    return std::find(std::begin(kCourseSubjects), std::end(kCourseSubjects), word) != std::end(kCourseSubjects);
}

}  // namespace crewlark::lexicon
