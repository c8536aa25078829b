// The compound-file container and the xls workbook inside it: every stream below the root, then the
// workbook backend over every sheet. Sector chains, sizes and records all come from the bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "read/container/cfb.hpp"
#include "read/spreadsheet/spreadsheet.hpp"
#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace crewlark;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto file = read::CompoundFile::open(bytes)) {
        for (const auto& name : file->root_streams()) {
            fuzz::check_utf8("stream name", name);
            (void)file->stream(name);
        }
        (void)file->stream("Workbook");
    }

    if (const auto book = read::open_xls(bytes)) {
        (void)book->date1904();
        for (std::size_t i = 0; i < book->sheets().size(); ++i) {
            fuzz::check_utf8("sheet name", book->sheets()[i].name);
            if (const auto sheet = book->read_sheet(i, read::kWorkbookCellLimit)) {
                for (const auto& row : sheet->ordered.rows)
                    for (const auto& cell : row) fuzz::check_utf8("xls text", cell.text);
                for (const auto& placed : sheet->placed) fuzz::check_utf8("xls text", placed.cell.text);
            }
        }
    }
    return 0;
}
