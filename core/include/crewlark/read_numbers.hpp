#pragma once
// Numbers documents: the tables of a package's "Index/*.iwa" members.

#include "crewlark/read/workbook.hpp"
#include "crewlark/read/zip.hpp"

namespace crewlark::read_numbers {

// Every table of the document as one sheet; only Unreadable is ever the error.
read::Result read(const read::ZipArchive& archive);

}  // namespace crewlark::read_numbers
