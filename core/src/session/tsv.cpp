#include "session/tsv.hpp"

namespace crewlark::session {

std::string to_tsv(const Rows& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += '\t';
            const std::string& cell = row[i];
            // Only what would end the cell or the row, or start a quote, needs quoting; spaces stay bare.
            if (cell.find_first_of("\t\n\r\"") == std::string::npos) {
                out += cell;
                continue;
            }
            out += '"';
            for (char c : cell) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += '\n';
    }
    return out;
}

}  // namespace crewlark::session
