// Text decoding and the table reading: the bytes as a text file, as pasted text, and through each
// decoder and the delimiter sniffing on its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/read.hpp"
#include "read/text/text.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    fuzz::check_result(read::read_text_file("fuzz.csv", bytes));
    std::vector<std::string> notes;
    const std::string lossy = read::utf8_lossy(bytes, notes);
    fuzz::check_utf8("utf8_lossy", lossy);
    // Pasted text reaches the engine through the page's JSON, so it is always UTF-8.
    fuzz::check_result(read::read(model::TextInput{lossy}));
    fuzz::check_utf8("utf16 little-endian", read::utf16_decode(bytes, false));
    fuzz::check_utf8("utf16 big-endian", read::utf16_decode(bytes, true));
    fuzz::check_utf8("windows-1252", read::windows1252_decode(bytes));
    // File names come from the system as UTF-8.
    fuzz::check_utf8("sheet name", read::sheet_name_for_file(lossy));

    (void)read::sniff_delimiter(lossy);
    for (const char delimiter : {'\t', ',', ';', '|'}) (void)read::delimiter_score(lossy, delimiter);
    (void)read::is_formula_text(lossy);
    read::Workbook book;
    book.sheets.push_back(read::parse_delimited(lossy, "Fuzz", book.notes));
    fuzz::check_workbook(book);
    return 0;
}
