#pragma once
// People a job's note adds to the row's own: «Zilker Dental - bed refresh (+ Sam)», «Oak St (plus Dana
// & Ray)» on a crew's or a person's row send those people to the job as well.

#include <string>
#include <string_view>
#include <vector>

namespace crewlark::layout {

// The people a note written beside a job adds to it: a plus (or the word) opening the note, then
// nothing but names. None when the note opens otherwise («w/ Shane» says whom the row works beside)
// or anything in it is not a name («+ skip», «+ 2 extra days»).
std::vector<std::string> people_joining(std::string_view note);

}  // namespace crewlark::layout
