// The XML pull reader over any bytes: every event, every attribute, and the decoding of texts and
// attribute values. The reader must always move forward and end in Eof or Error, and the same bytes
// arriving in pieces must give the same events (a long text may come in pieces of its own).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "read/container/source.hpp"
#include "read/container/xml.hpp"
#include "invariants.hpp"

namespace {

// Bytes given a few at a time.
class Pieces final : public crewlark::read::ByteSource {
public:
    Pieces(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
    std::size_t read(char* out, std::size_t room) override {
        std::size_t n = room < piece_ ? room : piece_;
        if (n > bytes_.size() - at_) n = bytes_.size() - at_;
        for (std::size_t i = 0; i < n; ++i) out[i] = bytes_[at_ + i];
        at_ += n;
        return n;
    }
    End end() const override { return End::Complete; }

private:
    std::string_view bytes_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

// The events as text: kind, then name or decoded text; the pieces of one text joined.
std::vector<std::string> events_of(crewlark::read::xml::Reader& reader) {
    using namespace crewlark::read;
    std::vector<std::string> out;
    bool in_text = false;
    for (;;) {
        const xml::Event event = reader.next();
        if (event == xml::Event::Text) {
            if (!in_text) out.emplace_back("T");
            xml::append_text(out.back(), reader.text());
            in_text = true;
            continue;
        }
        in_text = false;
        out.emplace_back(1, static_cast<char>('0' + static_cast<int>(event)));
        if (event == xml::Event::Eof || event == xml::Event::Error) return out;
        out.back() += event == xml::Event::CData ? reader.text() : reader.name();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark::read;
    const std::string_view doc(reinterpret_cast<const char*>(data), size);
    {
        xml::Reader whole(doc);
        const auto expected = events_of(whole);
        if (whole.error() != "the document is not valid UTF-8") {
            Pieces pieces(doc, size > 0 ? 1 + data[0] % 13 : 1);
            xml::Reader streamed(pieces);
            if (events_of(streamed) != expected) crewlark::fuzz::breach("xml events differ when the bytes arrive in pieces", doc);
        }
    }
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
