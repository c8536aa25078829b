#pragma once
// The name a save writes under: the type chosen in the save dialog decides what is written, and the
// name's extension follows that type.

#include <string>
#include <string_view>

namespace crewlark::app {

// `name` (a file name, or a path whose last part is one) made to end in `extension` (without its dot):
// unchanged when it ends in it already (whatever the case of its letters); an extension the program
// knows of another type (a schedule's, or a text's) is replaced by it; any other name gets it added,
// so that «Check 3.10» becomes «Check 3.10.csv». A name that ends in a lone dot loses the dot first.
// A leading dot starts no extension: «.csv» saved as a workbook is «.csv.xlsx».
std::string name_for_type(std::string_view name, std::string_view extension);

}  // namespace crewlark::app
