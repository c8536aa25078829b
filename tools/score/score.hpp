#pragma once
// How one check of a corpus case compares with the case's truth.

#include <string>
#include <vector>

#include "crewlark/model.hpp"
#include "truth.hpp"

namespace crewlark::score {

enum class Verdict { Wrong, Partly, Right };
std::string_view verdict_name(Verdict v);

struct CaseScore {
    Verdict verdict = Verdict::Wrong;
    bool read = false;           // the engine read a schedule at all
    bool dates_right = false;    // the dates that hold something agree both ways
    int person_days = 0;         // person-days the truth or the reading fills
    int person_days_right = 0;
    int found = 0;               // the truth's findings the check raised
    int missed = 0;
    int false_findings = 0;      // findings the truth neither raises nor calls arguable
    int needless_questions = 0;
    int phantom_people = 0;      // names the check shows as people that are no person of the truth
    bool day_changes = false;    // a file that states its dates read differently on another day
    std::vector<std::string> details;  // what differs, one line each
};

// What a check made of a case, in the truth's names: comparable between two checks of one file.
std::vector<std::string> digest(const Truth& truth, const model::Report& report);

// Scores the check made on the truth's own day; the verdict leaves out the days' comparison, which
// `judge` adds.
CaseScore compare(const Truth& truth, const model::Report& report);

// The verdict from the counts: right, partly right or wrong.
void judge(CaseScore& score);

}  // namespace crewlark::score
