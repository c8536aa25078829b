#pragma once
// A ZIP archive written as a stream into a sink: each part is deflated as its bytes come, and its
// CRC-32 and sizes follow its data (a data descriptor), so no part is ever held whole.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crewlark/export.hpp"

namespace crewlark::export_ {

class ZipWriter {
public:
    explicit ZipWriter(Sink& out);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Starts the next part, deflated at level 6 and stamped 1980-01-01 00:00:00. A part that may not
    // compress (the state sheet, whose schedule copy is often a compressed file already) is watched:
    // when its first megabytes do not compress, the rest is only Huffman-coded, which costs a fraction
    // of the time and loses nothing on such bytes.
    void begin(std::string_view name, bool may_not_compress = false);
    // Adds bytes to the part begun last.
    void write(std::string_view bytes);
    // Ends the part begun last.
    void end();
    // Writes the central directory; nothing follows it.
    void finish();

    // Bytes of the archive written so far, and of all parts before deflating.
    uint64_t written() const { return written_; }
    uint64_t inflated() const { return inflated_; }
    // Whether the archive grew past what a ZIP archive without its 64-bit records describes (4 GiB):
    // it is then no archive, and the caller refuses it.
    bool too_large() const { return too_large_; }

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint64_t packed = 0;
        uint64_t size = 0;
        uint64_t offset = 0;
    };
    void emit(std::string_view bytes);
    void deflate_input(bool last);

    Sink& out_;
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::vector<Entry> entries_;
    std::string input_;   // the part's bytes not yet deflated
    std::string output_;  // deflated bytes not yet handed to the sink
    uint64_t written_ = 0;
    uint64_t inflated_ = 0;
    bool too_large_ = false;
    bool watching_ = false;  // the part begun last may turn to Huffman coding alone
};

}  // namespace crewlark::export_
