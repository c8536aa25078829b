// The saved check: whatever the bytes, restoring them never fails outright; a session made of the bytes
// (as a file's name and content, as pasted text, as an answer) is saved and restored again, the file's
// bytes exactly, so a saved check is never lost to its own workbook; and the findings CSV and the
// workbook's XML texts are valid UTF-8 whatever the report holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "crewlark/export.hpp"
#include "crewlark/unicode.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    (void)export_::restore(bytes);

    session::Session made;
    made.source = session::source::File{std::string(bytes), std::string(bytes)};
    made.answers.push(model::question::CellMeaning{std::string(bytes)}, model::Answer::pick(std::string(bytes)));
    model::Report report;
    model::Flag flag;
    flag.person = std::string(bytes);
    flag.message = std::string(bytes);
    report.flags.push_back(flag);
    report.merges.push_back({std::string(bytes), std::string(bytes)});
    report.flags.back().merges_used = {0};
    const auto back = export_::restore(export_::workbook(made, report));
    if (!back) fuzz::breach("saved check not restored", bytes);
    if (std::get<session::source::File>(back->source).bytes != bytes) fuzz::breach("file bytes changed", bytes);
    // Texts lose only what XML cannot hold: characters below U+0020 are escaped in the JSON, and
    // U+FFFE and U+FFFF are the only ones dropped.
    const bool plain = unicode::is_valid_utf8(bytes) && bytes.find("\xEF\xBF\xBE") == std::string_view::npos &&
                       bytes.find("\xEF\xBF\xBF") == std::string_view::npos;
    if (plain && *back != made) fuzz::breach("session of UTF-8 text changed", bytes);

    fuzz::check_utf8("findings CSV", export_::findings_csv(report));
    fuzz::check_utf8("XML text", export_::xml_escape(bytes));
    return 0;
}
