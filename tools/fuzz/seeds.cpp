// Writes the seed corpus of every fuzz target from sample files, so the fuzzers start from real
// workbooks instead of nothing:
//
//   crewlark_fuzz_seeds OUT_DIR FILE_OR_FOLDER...
//
// OUT_DIR/<target>/ receives, per target: read and pipeline every file; text the files that are
// neither a ZIP package nor a compound document; xml every XML part of every package; numbers every
// IWA member and its decompressed stream; cfb every compound document; session the session JSON of
// every file opened as it is and of the file's text pasted; export every file and the saved check of
// the file opened. Seeds are named after their source, so running again overwrites instead of piling up.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "read/container/zip.hpp"
#include "crewlark/export.hpp"
#include "crewlark/session.hpp"
#include "read/numbers/iwa.hpp"

namespace fs = std::filesystem;
using crewlark::read::ZipArchive;

namespace {

constexpr std::string_view kZipMagic("PK\x03\x04", 4);
constexpr std::string_view kCompoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
// Seeds larger than this slow every run of the smoke test more than they add.
constexpr std::size_t kMaxSeed = 1 << 20;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string flat(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '_';
    }
    return name;
}

void put(const fs::path& dir, const std::string& name, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxSeed) return;
    fs::create_directories(dir);
    std::ofstream(dir / flat(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void seed_from(const fs::path& out, const fs::path& file) {
    const std::string bytes = slurp(file);
    const std::string base = file.filename().string();
    put(out / "read", base, bytes);
    put(out / "pipeline", base, bytes);
    crewlark::session::Session opened;
    opened.source = crewlark::session::source::File{base, bytes};
    opened.set_sheet(base);
    put(out / "session", base + ".json", opened.to_json());
    crewlark::session::Session pasted;
    pasted.source = crewlark::session::source::Paste{bytes};
    pasted.toggle_day_off(pasted.settings.today);
    put(out / "session", base + ".paste.json", pasted.to_json());
    put(out / "export", base, bytes);
    put(out / "export", base + ".saved.xlsx", crewlark::export_::workbook(opened, crewlark::model::Report{}));
    if (bytes.starts_with(kCompoundMagic)) {
        put(out / "cfb", base, bytes);
        return;
    }
    if (!bytes.starts_with(kZipMagic)) {
        put(out / "text", base, bytes);
        return;
    }
    const auto archive = ZipArchive::open(bytes);
    if (!archive) return;
    for (const auto& member : archive->names()) {
        const bool xml = member.ends_with(".xml") || member.ends_with(".rels");
        const bool iwa = member.ends_with(".iwa");
        if (!xml && !iwa) continue;
        const auto data = crewlark::read::zip_entry(*archive, member);
        if (!data) continue;
        if (xml) put(out / "xml", base + "." + member, *data);
        if (iwa) {
            put(out / "numbers", base + "." + member, *data);
            if (const auto stream = crewlark::read_numbers::object_stream(*data))
                put(out / "numbers", base + "." + member + ".stream", *stream);
        }
        // Compound documents inside packages (encrypted workbooks, embedded objects).
        if (data->starts_with(kCompoundMagic)) put(out / "cfb", base + "." + member, *data);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const fs::path source = argv[i];
        if (fs::is_directory(source)) {
            for (const auto& entry : fs::recursive_directory_iterator(source)) {
                if (entry.is_regular_file()) seed_from(out, entry.path());
            }
        } else if (fs::is_regular_file(source)) {
            seed_from(out, source);
        }
    }
    return 0;
}
