#include "read/container/zip.hpp"

#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

namespace crewlark::read {

namespace {

// How many times its compressed size a member's declared size is believed when room is made for it:
// sheets compress tenfold or so, and room past this grows as the bytes really arrive.
constexpr zip_uint64_t kExpansionTrusted = 64;

// Closes a member opened for reading on every way out.
struct OpenMember {
    zip_file_t* file = nullptr;
    ~OpenMember() {
        if (file) zip_fclose(file);
    }
};

// A deflated member inflated in one call, when it is exactly what the archive's directory declares: its
// deflated bytes end at its declared size, and their CRC-32 is the declared one. Nothing otherwise,
// and the member is then read in pieces, the way that decides what its irregularities give. Inflating
// a whole member at once spares the copies that reading it in pieces costs.
std::optional<std::string> inflate_whole(zip_t* archive, std::size_t archive_bytes, zip_uint64_t index,
                                         const zip_stat_t& stat, std::size_t limit) {
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                                     ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & kNeeded) != kNeeded || stat.comp_method != ZIP_CM_DEFLATE ||
        stat.encryption_method != ZIP_EM_NONE)
        return std::nullopt;
    // Sizes are believed only as far as the archive's own bytes bear them out.
    if (stat.comp_size == 0 || stat.comp_size > archive_bytes || stat.comp_size > UINT_MAX || stat.size > limit ||
        stat.size > UINT_MAX || stat.size > stat.comp_size * kExpansionTrusted)
        return std::nullopt;
    OpenMember raw{zip_fopen_index(archive, index, ZIP_FL_COMPRESSED)};
    if (!raw.file) return std::nullopt;
    std::string packed(static_cast<std::size_t>(stat.comp_size), '\0');
    if (zip_fread(raw.file, packed.data(), packed.size()) != static_cast<zip_int64_t>(packed.size())) return std::nullopt;

    std::string out(static_cast<std::size_t>(stat.size), '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong inflated = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END || inflated != stat.size) return std::nullopt;
    // The check runs over every byte of the member; libdeflate's CRC-32 uses the processor's carry-less
    // multiply where it has one, several times faster than the table-driven one.
    if (libdeflate_crc32(0, out.data(), out.size()) != stat.crc) return std::nullopt;
    return out;
}

}  // namespace

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    std::size_t bytes = 0;  // the size of the archive held in memory
    std::size_t inflated_left = kZipPackageLimit;
    ~Handle() {
        if (archive) zip_discard(archive);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::open(std::string_view bytes) {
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

std::optional<std::string> member_bytes(const ZipArchive& archive, std::string_view name, std::size_t limit) {
    const auto found = archive.index_.find(name);
    if (found == archive.index_.end()) return std::nullopt;
    const std::size_t index = found->second;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool stated = zip_stat_index(archive.handle_->archive, index, 0, &stat) == 0;
    if (stated)
        if (auto whole = inflate_whole(archive.handle_->archive, archive.handle_->bytes, index, stat, limit)) return whole;

    const OpenMember member{zip_fopen_index(archive.handle_->archive, index, 0)};
    if (!member.file) return std::nullopt;
    // The bytes are inflated straight into the text, which starts with room for the size the member
    // declares, trusted only as far as its compressed bytes could expand, and grows as bytes arrive
    // beyond it. The one byte more lets the read that meets the member's end find room.
    std::string out;
    if (stated && (stat.valid & ZIP_STAT_SIZE) && (stat.valid & ZIP_STAT_COMP_SIZE)) {
        const zip_uint64_t plausible =
            stat.comp_size > limit / kExpansionTrusted ? limit : stat.comp_size * kExpansionTrusted;
        out.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>({stat.size, plausible, limit})) + 1);
    }
    constexpr std::size_t kChunk = 65536;
    std::size_t filled = 0;
    bool ok = true;
    while (filled < limit) {
        if (filled == out.size()) {
            const std::size_t room = out.capacity() > filled ? out.capacity() - filled : kChunk;
            out.resize(filled + std::min(room, limit - filled));
        }
        const zip_int64_t n = zip_fread(member.file, out.data() + filled, out.size() - filled);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    out.resize(filled);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> zip_entry(const ZipArchive& archive, std::string_view name, std::size_t limit) {
    // A package that has given its whole allowance gives nothing more.
    if (archive.handle_->inflated_left == 0 && limit > 0) return std::nullopt;
    auto result = member_bytes(archive, name, std::min(limit, archive.handle_->inflated_left));
    if (result) archive.handle_->inflated_left -= std::min(result->size(), archive.handle_->inflated_left);
    return result;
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
