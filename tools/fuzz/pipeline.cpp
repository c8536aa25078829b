// The whole check on any bytes opened as a file (and, when they are UTF-8, pasted): read, recognise
// the layout, match names, check the week and build the view. Whatever the bytes, the answer is a
// report (possibly with a read error).

#include <cstddef>
#include <cstdint>
#include <string>

#include "crewlark/lib.hpp"
#include "crewlark/unicode.hpp"
#include "crewlark/view.hpp"
#include "invariants.hpp"

namespace {

void check(const crewlark::model::Report& report) {
    using crewlark::fuzz::check_utf8;
    for (const auto& note : report.reading.notes) check_utf8("reading note", note);
    for (const auto& flag : report.flags) check_utf8("finding", flag.message);
    for (const auto& info : report.infos) check_utf8("information note", info.message);
    // The week grid goes to the page as JSON, whose writer throws on text that is not UTF-8.
    (void)crewlark::view::json_text(report.week_view);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const model::Input input = model::FileInput{"fuzz.xlsx", std::string(reinterpret_cast<const char*>(data), size)};
    static const settings::Settings settings{};
    static const model::Answers answers{};
    static const matching::NoModel no_model{};
    check(analyze_with(input, settings, answers, no_model));
    // Bytes that are text also arrive pasted, which takes its own road (free text, paste as table).
    const auto& bytes = std::get<model::FileInput>(input).bytes;
    if (unicode::is_valid_utf8(bytes)) check(analyze_with(model::TextInput{bytes}, settings, answers, no_model));
    return 0;
}
