#include "read/container/zip.hpp"

#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

namespace crewlark::read {

namespace {

// The most a whole-member read asks for at a time, and the least: the text grows as bytes really
// arrive, never from the size the member declares.
constexpr std::size_t kWholeReadPiece = 65536;
constexpr std::size_t kFirstPiece = 4096;

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

// What both ways of reading a member share: the archive's allowance, lowered as bytes are given,
// and how the member ended.
class MemberStream : public ByteSource {
public:
    End end() const override { return end_; }

protected:
    explicit MemberStream(std::size_t& left) : left_(left) {}
    std::size_t finish(End end) {
        ended_ = true;
        end_ = end;
        return 0;
    }
    std::size_t& left_;
    bool ended_ = false;
    End end_ = End::Complete;
};

// A member read through libzip: stored members and any whose directory entry is irregular, so that
// libzip decides what their irregularities give. `left` is the archive's allowance, lowered as bytes
// are given.
class LibzipStream final : public MemberStream {
public:
    LibzipStream(zip_file_t* file, std::size_t& left) : MemberStream(left), file_(file) {}
    ~LibzipStream() override { zip_fclose(file_); }
    LibzipStream(const LibzipStream&) = delete;
    LibzipStream& operator=(const LibzipStream&) = delete;

    std::size_t read(char* out, std::size_t room) override {
        if (ended_) return 0;
        if (left_ == 0) {
            // The allowance may run out exactly at the member's end: look one byte further.
            char probe;
            const zip_int64_t n = zip_fread(file_, &probe, 1);
            return finish(n < 0 ? End::Damaged : n == 0 ? End::Complete : End::Cut);
        }
        const zip_int64_t n = zip_fread(file_, out, std::min(room, left_));
        if (n < 0) return finish(End::Damaged);
        if (n == 0) return finish(End::Complete);
        left_ -= static_cast<std::size_t>(n);
        return static_cast<std::size_t>(n);
    }

private:
    zip_file_t* file_;
};

// A deflated member inflated by zlib straight into the reader's window, its CRC-32 taken as the bytes
// pass with libdeflate's, which uses the processor's carry-less multiply where it has one (several
// times the table-driven one). Only the compressed bytes are held.
class InflateStream final : public MemberStream {
public:
    InflateStream(std::string packed, uint32_t crc, std::size_t& left)
        : MemberStream(left), packed_(std::move(packed)), expected_crc_(crc) {
        ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK;
        stream_.next_in = reinterpret_cast<Bytef*>(packed_.data());
        stream_.avail_in = static_cast<uInt>(packed_.size());
    }
    ~InflateStream() override {
        if (ready_) inflateEnd(&stream_);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    std::size_t read(char* out, std::size_t room) override {
        if (ended_) return 0;
        if (!ready_) return finish(End::Damaged);
        if (left_ == 0) {
            // The allowance may run out exactly at the member's end: look one byte further.
            char probe;
            if (inflate_into(&probe, 1) > 0) return finish(End::Cut);
            return 0;
        }
        const std::size_t n = inflate_into(out, std::min({room, left_, std::size_t{UINT_MAX}}));
        left_ -= n;
        return n;
    }

private:
    // Inflates until some bytes come out or the stream ends; at its end the CRC-32 decides.
    std::size_t inflate_into(char* out, std::size_t room) {
        stream_.next_out = reinterpret_cast<Bytef*>(out);
        stream_.avail_out = static_cast<uInt>(room);
        for (;;) {
            const int result = inflate(&stream_, Z_NO_FLUSH);
            const std::size_t produced = room - stream_.avail_out;
            crc_ = static_cast<uint32_t>(libdeflate_crc32(crc_, out, produced));
            if (result == Z_STREAM_END) {
                ended_ = true;
                end_ = crc_ == expected_crc_ ? End::Complete : End::Damaged;
                return produced;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) return finish(End::Damaged);
            if (produced > 0) return produced;
            // No byte came out and none can go in: the compressed bytes end before the stream does.
            if (stream_.avail_in == 0 || result == Z_BUF_ERROR) return finish(End::Damaged);
        }
    }

    std::string packed_;
    z_stream stream_{};
    bool ready_ = false;
    uint32_t expected_crc_;
    uint32_t crc_ = 0;
};

}  // namespace

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    std::size_t bytes = 0;  // the size of the archive held in memory
    std::size_t inflated_left = kZipPackageLimit;
    ~Handle() {
        if (archive) zip_discard(archive);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::open(std::string_view bytes, std::size_t package_limit) {
    // libzip takes an empty source for a new, empty archive; every real archive holds at least the
    // 22-byte end-of-directory record.
    if (bytes.size() < 22) return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!za) {
        zip_source_free(source);
        return nullptr;
    }
    std::unique_ptr<ZipArchive> out(new ZipArchive());
    out->handle_ = std::make_unique<Handle>();
    out->handle_->archive = za;
    out->handle_->bytes = bytes.size();
    out->handle_->inflated_left = package_limit;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_GUESS: UTF-8 when flagged or valid as UTF-8, else code page 437 converted to UTF-8.
        const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        out->names_.emplace_back(name ? name : "");
    }
    out->index_.reserve(out->names_.size());
    for (std::size_t i = 0; i < out->names_.size(); ++i) out->index_.try_emplace(out->names_[i], i);
    return out;
}

ZipArchive::~ZipArchive() = default;

std::string_view ZipArchive::name_ignoring_case(std::string_view name) const {
    if (folded_index_.empty() && !names_.empty()) {
        folded_index_.reserve(names_.size());
        for (std::size_t i = 0; i < names_.size(); ++i) folded_index_.try_emplace(folded(names_[i]), i);
    }
    const auto found = folded_index_.find(folded(name));
    return found == folded_index_.end() ? std::string_view() : std::string_view(names_[found->second]);
}

std::unique_ptr<ByteSource> open_member(const ZipArchive& archive, std::string_view name) {
    const auto found = archive.index_.find(name);
    if (found == archive.index_.end()) return nullptr;
    auto& handle = *archive.handle_;
    const zip_uint64_t index = found->second;
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t kNeeded =
        ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    // A deflated member is inflated here when its compressed size is borne out by the archive's own
    // bytes; any other goes through libzip.
    if (zip_stat_index(handle.archive, index, 0, &stat) == 0 && (stat.valid & kNeeded) == kNeeded &&
        stat.comp_method == ZIP_CM_DEFLATE && stat.encryption_method == ZIP_EM_NONE && stat.comp_size > 0 &&
        stat.comp_size <= handle.bytes && stat.comp_size <= UINT_MAX) {
        zip_file_t* raw = zip_fopen_index(handle.archive, index, ZIP_FL_COMPRESSED);
        if (raw) {
            std::string packed(static_cast<std::size_t>(stat.comp_size), '\0');
            const bool whole = zip_fread(raw, packed.data(), packed.size()) == static_cast<zip_int64_t>(packed.size());
            zip_fclose(raw);
            if (whole) return std::make_unique<InflateStream>(std::move(packed), stat.crc, handle.inflated_left);
        }
    }
    zip_file_t* file = zip_fopen_index(handle.archive, index, 0);
    if (!file) return nullptr;
    return std::make_unique<LibzipStream>(file, handle.inflated_left);
}

std::optional<std::string> zip_entry(const ZipArchive& archive, std::string_view name, std::size_t limit) {
    // A package that has given its whole allowance gives nothing more.
    if (archive.handle_->inflated_left == 0 && limit > 0) return std::nullopt;
    const auto source = open_member(archive, name);
    if (!source) return std::nullopt;
    std::string out;
    while (out.size() < limit) {
        const std::size_t at = out.size();
        // Room grows with what has arrived: a small part never takes a large piece of memory.
        out.resize(at + std::min(std::clamp(at, kFirstPiece, kWholeReadPiece), limit - at));
        const std::size_t n = source->read(out.data() + at, out.size() - at);
        out.resize(at + n);
        if (n == 0) {
            if (source->end() == ByteSource::End::Damaged) return std::nullopt;
            break;
        }
    }
    return out;
}

std::string resolve_part_name(std::string_view folder, std::string_view target) {
    std::string path =
        target.starts_with('/') ? std::string(target.substr(1)) : std::string(folder) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = std::min(path.find('/', start), path.size());
        std::string segment = path.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(std::move(segment));
        }
        start = slash + 1;
    }
    std::string out;
    for (const auto& segment : segments) {
        if (!out.empty()) out.push_back('/');
        out += segment;
    }
    return out;
}

}  // namespace crewlark::read
