// The Numbers reader below the package: the Snappy chunk layer, the archive records, the protocol
// buffer fields, one cell record, and the document walk over objects the fuzzer writes directly.

#include <snappy.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "read/container/zip.hpp"
#include "read/numbers/numbers.hpp"
#include "invariants.hpp"
#include "read/numbers/cells.hpp"
#include "read/numbers/iwa.hpp"
#include "read/numbers/wire.hpp"
#include "support/zip_builder.hpp"

namespace {

using namespace crewlark;

// Snappy chunks of at most 64 KiB of stream each, as the documents are written.
std::string as_iwa(std::string_view stream) {
    std::string out;
    do {
        const std::string_view piece = stream.substr(0, 65536);
        stream.remove_prefix(piece.size());
        std::string block;
        snappy::Compress(piece.data(), piece.size(), &block);
        out.push_back('\0');
        for (int shift = 0; shift < 24; shift += 8) out.push_back(static_cast<char>((block.size() >> shift) & 0xFF));
        out += block;
    } while (!stream.empty());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as a member: chunk headers and Snappy blocks (a declared length may be anything).
    (void)read_numbers::object_stream(bytes, std::size_t{1} << 24);

    // The bytes as a decompressed stream: records, then the whole document walk over them.
    read_numbers::ObjectMap objects;
    if (read_numbers::add_objects(bytes, objects) && !objects.empty()) {
        const std::string package = crewlark::testing::make_zip({{"Index/Document.iwa", as_iwa(bytes)}});
        if (const auto archive = read::ZipArchive::open(package)) fuzz::check_result(read_numbers::read(*archive));
    }

    // The bytes as one message and one cell record.
    read_numbers::FieldScan scan(bytes);
    while (const auto field = scan.next()) (void)field;
    (void)read_numbers::refs(bytes, 1);
    read_numbers::TextTables texts;
    texts.strings[0] = "Ana";
    texts.strings[1] = "Site 4";
    texts.rich[0] = "Crew\nnote";
    const read::Cell cell = read_numbers::decode_cell(bytes, texts);
    fuzz::check_utf8("numbers cell", cell.text);
    return 0;
}
