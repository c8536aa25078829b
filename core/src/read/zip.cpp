#include "crewlark/read/zip.hpp"

#include <zip.h>

#include <algorithm>

namespace crewlark::read {

namespace {

// How many times its compressed size a member's declared size is believed when room is made for it:
// sheets compress tenfold or so, and room past this grows as the bytes really arrive.
constexpr zip_uint64_t kExpansionTrusted = 64;

}  // namespace

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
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
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_GUESS: UTF-8 when flagged or valid as UTF-8, else code page 437 converted to UTF-8.
        const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        out->names_.emplace_back(name ? name : "");
    }
    return out;
}

ZipArchive::~ZipArchive() = default;

std::optional<std::string> zip_entry(const ZipArchive& archive, std::string_view name, std::size_t limit) {
    const auto& names = archive.names();
    std::size_t index = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            index = i;
            break;
        }
    }
    if (index == names.size()) return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive.handle_->archive, index, 0);
    if (!file) return std::nullopt;
    // The bytes are inflated straight into the text, which starts with room for the size the member
    // declares, trusted only as far as its compressed bytes could expand, and grows as bytes arrive
    // beyond it. The one byte more lets the read that meets the member's end find room.
    std::string out;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.handle_->archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        (stat.valid & ZIP_STAT_COMP_SIZE)) {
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
        const zip_int64_t n = zip_fread(file, out.data() + filled, out.size() - filled);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    out.resize(filled);
    zip_fclose(file);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace crewlark::read
