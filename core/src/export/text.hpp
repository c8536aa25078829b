#pragma once
// Text as the saved files need it: valid UTF-8 throughout, and XML character data. A byte that is
// not UTF-8 becomes U+FFFD, since one bad byte makes one spreadsheet program refuse the whole file
// and another drop the rest of the sheet.

#include <string>
#include <string_view>

namespace crewlark::export_ {

// Appends `text` with every ill-formed sequence replaced by U+FFFD.
void append_valid_utf8(std::string& out, std::string_view text);
// Appends `text` escaped as xml_escape does.
void append_xml_escaped(std::string& out, std::string_view text);

}  // namespace crewlark::export_
