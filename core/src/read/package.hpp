#pragma once
// ZIP packages routed by their member names: workbooks, docx documents and Numbers documents.

#include <string_view>

#include "crewlark/read/workbook.hpp"

namespace crewlark::read {

// Opens the package and hands it to the reader its member names call for.
Result read_zip(std::string_view file_name, std::string_view bytes);

}  // namespace crewlark::read
