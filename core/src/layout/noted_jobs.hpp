#pragma once
// Work added in a note under a schedule's table rather than in its cells: a person sent to a second
// job as well as his own («Jueves 15: Simón Barrón también va a BLM», «Thu: Ray also goes to OAK»),
// and a job asked for on a day with nobody yet («Sábado 17: el banco pidió BLM — sin cuadrilla,
// ¿quién?», «Sat: OAK wants a crew, who can go?»). A note names its job by a word the table's own
// cells write for it (a site code, a short name), its person by every word of a name the reading
// holds, and its days by weekdays or dates.

namespace crewlark::layout {

struct Candidate;
struct SheetCtx;

// Adds to a reading the second jobs and the jobs asked for or left with nobody («TBC», «SIN GENTE
// ASIGNADA») that the notes under its table write. Over more than one week a note must give its
// day's date. Notes that name no job of the table, no day, or a person the table does not know add
// nothing.
void add_noted_jobs(Candidate& reading, const SheetCtx& ctx);

}  // namespace crewlark::layout
