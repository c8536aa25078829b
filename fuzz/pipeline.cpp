// The whole check on any bytes opened as a file: read, recognise the layout, match names, check the
// week and build the view. Whatever the bytes, the answer is a report (possibly with a read error).

#include <cstddef>
#include <cstdint>
#include <string>

#include "crewlark/lib.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const model::Input input = model::FileInput{"fuzz.xlsx", std::string(reinterpret_cast<const char*>(data), size)};
    static const settings::Settings settings{};
    static const model::Answers answers{};
    static const matching::NoModel no_model{};
#ifdef CREWLARK_FUZZ_NO_ANALYZE
    // The pipeline entry has not landed yet: the schedule reader is as far as the engine goes.
    const ReadingResult result = read_schedule_with(input, settings, answers, no_model);
    if (const auto* reading = std::get_if<model::Reading>(&result)) {
        for (const auto& note : reading->notes) fuzz::check_utf8("reading note", note);
    }
#else
    const model::Report report = analyze_with(input, settings, answers, no_model);
    for (const auto& note : report.reading.notes) fuzz::check_utf8("reading note", note);
    for (const auto& flag : report.flags) fuzz::check_utf8("finding", flag.message);
#endif
    return 0;
}
