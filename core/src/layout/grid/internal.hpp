#pragma once
// Small cell lookups shared by the files of the grid reader.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "crewlark/cells.hpp"

#include "crewlark/grid.hpp"
#include "layout/internal.hpp"
#include "layout/grid/grid.hpp"
#include "crewlark/read/workbook.hpp"

namespace crewlark::layout_grid::detail {

// The readings of cell texts during one read of a sheet. Schedules repeat the same few texts («Oak
// St», «off») in many cells, and the reader looks at each day cell twice (to weigh the orientation,
// then to extract it), so each distinct text is read and scored once.
class TextReadings {
public:
    const cells::Parsed& parse(const std::string& text, cells::Mode mode) {
        auto& memo = mode == cells::Mode::People ? people_ : sites_;
        auto it = memo.find(text);
        if (it == memo.end()) it = memo.emplace(text, cells::parse_cell(text, mode)).first;
        return it->second;
    }
    float person_score(const std::string& text);
    float site_score(const std::string& text);

private:
    std::unordered_map<std::string, cells::Parsed> people_, sites_;
    std::unordered_map<std::string, float> person_, site_;
};

// The weighing of the orientation and the extraction, reading texts through a shared memo.
Evidence orientation(const layout::SheetCtx& ctx, const std::vector<Section>& sections, TextReadings& texts);
layout::Candidate extract(const layout::SheetCtx& ctx, const std::vector<Run>& runs, const std::vector<Section>& sections,
                          bool jobs, bool transposed, TextReadings& texts);

}  // namespace crewlark::layout_grid::detail
