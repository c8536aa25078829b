// The XML pull reader over any bytes: every event, every attribute, and the decoding of texts and
// attribute values. The reader must always move forward and end in Eof or Error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "read/container/xml.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark::read;
    const std::string_view doc(reinterpret_cast<const char*>(data), size);
    xml::Reader reader(doc);
    std::string scratch;
    std::string out;
    for (std::size_t events = 0;; ++events) {
        // Each event but the last consumes at least one byte.
        if (events > size + 1) crewlark::fuzz::breach("xml reader does not advance", doc);
        const xml::Event event = reader.next();
        if (event == xml::Event::Eof || event == xml::Event::Error) break;
        if (reader.offset() > reader.end_offset() || reader.end_offset() > size)
            crewlark::fuzz::breach("xml event offsets", doc);
        if (reader.depth() > xml::kMaxDepth) crewlark::fuzz::breach("xml depth", doc);
        switch (event) {
            case xml::Event::Start:
            case xml::Event::Empty: {
                (void)reader.local_name();
                std::size_t cursor = 0;
                xml::Attribute attribute;
                while (reader.next_attribute(cursor, attribute)) {
                    out.clear();
                    (void)xml::append_attribute(out, attribute.raw_value);
                    (void)reader.attribute(xml::local_name(attribute.name), scratch);
                }
                break;
            }
            case xml::Event::Text:
                out.clear();
                xml::append_text(out, reader.text());
                crewlark::fuzz::check_utf8("xml text", out);
                break;
            default:
                break;
        }
    }
    return 0;
}
