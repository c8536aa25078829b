#include "export/zip_writer.hpp"

#include <libdeflate.h>
#include <zlib.h>

#include <cstdlib>
#include <limits>

namespace crewlark::export_ {

namespace {

constexpr std::size_t kInputChunk = std::size_t{1} << 16;
constexpr std::size_t kOutputChunk = std::size_t{1} << 18;
constexpr uint16_t kDate1980 = (0 << 9) | (1 << 5) | 1;  // year 1980, January, the 1st
constexpr uint16_t kVersion = 20;                        // deflate
constexpr uint16_t kSizesAfterData = 1 << 3;
constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
// How much of a watched part is deflated before it is judged, and what it must shrink to at least:
// Base64 of bytes that do not compress comes to three quarters of its size, text well below half.
constexpr uint64_t kWatched = uint64_t{4} << 20;
constexpr double kIncompressible = 0.6;

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, uint64_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Deflate on fixed parts names only: a failure of zlib here is a fault in this program.
[[noreturn]] void deflate_fault() { std::abort(); }

}  // namespace

struct ZipWriter::Stream {
    z_stream z{};
    bool open = false;
    ~Stream() {
        if (open) deflateEnd(&z);
    }
};

ZipWriter::ZipWriter(Sink& out) : out_(out), stream_(std::make_unique<Stream>()) {}
ZipWriter::~ZipWriter() = default;

void ZipWriter::emit(std::string_view bytes) {
    written_ += bytes.size();
    if (written_ > kLargest) too_large_ = true;
    out_.write(bytes);
}

void ZipWriter::begin(std::string_view name, bool may_not_compress) {
    Entry entry;
    entry.name = std::string(name);
    entry.offset = written_;
    std::string header;
    put32(header, 0x04034b50);
    put16(header, kVersion);
    put16(header, kSizesAfterData);
    put16(header, Z_DEFLATED);
    put16(header, 0);
    put16(header, kDate1980);
    put32(header, 0);
    put32(header, 0);
    put32(header, 0);
    put16(header, static_cast<uint16_t>(name.size()));
    put16(header, 0);
    header += name;
    emit(header);
    entries_.push_back(std::move(entry));

    stream_->z = z_stream{};
    if (deflateInit2(&stream_->z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) deflate_fault();
    stream_->open = true;
    input_.clear();
    watching_ = may_not_compress;
}

void ZipWriter::write(std::string_view bytes) {
    // A sink that failed (a full disk) takes nothing more: the rest is not deflated for nothing.
    if (out_.failed()) return;
    Entry& entry = entries_.back();
    entry.size += bytes.size();
    inflated_ += bytes.size();
    if (entry.size > kLargest) too_large_ = true;
    while (!bytes.empty()) {
        const std::size_t room = kInputChunk - input_.size();
        const std::size_t take = std::min(room, bytes.size());
        input_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (input_.size() == kInputChunk) deflate_input(false);
    }
}

// Deflates what waits in the input, in one fixed-size call per chunk, so the archive's bytes depend on
// the part's bytes alone and not on how its writers cut them.
void ZipWriter::deflate_input(bool last) {
    Entry& entry = entries_.back();
    z_stream& stream = stream_->z;
    // Judged once, on the part's first bytes: matching strings where there are none is what makes
    // deflate slow, and Base64 of compressed bytes holds none.
    if (watching_ && entry.size - input_.size() >= kWatched) {
        watching_ = false;
        if (static_cast<double>(stream.total_out) > kIncompressible * static_cast<double>(stream.total_in)) {
            int result = Z_BUF_ERROR;
            while (result == Z_BUF_ERROR) {
                const std::size_t had = output_.size();
                output_.resize(had + kOutputChunk);
                stream.next_in = nullptr;
                stream.avail_in = 0;
                stream.next_out = reinterpret_cast<Bytef*>(output_.data() + had);
                stream.avail_out = static_cast<uInt>(kOutputChunk);
                result = deflateParams(&stream, 6, Z_HUFFMAN_ONLY);
                output_.resize(had + kOutputChunk - stream.avail_out);
            }
            if (result != Z_OK) deflate_fault();
        }
    }
    entry.crc = static_cast<uint32_t>(libdeflate_crc32(entry.crc, input_.data(), input_.size()));
    z_stream& z = stream;
    z.next_in = reinterpret_cast<Bytef*>(input_.data());
    z.avail_in = static_cast<uInt>(input_.size());
    int result = Z_OK;
    do {
        const std::size_t had = output_.size();
        output_.resize(had + kOutputChunk);
        z.next_out = reinterpret_cast<Bytef*>(output_.data() + had);
        z.avail_out = static_cast<uInt>(kOutputChunk);
        result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) deflate_fault();
        output_.resize(had + kOutputChunk - z.avail_out);
        if (output_.size() >= kOutputChunk) {
            entry.packed += output_.size();
            emit(output_);
            output_.clear();
        }
    } while (last ? result != Z_STREAM_END : z.avail_in > 0);
    input_.clear();
}

void ZipWriter::end() {
    deflate_input(true);
    Entry& entry = entries_.back();
    entry.packed += output_.size();
    emit(output_);
    output_.clear();
    deflateEnd(&stream_->z);
    stream_->open = false;
    if (entry.packed > kLargest) too_large_ = true;
    std::string descriptor;
    put32(descriptor, 0x08074b50);
    put32(descriptor, entry.crc);
    put32(descriptor, entry.packed);
    put32(descriptor, entry.size);
    emit(descriptor);
}

void ZipWriter::finish() {
    const uint64_t start = written_;
    std::string directory;
    for (const auto& entry : entries_) {
        put32(directory, 0x02014b50);
        put16(directory, (3 << 8) | kVersion);  // made on Unix
        put16(directory, kVersion);
        put16(directory, kSizesAfterData);
        put16(directory, Z_DEFLATED);
        put16(directory, 0);
        put16(directory, kDate1980);
        put32(directory, entry.crc);
        put32(directory, entry.packed);
        put32(directory, entry.size);
        put16(directory, static_cast<uint16_t>(entry.name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, uint64_t{0100644} << 16);  // an ordinary file, rw-r--r--
        put32(directory, entry.offset);
        directory += entry.name;
    }
    const uint64_t size = directory.size();
    put32(directory, 0x06054b50);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, static_cast<uint16_t>(entries_.size()));
    put16(directory, static_cast<uint16_t>(entries_.size()));
    put32(directory, size);
    put32(directory, start);
    put16(directory, 0);
    emit(directory);
}

}  // namespace crewlark::export_
