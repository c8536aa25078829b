// The session's JSON and Base64: whatever the bytes, the strict reader either refuses them or gives a
// session that writes back to valid UTF-8 and reads again to the same session; and a session made of
// the bytes themselves (as a file's name and content, as pasted text) is always read back by the
// reader, so a saved check is never lost to its own writer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/session.hpp"
#include "crewlark/session_json.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto read = session::Session::from_json(bytes)) {
        const std::string written = read->to_json();
        fuzz::check_utf8("session JSON", written);
        // Every text the strict reader gives is UTF-8, so nothing is replaced on the way back.
        if (session::Session::from_json(written) != read) fuzz::breach("session round trip", written);
    }
    if (const auto decoded = session::b64_decode(bytes); decoded && session::b64(*decoded) != bytes)
        fuzz::breach("Base64 not canonical", bytes);
    (void)session::question_from_json(bytes);
    (void)session::answer_from_json(bytes);

    session::Session made;
    made.source = session::source::File{std::string(bytes), std::string(bytes)};
    made.answers.push(model::question::CellMeaning{std::string(bytes)}, model::Answer::pick(std::string(bytes)));
    const std::string written = made.to_json();
    fuzz::check_utf8("session JSON of raw bytes", written);
    const auto back = session::Session::from_json(written);
    if (!back) fuzz::breach("session of raw bytes refused", written);
    if (std::get<session::source::File>(back->source).bytes != bytes) fuzz::breach("file bytes changed", written);
    if (unicode::is_valid_utf8(bytes) && *back != made) fuzz::breach("session of UTF-8 text changed", written);
    return 0;
}
