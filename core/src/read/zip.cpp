#include "crewlark/read/zip.hpp"

#include <zip.h>

namespace crewlark::read {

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
    // Grow as bytes arrive: the sizes a member declares are never trusted for allocation.
    std::string out;
    char buffer[65536];
    bool ok = true;
    while (out.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - out.size());
        const zip_int64_t n = zip_fread(file, buffer, want);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    zip_fclose(file);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace crewlark::read
