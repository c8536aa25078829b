// crewlark-inflate-floor FILE [REPEAT] [--window]
// The floor under reading an xlsx: zlib inflating every member of the ZIP archive into memory and
// nothing else (no XML, no cells). Prints the median CPU time of REPEAT runs in milliseconds, and the
// inflated bytes. The file's bytes are read once, before timing, as the engine's own timing does.
// With --window each member is inflated through one 128 KB window instead, as a reader that takes a
// member as it inflates does: the floor without the cost of holding the members whole.

#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Member {
    std::uint16_t method;
    std::size_t data_offset;
    std::size_t packed;
    std::size_t size;
};

std::uint32_t u16(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}
std::uint32_t u32(const std::string& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

std::vector<Member> members(const std::string& zip) {
    if (zip.size() < 22) return {};
    std::size_t eocd = zip.size() - 22;
    while (eocd > 0 && u32(zip, eocd) != 0x06054b50) --eocd;
    if (u32(zip, eocd) != 0x06054b50) return {};
    const std::size_t count = u16(zip, eocd + 10);
    std::size_t at = u32(zip, eocd + 16);
    std::vector<Member> out;
    for (std::size_t i = 0; i < count && at + 46 <= zip.size() && u32(zip, at) == 0x02014b50; ++i) {
        const std::size_t local = u32(zip, at + 42);
        Member m{static_cast<std::uint16_t>(u16(zip, at + 10)), 0, u32(zip, at + 20), u32(zip, at + 24)};
        m.data_offset = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        at += 46 + u16(zip, at + 28) + u16(zip, at + 30) + u16(zip, at + 32);
        if (m.data_offset + m.packed <= zip.size()) out.push_back(m);
    }
    return out;
}

std::size_t inflate_through_window(const std::string& zip, const std::vector<Member>& list) {
    static std::string window(std::size_t{128} << 10, '\0');
    std::size_t total = 0;
    for (const auto& m : list) {
        if (m.method != 8) {
            total += m.size;
            continue;
        }
        z_stream z{};
        inflateInit2(&z, -MAX_WBITS);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + m.data_offset));
        z.avail_in = static_cast<uInt>(m.packed);
        int status = Z_OK;
        while (status == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(window.data());
            z.avail_out = static_cast<uInt>(window.size());
            status = inflate(&z, Z_NO_FLUSH);
        }
        total += z.total_out;
        inflateEnd(&z);
    }
    return total;
}

std::size_t inflate_all(const std::string& zip, const std::vector<Member>& list) {
    std::size_t total = 0;
    for (const auto& m : list) {
        std::string out(m.size, '\0');
        if (m.method == 0) {
            std::memcpy(out.data(), zip.data() + m.data_offset, m.size);
        } else if (m.method == 8) {
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + m.data_offset));
            z.avail_in = static_cast<uInt>(m.packed);
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            inflate(&z, Z_FINISH);
            total += z.total_out;
            inflateEnd(&z);
            continue;
        }
        total += out.size();
    }
    return total;
}

// Thread CPU time, as the engine's stage timing measures it.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: crewlark-inflate-floor FILE [REPEAT] [--window]\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int repeat = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const bool through_window = argc > 3 && std::string(argv[3]) == "--window";
    const auto list = members(zip);
    if (list.empty()) {
        std::fputs("crewlark-inflate-floor: no ZIP members\n", stderr);
        return 1;
    }
    std::vector<double> ms;
    std::size_t bytes = 0;
    for (int i = 0; i < repeat; ++i) {
        const double t0 = cpu_ms();
        bytes = through_window ? inflate_through_window(zip, list) : inflate_all(zip, list);
        ms.push_back(cpu_ms() - t0);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("inflate %.3f ms %zu bytes\n", ms[ms.size() / 2], bytes);
    return 0;
}
